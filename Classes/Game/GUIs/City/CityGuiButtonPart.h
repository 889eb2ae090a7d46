#pragma once
// A part of the city's head-up display whose buttons can be hidden while the part stays.
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace fr {
class Button;
}

class CityGuiButtonPart : public engine::Layer {
public:
    bool init() override {
        if (!engine::Layer::init()) return false;
        buttons = engine::Node::create();
        addChild(buttons);
        return true;
    }
    // Builds the part's panel; the city controller calls it once it has made the part. A part
    // built twice keeps what it has.
    virtual void initGUI() {}
    // Shows or hides the part's buttons; the part itself stays.
    virtual void showButton(bool show) { buttons->setVisible(show); }
    bool isButtonShown() const { return buttons->isVisible(); }
    // Holds the part's buttons (a child).
    engine::Node* buttons = nullptr;
    // The buttons the tutorial shows and hides, in the part's order (children of `buttons`).
    std::vector<engine::Node*> tutorialButtons;

protected:
    // A button of the part, in `buttons`, named `name`, calling `handler` on a touch released
    // inside. Without its picture it is a plain box of `side` points, still there to be pressed.
    // Null, with a log line, when none can be made.
    fr::Button* makeButton(const std::string& picture, float side, const std::string& name,
                           engine::SEL_ControlHandler handler);
    // Makes the tutorial's buttons up to `count`.
    void makeTutorialButtons(size_t count) {
        while (tutorialButtons.size() < count) {
            engine::Node* button = engine::Node::create();
            buttons->addChild(button);
            tutorialButtons.push_back(button);
        }
    }
};
