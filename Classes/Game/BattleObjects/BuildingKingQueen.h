#pragma once
// A hero altar: the hero at home comes out of it when the battle is entered.
#include "Game/BattleObjects/BuildingObject.h"

#include <string>

class BuildingKingQueen : public BuildingObject {
public:
    static constexpr int kRangeCells = 13;

    std::string typeName() const override { return "BuildingKingQueen"; }
    // Its range, then the hero of the defender's hero list for this altar, when at home.
    void setInfo(const std::string& code, int level) override;

    double range = 0; // map pixels
    bool heroPresent = false;
};
