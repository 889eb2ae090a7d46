#pragma once
#include "Game/MapObject/MapObject.h"

class DefenseObject : public MapObject {
public:
    std::string typeName() const override { return "DefenseObject"; }
    void loadConfigData() override;

    int mode = 0; // defence mode from the city reply (not for "DEF_11")
};
