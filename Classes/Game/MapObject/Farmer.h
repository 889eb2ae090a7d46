#pragma once
// A farmer walking the fields of the city.
#include "Game/MapObject/CityTroop.h"

class Farmer : public CityTroop {
public:
    static Farmer* create() { return engine::create<Farmer>(); }
    std::string typeName() const override { return "Farmer"; }
};
