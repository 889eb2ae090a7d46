#include "Game/GUIs/Clan/ClanTextDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UIWidget.h"

bool ClanTextDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    if (CustomExt::UIWidget* send = layout_widgets::find(root, "button")) {
        send->setVisible(true);
        send->setTouchEnabled(true);
    }
    if (fr::Button* send = wireButton(root, "button", 1, control_selector(ClanTextDialog::accept)))
        send->setVisible(true);
    wireButton(root, "close", 2, control_selector(ClanTextDialog::close));
    engine::Size size(300, 40);
    CustomExt::UIWidget* input = layout_widgets::find(root, "bgInput");
    if (input) size = input->getSize();
    inputBox = engine::EditBox::create(size);
    if (!inputBox) return false;
    inputBox->setName("text_input");
    inputBox->setReturnType(engine::EditBox::ReturnType::Done);
    inputBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
    inputBox->setFont("Arial", 16);
    inputBox->setFontColor(engine::Color3B(0, 0, 0));
    inputBox->setMaxLength(kTextLength);
    inputBox->setTouchPriority(-1);
    inputBox->setAnchorPoint(engine::Vec2(0, 0));
    inputBox->setPosition(engine::Vec2(0, 0));
    (input ? input : root)->getRenderer()->addChild(inputBox);
    return true;
}

void ClanTextDialog::close(engine::Ref*, unsigned) { closeDialog(); }

void ClanTextDialog::setText(const std::string& text) {
    if (inputBox) inputBox->setText(text);
}

std::string ClanTextDialog::getText() const { return inputBox ? inputBox->getText() : std::string(); }
