#pragma once
// The left-hand part of the city's head-up display (the attack and ranking buttons).
#include "Game/GUIs/City/CityGuiButtonPart.h"

class CityGuiLeft : public CityGuiButtonPart {
public:
    static constexpr size_t kTutorialButtons = 2;
    static CityGuiLeft* create() { return engine::create<CityGuiLeft>(); }
    void initGUI() override { makeTutorialButtons(kTutorialButtons); }
    std::string typeName() const override { return "CityGuiLeft"; }
};
