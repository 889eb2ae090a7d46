#pragma once
// The right-hand part of the city's head-up display (the shop and settings buttons).
#include "engine/nodes/Layer.h"

class CityGUIRight : public engine::Layer {
public:
    static CityGUIRight* create() { return engine::create<CityGUIRight>(); }
    std::string typeName() const override { return "CityGUIRight"; }
    // The shop button's new-item badge follows what may be built now.
    virtual void updateShopNotify() { ++shopNotifyUpdates; }
    int shopNotifyUpdates = 0;
};
