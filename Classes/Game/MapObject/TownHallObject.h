#pragma once
#include "Game/MapObject/MapObject.h"

class TownHallObject : public MapObject {
public:
    std::string typeName() const override { return "TownHallObject"; }
};
