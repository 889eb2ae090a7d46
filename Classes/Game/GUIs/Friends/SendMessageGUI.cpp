/*
 * Sends one text message to a friend and closes itself afterwards. startWithFriend stores the
 * friend's id and empties the box before the dialog opens; accept later reads both, checks the
 * text with isValid and sends the id followed by the text.
 */
#include "Game/GUIs/Friends/SendMessageGUI.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Clan/ClanTextDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/RequestSending.h"
#include "engine/nodes/EditBox.h"

bool SendMessageGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button", 1, control_selector(SendMessageGUI::accept));
    wireButton(root, "close", 2, control_selector(SendMessageGUI::close));
    inputBox = ClanTextDialog::addTextBox(root, kTextLength, "text_input");
    if (!inputBox) return false;
    inputBox->setPlaceHolder(localizedText("TOUCH_TO_INPUT_MSG"));
    return true;
}

// The instance is forgotten on leaving the stage, after the base class has finished its own exit
// work.
void SendMessageGUI::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

void SendMessageGUI::startWithFriend(int uid) {
    friendId = uid;
    if (inputBox) inputBox->setText("");
    startDialog();
}

bool SendMessageGUI::isValid(const std::string& text) { return !text.empty() && Utility::checkNameValid(text); }

// Both branches end in closeDialog: a refused text brings up a notice and must be typed again,
// since startWithFriend clears the box. With no current ServerCommunication the dialog closes
// without sending.
void SendMessageGUI::accept(engine::Ref*, unsigned) {
    const std::string text = inputBox ? inputBox->getText() : std::string();
    if (isValid(text)) {
        if (ServerCommunication* s = ServerCommunication::getCurInstance())
            request_sending::sendGeneric(s, friend_cmd::SEND_MESSAGE, [&](CPacket& p) {
                p.putInt(friendId);
                p.putString(text);
            });
    } else {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "NOTIFY_INPUT_MSG_INVALID", false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
    }
    closeDialog();
}

void SendMessageGUI::close(engine::Ref*, unsigned) { closeDialog(); }
