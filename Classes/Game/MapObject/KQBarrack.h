#pragma once
#include "Game/MapObject/MapObject.h"

class KQBarrack : public MapObject {
public:
    std::string typeName() const override { return "KQBarrack"; }

    float health = 0.0f;
    long long lastHealthChange = 0;
    bool heroFlag = false;
};
