#pragma once
// The top-right resource panel of the city screen (gold, elixir, dark elixir and G).
#include "engine/Layer.h"

class CityGUITopRight : public engine::Layer {
public:
    static CityGUITopRight* create() { return engine::create<CityGUITopRight>(); }
    std::string typeName() const override { return "CityGUITopRight"; }

    // Raised after a language switch: the next update rewrites the capacity texts even when
    // the values did not change.
    bool refreshCapacity = false;
};
