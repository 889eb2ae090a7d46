#pragma once
// The top-left part of the city's head-up display (the player's name, level and inbox).
#include "engine/nodes/Layer.h"

class CityGUITopLeft : public engine::Layer {
public:
    static CityGUITopLeft* create() { return engine::create<CityGUITopLeft>(); }
    std::string typeName() const override { return "CityGUITopLeft"; }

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
