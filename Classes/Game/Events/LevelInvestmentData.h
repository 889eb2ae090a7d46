#pragma once
// The level investment offer: whether its reward for the player's level waits to be collected.
#include "Engine/Utility/ManagerInstance.h"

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

protected:
    friend class ManagerInstance<LevelInvestmentData>;
    LevelInvestmentData() = default;
    int checks = 0;
};
