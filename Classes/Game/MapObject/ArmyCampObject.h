#pragma once
#include "Game/MapObject/MapObject.h"

class ArmyCampObject : public MapObject {
public:
    std::string typeName() const override { return "ArmyCampObject"; }
};
