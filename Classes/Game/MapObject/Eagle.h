#pragma once
// An eagle flying over the city.
#include "Game/MapObject/CityTroop.h"

class Eagle : public CityTroop {
public:
    static Eagle* create() { return engine::create<Eagle>(); }
    std::string typeName() const override { return "Eagle"; }
};
