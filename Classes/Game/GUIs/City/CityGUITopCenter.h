#pragma once
// The top-centre part of the city's head-up display.
#include "Game/GUIs/City/CityGuiButtonPart.h"

class CityGUITopCenter : public CityGuiButtonPart {
public:
    static CityGUITopCenter* create() { return engine::create<CityGUITopCenter>(); }
    std::string typeName() const override { return "CityGUITopCenter"; }
    // The army count follows the troop list.
    virtual void updateTotalTroop() { ++troopTotalUpdates; }
    int troopTotalUpdates = 0;
    // The free-builder count follows the huts.
    virtual void updateBuilder() { ++builderUpdates; }
    int builderUpdates = 0;
    // One logic tick of the city: builders, troop total and shield time.
    virtual void loop() {}
};
