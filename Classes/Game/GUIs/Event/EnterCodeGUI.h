#pragma once
// The gift-code window: one text box and the code sent to the game server as typed.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace engine {
class EditBox;
}

class EnterCodeGUI : public BasePopupDialog, public DialogInstance<EnterCodeGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/input_gift_code.json";
    static constexpr int kMaxCodeLength = 50;
    static constexpr int kAcceptTag = 1;
    static constexpr int kCloseTag = 2;
    static constexpr float kFontSize = 16.f;

    static EnterCodeGUI* create() { return createDialog<EnterCodeGUI>(); }
    bool init() override;

    // Sends the text as it stands (empty or not) and closes; the window and its text stay.
    virtual void accept(engine::Ref* sender, unsigned event);
    // Closes and lets the window go, so the next opening starts with an empty box.
    virtual void close(engine::Ref* sender, unsigned event);

    engine::EditBox* getCodeBox() const { return codeBox; }
    CustomExt::UIWidget* getRootWidget() const { return rootWidget; }
    std::string typeName() const override { return "EnterCodeGUI"; }

private:
    CustomExt::UIWidget* rootWidget = nullptr; // owned by the content layer
    engine::EditBox* codeBox = nullptr;        // a child of "bgInput"
};
