#pragma once
// The level investment offer: whether its reward for the player's level waits to be collected,
// and the investment chests' contents by the town-hall level they need.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <map>
#include <vector>

class LevelInvestmentData : public ManagerInstance<LevelInvestmentData> {
public:
    virtual ~LevelInvestmentData() = default;

    // Looks whether a reward is due; true when one is.
    virtual bool isReceiveReward() {
        ++checks;
        return rewardDue;
    }
    // The player state looks once per run, on the first inventory.
    bool checkedThisRun = false;
    // A reward waits (set by the offer's own data).
    bool rewardDue = false;
    int getCheckCount() const { return checks; }

    // ---- the offer's level (the city's top-left panel) ----
    // The town-hall level at which the offer applies (0: none known).
    int townHallLevel = 0;

    // ---- the investment chests (item 49, level = the town-hall level it needs) ----
    // The chest being opened.
    int claimLevel = 0;
    // The content of the chest of that level; null when none is known.
    const std::vector<DataInventoryItem>* getListItemInChest(int level) const {
        auto found = chests.find(level);
        return found == chests.end() ? nullptr : &found->second;
    }
    std::map<int, std::vector<DataInventoryItem>> chests;
    // The chest's content was taken; the offer's own data tells the server.
    virtual void receiveReward() { ++rewardsTaken; }
    int getRewardsTaken() const { return rewardsTaken; }

protected:
    friend class ManagerInstance<LevelInvestmentData>;
    LevelInvestmentData() = default;
    int checks = 0;
    int rewardsTaken = 0;
};
