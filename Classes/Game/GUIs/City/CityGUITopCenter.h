#pragma once
// The top-centre part of the city's head-up display.
#include "engine/nodes/Layer.h"

class CityGUITopCenter : public engine::Layer {
public:
    static CityGUITopCenter* create() { return engine::create<CityGUITopCenter>(); }
    std::string typeName() const override { return "CityGUITopCenter"; }
    // The army count follows the troop list.
    virtual void updateTotalTroop() { ++troopTotalUpdates; }
    int troopTotalUpdates = 0;
};
