#pragma once
#include "Game/MapObject/MapObject.h"

class Wall : public MapObject {
public:
    std::string typeName() const override { return "Wall"; }
    // Whether this wall can be upgraded now (the city decides; a wall-row upgrade sends only these).
    virtual bool isUpgradeable() const { return upgradeable; }
    bool upgradeable = true;
    // Tapped while another wall of the own city is the map's selection: the row of walls from
    // one to the other when every cell between holds a wall, else this wall.
    virtual MapObject* CheckCreateListWall();
};
