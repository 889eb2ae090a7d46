#pragma once
// The top-left part of the city's head-up display (the player's name, level and inbox).
#include "Game/GUIs/City/CityGuiButtonPart.h"

class CityGUITopLeft : public CityGuiButtonPart {
public:
    static CityGUITopLeft* create() { return engine::create<CityGUITopLeft>(); }
    std::string typeName() const override { return "CityGUITopLeft"; }
};
