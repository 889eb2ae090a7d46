#pragma once
// The level investment offer: one payment at the offer's town-hall level buys an investment chest
// (item 49, its level a town-hall level); opening it once the town hall has that level pays out
// the configuration's rewards for the level. Holds the configuration and the server's replies.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <rapidjson/document.h>

#include <map>
#include <vector>

class LevelInvestmentData : public ManagerInstance<LevelInvestmentData> {
public:
    static constexpr const char* kConfigFile = "json/LevelInvestment.json";
    static constexpr int kDefaultThLevel = 4;
    static constexpr int kDefaultInvestRequire = 50000;

    virtual ~LevelInvestmentData() = default;

    // Reads the configuration file; loadConfig(document) reads one already parsed. A document
    // without a member keeps the built-in value; the reward table is replaced.
    virtual void loadConfig();
    void loadConfig(const rapidjson::Value& document);

    // The player's items hold an investment chest.
    virtual bool isReceiveReward();
    // The player state looks once per run, on the first inventory.
    bool checkedThisRun = false;
    int getCheckCount() const { return checks; }

    // The town-hall level at which the offer is made.
    int townHallLevel = kDefaultThLevel;
    int investRequire = kDefaultInvestRequire;

    // ---- the investment chests ----
    // The level of the chest being opened (0 at first).
    int claimLevel = 0;
    // The rewards of a chest of that level; null outside the table.
    const std::vector<DataInventoryItem>* getListItemInChest(int level) const {
        auto found = chests.find(level);
        return found == chests.end() ? nullptr : &found->second;
    }
    // The rewards by chest level: the configuration's entry i is level townHallLevel + 1 + i.
    std::map<int, std::vector<DataInventoryItem>> chests;
    int getRewardCount() const { return static_cast<int>(chests.size()); }

    // The player took the chest's content: 1042 goes for the chest of `claimLevel`, once while
    // it is unanswered and only for a level in the table.
    virtual void receiveReward();
    int getRewardsTaken() const { return rewardsTaken; }

    // 1043: the server announced the chest; the offer's window shows it.
    virtual void onReceiveInvestmentChest();
    // 1042 answered: on 0 the rewards of the claimed chest are paid out, once; any answer ends
    // the claim.
    virtual void onReceiveGetInvestmentReward(int errorCode);

protected:
    friend class ManagerInstance<LevelInvestmentData>;
    LevelInvestmentData() = default;
    void instanceMade() { loadConfig(); }
    // Pays out the rewards of one chest level (the gifts' crediting).
    void payOut(const std::vector<DataInventoryItem>& rewards);

    int checks = 0;
    int rewardsTaken = 0;
    int pendingLevel = 0;
};
