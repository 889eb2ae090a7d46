#pragma once
// A small pop-up menu of up to five stacked buttons under a title, opened next to a list entry.
// The menu is itself a button whose background is the menu picture: a touch inside is its own,
// a touch anywhere else closes it and goes on to what lies below. One instance is reused.
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

class LabelBM;

namespace engine {
class Sprite;
}

class ActionMenu : public fr::Button, public DialogInstance<ActionMenu> {
public:
    static constexpr int kMaxSize = 5;
    // The menu is held this high above its bottom edge, by size 0 to 5.
    static constexpr float kAnchorHeights[kMaxSize + 1] = {88, 88, 88, 105, 135, 187};
    static constexpr const char* kPictureFolder = "tarn_gui/NewProject/clan_gui/";
    static constexpr const char* kButtonFrame = "clan_gui/button3.png";
    static constexpr float kTitleWidth = 140.f;
    static constexpr float kColumnMargin = 10.f;
    static constexpr float kOpeningScale = 0.8f;
    static constexpr float kOvershootScale = 1.1f;
    static constexpr float kOvershootTime = 0.12f;
    static constexpr float kSettleTime = 0.1f;

    static ActionMenu* create() { return createDialog<ActionMenu>(); }

    bool init() override;
    // Rebuilds the menu for n buttons; every earlier button goes.
    void initWithSize(int n);
    // Slot 1 is the lowest.
    void addButton(fr::Button* button, int slot);
    // A button labelled `text`; the caller wires its touch-up-inside handler.
    fr::Button* addButton(const std::string& text, int slot);
    // That button labelled `text` in the slot.
    fr::Button* addButton(fr::Button* button, const std::string& text, int slot);
    // At `point` (the touched item's centre in world space), then opened.
    void startDialog(const engine::Vec2& point);
    // Leaves its parent and plays the opening; the caller adds it to its own node.
    virtual void startDialog();
    void visitPlayer() {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    LabelBM* getTitle() const { return title; }
    engine::Sprite* getButtonColumn() const { return column; }
    int getSize() const { return size; }
    // The picture number of a menu of n buttons.
    static int pictureNumber(int n) { return n < 3 ? 2 : n; }
    // 0 outside the table.
    static float anchorHeight(int n) { return n >= 0 && n <= kMaxSize ? kAnchorHeights[n] : 0.f; }

    std::string typeName() const override { return "ActionMenu"; }

private:
    // Below its anchor height the menu would hang off the bottom: it goes up.
    void keepAboveAnchor();

    engine::Sprite* column = nullptr;
    LabelBM* title = nullptr;
    int size = 0;
};
