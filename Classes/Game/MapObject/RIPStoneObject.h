#pragma once
#include "Game/MapObject/MapObject.h"

class RIPStoneObject : public MapObject {
public:
    std::string typeName() const override { return "RIPStoneObject"; }

    // The stone is cleaned away.
    virtual void playCleanEffect() { ++cleanEffects; }

    int cell = 0; // x + y * 44
    int kind = 0; // 0 elixir grave, else dark elixir
    int cleanEffects = 0;
};
