#pragma once
// A part of the city's head-up display whose buttons can be hidden while the part stays.
#include "engine/nodes/Layer.h"

class CityGuiButtonPart : public engine::Layer {
public:
    bool init() override {
        if (!engine::Layer::init()) return false;
        buttons = engine::Node::create();
        addChild(buttons);
        return true;
    }
    // Shows or hides the part's buttons; the part itself stays.
    void showButton(bool show) { buttons->setVisible(show); }
    bool isButtonShown() const { return buttons->isVisible(); }
    // Holds the part's buttons (a child).
    engine::Node* buttons = nullptr;
};
