#pragma once
// Writing to a friend: a text box of at most 100 characters; an empty text or one holding a
// character of "REG_EXP" is not sent.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace engine {
class EditBox;
}

class SendMessageGUI : public BasePopupDialog, public DialogInstance<SendMessageGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/friend_message_gui.json";
    static constexpr int kTextLength = 100;

    static SendMessageGUI* create() { return createDialog<SendMessageGUI>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "SendMessageGUI"; }

    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    void startWithFriend(int uid);
    // The text may be sent.
    static bool isValid(const std::string& text);

    engine::EditBox* getInputBox() const { return inputBox; }
    int getFriendId() const { return friendId; }

private:
    CustomExt::UIWidget* root = nullptr;
    engine::EditBox* inputBox = nullptr;
    int friendId = 0;
};
