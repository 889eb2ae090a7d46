#pragma once
#include "Game/MapObject/MapObject.h"

class RIPStoneObject : public MapObject {
public:
    std::string typeName() const override { return "RIPStoneObject"; }

    int cell = 0; // x + y * 44
    int kind = 0; // 0 elixir grave, else dark elixir
};
