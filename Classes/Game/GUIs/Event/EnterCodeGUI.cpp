/*
 * Builds the gift-code window from its layout, lays a text box over the input field and passes the
 * typed code to the server. There are two ways out: accept sends the code and keeps the instance,
 * while close also destroys it. The server's answer is not handled here.
 */
#include "Game/GUIs/Event/EnterCodeGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIWidget.h"

namespace {

// A label in the layout may be a bitmap font widget, which takes its text directly; other kinds,
// and a missing widget, go to setLabel.
void setText(CustomExt::UIWidget* root, const char* name, const std::string& text) {
    CustomExt::UIWidget* widget = layout_widgets::find(root, name);
    if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(widget))
        bitmap->setText(text);
    else
        layout_widgets::setLabel(root, name, text);
}

} // namespace

bool EnterCodeGUI::init() {
    if (!BasePopupDialog::init()) return false;
    rootWidget = loadLayout(kLayoutFile);
    if (!rootWidget) return false;
    // The button is shown and enabled here, and its layout widget is shown below, so a hidden
    // state in the layout does not keep the player from confirming.
    if (fr::Button* button = wireButton(rootWidget, "button", kAcceptTag, control_selector(EnterCodeGUI::accept))) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    layout_widgets::setShown(rootWidget, "button", true);
    wireButton(rootWidget, "close", kCloseTag, control_selector(EnterCodeGUI::close));
    setText(rootWidget, "title", localizedText("ENTER_CODE_TITLE"));
    setText(rootWidget, "label_num_to_use", localizedText("ENTER_CODE_MSG"));
    setText(rootWidget, "cancel_label", localizedText("CANCEL"));
    setText(rootWidget, "accept_label", localizedText("CONFIRM"));

    CustomExt::UIWidget* field = layout_widgets::find(rootWidget, "bgInput");
    // The node hosted by the field gives the size when there is one, otherwise the widget itself
    // does. Anchor and position at 0 then make the box cover the field from its lower left corner.
    engine::Size size = field ? field->getContentSize() : engine::Size();
    if (auto* host = dynamic_cast<ORVOGUIObject*>(field))
        if (host->hostedNode) size = host->hostedNode->getContentSize();
    codeBox = engine::EditBox::create(size);
    codeBox->setName("giftCodeBox");
    codeBox->setAnchorPoint(engine::Vec2(0, 0));
    codeBox->setPosition(engine::Vec2(0, 0));
    codeBox->setReturnType(engine::EditBox::ReturnType::Done);
    codeBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsWord);
    codeBox->setText("");
    codeBox->setFont("Arial", kFontSize);
    codeBox->setFontColor(engine::Color3B(0, 0, 0));
    codeBox->setMaxLength(kMaxCodeLength);
    codeBox->setTouchPriority(-1);
    if (field) {
        field->addChild(codeBox);
    } else {
        // Without its field the box still takes the code.
        engine::log("EnterCodeGUI: layout %s has no bgInput", kLayoutFile);
        contentNode->addChild(codeBox);
    }
    return true;
}

void EnterCodeGUI::accept(engine::Ref*, unsigned) {
    ServerCommunication::getInstance()->sendGetGiftCode(codeBox->getText());
    closeDialog();
}

void EnterCodeGUI::close(engine::Ref*, unsigned) {
    // The button pressing this runs on: the window lasts until the frame ends.
    retain();
    // Balances the retain above: the reference is given back later, after remove and
    // destroyInstance have dropped theirs.
    autorelease();
    remove();
    // Checked so that closing a window that is not the current instance leaves the current one
    // alone.
    if (getCurInstance() == this) DialogInstance<EnterCodeGUI>::destroyInstance();
}
