#pragma once
// A map object of the shop that loads no configuration.
#include "Game/MapObject/MapObject.h"

class ShopMapObject : public MapObject {
public:
    std::string typeName() const override { return "ShopMapObject"; }
    void loadConfigData() override {}
};
