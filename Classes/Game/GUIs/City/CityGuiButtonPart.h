#pragma once
// A part of the city's head-up display whose buttons can be hidden while the part stays.
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

struct DataInventoryItem;
class NotifyIcon;
namespace CustomExt {
class UIWidget;
}
namespace engine {
class Sprite;
}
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

    // ---- the notice badge ------------------------------------------------------------------
    // A "!" NotifyIcon at this tag on a button's node, at most one per button.
    static constexpr int kNotifyTag = 141;
    static constexpr float kNotifyScale = 0.6f;
    // The badge stands this far in from the button's top right, both taken from its height.
    static constexpr float kNotifyInset = 5.f;
    // Puts a badge on `button` at `at` (the button's coordinates) unless it carries one; the
    // badge it carries then, null without a button or when none can be made.
    static NotifyIcon* addNotifyIcon(engine::Node* button, const engine::Vec2& at, int tag = kNotifyTag);
    // Takes the badge off `button`; nothing when it has none.
    static void removeNotifyIcon(engine::Node* button, int tag = kNotifyTag);
    static NotifyIcon* getNotifyIcon(const engine::Node* button, int tag = kNotifyTag);
    // The node the part's button of that name draws with (the engine button its layout widget
    // hosts, else a child of `buttons` of that name); null when the part has none.
    virtual engine::Node* getButtonNode(const std::string& name) const;
    // The badge on the named button at (h - 5, h - 5); hiding one that is not there does nothing.
    virtual void showNotify(const std::string& name);
    virtual void hideNotify(const std::string& name);
    bool hasNotify(const std::string& name) const { return getNotifyIcon(getButtonNode(name)) != nullptr; }

    // A received item's picture flies from `start` (world coordinates) to where the part keeps
    // such items; a part that keeps none lets it be.
    virtual void getItemEffect(DataInventoryItem*, const engine::Vec2&) {}

protected:
    // The picture of a flying item ("kho_do/<kind>.png", from the frame cache or its file), named
    // after it; an empty sprite, with a log line, when the pack lacks it.
    engine::Sprite* makeItemPicture(const DataInventoryItem& item) const;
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

    // ---- a part built from its layout file -----------------------------------------------
    // Reads the layout into `buttons` once, takes the part's size from its "panel" widget (else
    // the root's) unless it was given one, and scales the part by the screen's minimum scale. Null, with a log line, when
    // the file cannot be read; the part then stays empty.
    CustomExt::UIWidget* loadLayout(const char* file);
    // The engine button of the layout's widget `name` (a plain box when it has no picture),
    // tagged and calling `handler` on a touch released inside; null when there is no such widget.
    fr::Button* wireButton(const std::string& name, int tag, engine::SEL_ControlHandler handler);
    // The layout's widget of that name, null when there is no layout or no such widget.
    CustomExt::UIWidget* widget(const std::string& name) const;
    CustomExt::UIWidget* layoutRoot = nullptr; // under `buttons`
};
