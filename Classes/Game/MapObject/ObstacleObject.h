#pragma once
#include "Game/MapObject/MapObject.h"

class ObstacleObject : public MapObject {
public:
    std::string typeName() const override { return "ObstacleObject"; }
};
