#pragma once
#include "Game/MapObject/MapObject.h"

class ArmyCampObject : public MapObject {
public:
    std::string typeName() const override { return "ArmyCampObject"; }
    void loadConfigData() override;

    int capacity = 0; // housing space of its level
};
