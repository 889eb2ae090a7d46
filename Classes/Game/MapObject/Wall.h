#pragma once
#include "Game/MapObject/MapObject.h"

class Wall : public MapObject {
public:
    std::string typeName() const override { return "Wall"; }
};
