#pragma once
// The top-left part of the city's head-up display (the player's name, level and inbox).
#include "Game/GUIs/City/CityGuiButtonPart.h"

class CityGUITopLeft : public CityGuiButtonPart {
public:
    static constexpr size_t kTutorialButtons = 4;
    static CityGUITopLeft* create() { return engine::create<CityGUITopLeft>(); }
    void initGUI() override {
        if (!levelPanel) {
            levelPanel = engine::Node::create();
            addChild(levelPanel);
        }
        makeTutorialButtons(kTutorialButtons);
    }
    std::string typeName() const override { return "CityGUITopLeft"; }

    // The player's level and name (a child; null before initGUI).
    engine::Node* levelPanel = nullptr;
};
