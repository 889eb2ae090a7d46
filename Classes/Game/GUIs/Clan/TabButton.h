#pragma once
// One tab of the tabbed window: a button that selects on touch-down, a label over a selected or
// a normal background, the call func run on selection, and a blinking badge.
#include "engine/nodes/Sprite.h"

#include <string>

class LabelBM;
namespace engine {
class ActionInstant;
class CallFunc;
class CallFuncN;
} // namespace engine
namespace fr {
class Button;
}

class TabButton : public engine::Sprite {
public:
    static constexpr const char* kButtonFrame = "clan_gui/button_tab.png";
    static constexpr const char* kSelectedFrame = "clan_gui/button_tab1.png";
    static constexpr const char* kSelectedLabelFrame = "clan_gui/bg_label_tab1.png";
    static constexpr const char* kNormalLabelFrame = "clan_gui/bg_label_tab2.png";
    static constexpr const char* kBadgeFrame = "newmessage.png";
    static constexpr int kSelectedPictureTag = 1;
    static constexpr int kBadgeZOrder = 100;
    static constexpr float kBlinkHalfPeriod = 0.5f;

    static TabButton* create();
    ~TabButton() override;
    bool init() override;

    virtual void setText(const std::string& text);
    // Kept with a reference; replaces the earlier one.
    virtual void setCallBack(engine::CallFunc* callFunc);
    // The button gets `tag` and is passed to the call func, so one handler can tell tabs apart.
    virtual void setCallBack(engine::CallFuncN* callFunc, int tag);
    virtual void setSelected(bool selected);
    // Deselects every tab beside this one, selects this one and runs its call func.
    virtual void tabCallBack(engine::Ref* sender, unsigned event);
    virtual void showNotify();
    virtual void hideNotify();

    fr::Button* getButton() const { return button; }
    LabelBM* getLabel() const { return label; }
    engine::Sprite* getBadge() const { return badge; }
    engine::Sprite* getSelectedBackground() const { return selectedBackground; }
    engine::Sprite* getNormalBackground() const { return normalBackground; }
    // The normal label background's height (0 without its picture).
    float getNormalBackgroundHeight() const;
    bool isSelected() const { return selected; }
    std::string typeName() const override { return "TabButton"; }
    void describe(std::string& out) const override;

protected:
    void storeCallFunc(engine::ActionInstant* callFunc);

    fr::Button* button = nullptr; // children of the tab
    engine::Sprite* selectedBackground = nullptr;
    engine::Sprite* normalBackground = nullptr;
    LabelBM* label = nullptr;
    engine::Sprite* badge = nullptr;           // made on first use
    engine::ActionInstant* callFunc = nullptr; // one reference
    bool selected = false;
};
