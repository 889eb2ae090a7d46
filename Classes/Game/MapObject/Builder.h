#pragma once
// A builder walking around the building it works on.
#include "Game/MapObject/CityTroop.h"

class Builder : public CityTroop {
public:
    static Builder* create() { return engine::create<Builder>(); }
    std::string typeName() const override { return "Builder"; }
    // The building it works on; -1 while at home.
    int buildingId = -1;
};
