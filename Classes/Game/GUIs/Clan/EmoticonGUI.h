#pragma once
// The emoticon picker of the chat panel: the 21 emoticons in rows of 6; a tap sends the code to
// the panel's tab at once, a touch outside closes it.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt
namespace fr {
class Button;
} // namespace fr
class LabelBM;

class EmoticonItem : public engine::Node {
public:
    static EmoticonItem* create();
    static EmoticonItem* createEmoticonItem(int position, float scale);
    std::string typeName() const override { return "EmoticonItem"; }
    bool initWithBG(const std::string& frame, float scale);
    // Sends the code by the panel's tab, then the picker leaves.
    void onButtonClick(engine::Ref* sender, unsigned event);
    void updateData() {}
    void setZoomOnTouchDown(bool) {}
    void showInfo(engine::Ref*, unsigned) {}
    void hideInfo(engine::Ref*, unsigned) {}

    const std::string& getCode() const { return code; }
    int getPosition() const { return position; }
    fr::Button* getButton() const { return button; }

protected:
    int position = 0;
    std::string code;
    fr::Button* button = nullptr;
    LabelBM* codeLabel = nullptr;
};

class EmoticonGUI : public engine::Layer, public DialogInstance<EmoticonGUI> {
public:
    static constexpr int kColumns = 6;
    static constexpr float kMaxWidth = 280.f;
    static constexpr float kMaxHeight = 280.f;
    static constexpr int kGridTag = 141;

    static EmoticonGUI* create() { return createDialog<EmoticonGUI>(); }
    std::string typeName() const override { return "EmoticonGUI"; }
    bool init() override;

    // Opens at the sender (the panel's emoticon button).
    void show(engine::Node* sender);
    void close();
    void onButtonClick(engine::Ref*, unsigned) {}
    // Fills the grid node with the 21 items, row 0 on top, and scales it into the limits.
    void addEmoticon(engine::Node* grid);
    static int rowCount();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* panel = nullptr;
    engine::Node* holder = nullptr; // the grid's parent without a layout
};
