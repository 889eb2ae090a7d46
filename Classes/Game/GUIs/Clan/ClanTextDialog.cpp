/*
 * Builds a small dialog around one text box and leaves what sending means to the derived class
 * through accept. init fails without the layout or the box, so after a successful init both root
 * and inputBox are set. The box builder is static and takes its root, length and name as
 * arguments, so other dialogs can use it as well.
 */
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
    inputBox = addTextBox(root, kTextLength, "text_input");
    if (!inputBox) return false;
    return true;
}

void ClanTextDialog::close(engine::Ref*, unsigned) { closeDialog(); }

void ClanTextDialog::setText(const std::string& text) {
    if (inputBox) inputBox->setText(text);
}

// Before the box exists this gives an empty string, just as setText then does nothing.
std::string ClanTextDialog::getText() const { return inputBox ? inputBox->getText() : std::string(); }

engine::EditBox* ClanTextDialog::addTextBox(CustomExt::UIWidget* root, int maxLength, const std::string& name) {
    // Used when the layout has no "bgInput"; otherwise the box takes that widget's size.
    engine::Size size(300, 40);
    CustomExt::UIWidget* input = layout_widgets::find(root, "bgInput");
    if (input) size = input->getSize();
    engine::EditBox* box = engine::EditBox::create(size);
    if (!box) return nullptr;
    box->setName(name);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    box->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
    box->setFont("Arial", 16);
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setMaxLength(maxLength);
    box->setTouchPriority(-1);
    // With anchor and position both at zero, the box's lower left corner lies on its holder's
    // origin, so a box of the holder's size covers it exactly.
    box->setAnchorPoint(engine::Vec2(0, 0));
    box->setPosition(engine::Vec2(0, 0));
    (input ? input : root)->getRenderer()->addChild(box);
    return box;
}
