#pragma once
// The archer tower ("DEF_2"): ground and air targets, arrows.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class AcherTower : public BuildingDefenses {
public:
    AcherTower();
    std::string typeName() const override { return "AcherTower"; }
    engine::Vec2 getSourcePoint() const override;
};
