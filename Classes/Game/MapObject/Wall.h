#pragma once
#include "Game/MapObject/MapObject.h"

class Wall : public MapObject {
public:
    std::string typeName() const override { return "Wall"; }
    // Whether this wall can be upgraded now (the city decides; a wall-row upgrade sends only these).
    virtual bool isUpgradeable() const { return upgradeable; }
    bool upgradeable = true;
};
