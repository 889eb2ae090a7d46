#pragma once
#include "Game/MapObject/MapObject.h"

class StorageObject : public MapObject {
public:
    std::string typeName() const override { return "StorageObject"; }
};
