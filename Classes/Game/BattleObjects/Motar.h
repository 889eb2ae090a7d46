#pragma once
// The mortar ("DEF_3"): ground targets outside its minimum range, splashing shells.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class Motar : public BuildingDefenses {
public:
    Motar();
    std::string typeName() const override { return "Motar"; }
    engine::Vec2 getSourcePoint() const override;
};
