/*
 * Lets the player write a short message and sends it as a request to join the stored clan. setClan
 * has to run before accept, because the request takes its id from that clan. Both buttons end in
 * closeDialog, but only accept sends.
 */
#include "Game/GUIs/Clan/SendRequestJoinGUI.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Clan/ClanTextDialog.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UIWidget.h"

bool SendRequestJoinGUI::init() {
    if (!BasePopupDialog::init()) return false;
    CustomExt::UIWidget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button", 1, control_selector(SendRequestJoinGUI::accept));
    wireButton(root, "close", 2, control_selector(SendRequestJoinGUI::close));
    messageBox = ClanTextDialog::addTextBox(root, kMessageLength, "request_message");
    // A layout without room for the message box makes init fail, so the dialog does not come up
    // without its input.
    if (!messageBox) return false;
    messageBox->setText(localizedText("REQUEST_JOIN_MSG"));
    return true;
}

void SendRequestJoinGUI::accept(engine::Ref*, unsigned) {
    // The text is read before the dialog closes.
    ServerCommunication::getInstance()->sendJoinClan(clan.id, messageBox ? messageBox->getText() : std::string());
    closeDialog();
}

void SendRequestJoinGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void SendRequestJoinGUI::startDialog() {
    // Every request starts again from the preset message.
    if (messageBox) messageBox->setText(localizedText("REQUEST_JOIN_MSG"));
    BasePopupDialog::startDialog();
}
