#pragma once
// The wizard tower ("DEF_4"): ground and air targets, splashing bolts.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class WizardTower : public BuildingDefenses {
public:
    WizardTower();
    std::string typeName() const override { return "WizardTower"; }
    engine::Vec2 getSourcePoint() const override;
};
