#include "Game/GUIs/Clan/SendRequestJoinGUI.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UIWidget.h"

bool SendRequestJoinGUI::init() {
    if (!BasePopupDialog::init()) return false;
    CustomExt::UIWidget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button", 1, control_selector(SendRequestJoinGUI::accept));
    wireButton(root, "close", 2, control_selector(SendRequestJoinGUI::close));
    engine::Size size(200, 40);
    CustomExt::UIWidget* input = layout_widgets::find(root, "bgInput");
    if (input) size = input->getSize();
    messageBox = engine::EditBox::create(size);
    if (!messageBox) return false;
    messageBox->setName("request_message");
    messageBox->setReturnType(engine::EditBox::ReturnType::Done);
    messageBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
    messageBox->setFont("Arial", 16);
    messageBox->setFontColor(engine::Color3B(0, 0, 0));
    messageBox->setMaxLength(kMessageLength);
    messageBox->setTouchPriority(-1);
    messageBox->setAnchorPoint(engine::Vec2(0, 0));
    messageBox->setText(localizedText("REQUEST_JOIN_MSG"));
    if (input)
        input->getRenderer()->addChild(messageBox);
    else
        root->getRenderer()->addChild(messageBox);
    return true;
}

void SendRequestJoinGUI::accept(engine::Ref*, unsigned) {
    ServerCommunication::getInstance()->sendJoinClan(clan.id, messageBox ? messageBox->getText() : std::string());
    closeDialog();
}

void SendRequestJoinGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void SendRequestJoinGUI::startDialog() {
    // Every request starts again from the preset message.
    if (messageBox) messageBox->setText(localizedText("REQUEST_JOIN_MSG"));
    BasePopupDialog::startDialog();
}
