#pragma once
#include "Game/MapObject/MapObject.h"

class ResourcesObject : public MapObject {
public:
    std::string typeName() const override { return "ResourcesObject"; }
};
