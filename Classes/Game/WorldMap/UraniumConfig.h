#pragma once
// The uranium purchase of "json/Uranium.json" ("config": "unit", "maxBuy", "contributedRate",
// "price", "maxContribution") and its rules: the amount's steps within the week's remainder, its
// G price and the clan's share of it. Read once on first use; a missing member reads as 0.
#include "Engine/Utility/ManagerInstance.h"

class UraniumConfig : public ManagerInstance<UraniumConfig> {
public:
    static constexpr const char* kFile = "json/Uranium.json";
    virtual ~UraniumConfig() = default;

    int unit = 0;
    int maxBuy = 0;
    int contributedRate = 0;
    double price = 0;
    int maxContribution = 0;

    // What the player may still buy this week.
    int remainder(int boughtThisWeek) const { return maxBuy - boughtThisWeek > 0 ? maxBuy - boughtThisWeek : 0; }
    // The amount shown first: one step, never above the remainder.
    int firstAmount(int boughtThisWeek) const;
    // One step up; `capped` tells that the remainder stopped it.
    int plus(int amount, int boughtThisWeek, bool& capped) const;
    // One step down, not below 0.
    int minus(int amount) const { return amount - unit > 0 ? amount - unit : 0; }
    // The G price of an amount, truncated; the clan's share of it.
    int cost(int amount) const { return static_cast<int>(amount * price); }
    int contribution(int amount) const {
        return static_cast<int>(static_cast<long long>(contributedRate) * amount / 100);
    }

protected:
    friend class ManagerInstance<UraniumConfig>;
    UraniumConfig();
};
