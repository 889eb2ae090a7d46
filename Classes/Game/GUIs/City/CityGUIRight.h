#pragma once
// The right-hand part of the city's head-up display (the shop and settings buttons).
#include "engine/nodes/Layer.h"

class CityGUIRight : public engine::Layer {
public:
    static CityGUIRight* create() { return engine::create<CityGUIRight>(); }
    std::string typeName() const override { return "CityGUIRight"; }
};
