#pragma once
// A hero of the city, walking around its altar.
#include "Game/MapObject/CityTroop.h"

class CityKingQueen : public CityTroop {
public:
    static CityKingQueen* create() { return engine::create<CityKingQueen>(); }
    std::string typeName() const override { return "CityKingQueen"; }
};
