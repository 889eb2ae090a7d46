#pragma once
// The left-hand part of the city's head-up display (the attack and ranking buttons).
#include "engine/nodes/Layer.h"

class CityGuiLeft : public engine::Layer {
public:
    static CityGuiLeft* create() { return engine::create<CityGuiLeft>(); }
    std::string typeName() const override { return "CityGuiLeft"; }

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
