/*
 * Loads a dialog's layout and gives the derived dialogs name-based access to its widgets.
 * buildLayout has to succeed first, because labels, buttons and edit boxes are all looked up under
 * rootWidget. A tap on a wired button arrives in onButton, which passes the button's tag to the
 * derived onButtonClick. Errors take a separate path, from a key prefix and a code to a message
 * box.
 */
#include "Game/GUIs/Login/LoginDialogBase.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/nodes/EditBox.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILayer.h"

namespace {
constexpr unsigned kTouchUpInside = 32;
}

bool LoginDialogBase::isOpen() const { return isRunning() && isVisible(); }

// Returns false when the layout cannot be read, and the init of a derived dialog then fails too.
// On success the widget layer becomes both a child and the content node of the dialog.
bool LoginDialogBase::buildLayout(const char* file) {
    auto* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    rootWidget = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!rootWidget) {
        engine::logAssert("log-in dialog layout cannot be read", __FUNCTION__, __LINE__);
        return false;
    }
    auto* uiLayer = CustomExt::UILayer::create();
    uiLayer->addWidget(rootWidget);
    rootWidget->setSize(size);
    if (CustomExt::UIWidget* bg = rootWidget->getChildByName("bgImage")) {
        const float designHeight =
            director->getOpenGLView() ? director->getOpenGLView()->getDesignResolutionSize().height : 0;
        // A visible height of 1080 over a design height of 720 stretches the background by 1.5.
        // Without a view the design height is 0, and the scale is left alone rather than divided
        // by zero.
        if (designHeight > 0) bg->setScaleY(size.height / designHeight);
    }
    addChild(uiLayer);
    setContentNode(uiLayer);
    return true;
}

CustomExt::UIWidget* LoginDialogBase::getWidget(const std::string& name) const {
    return rootWidget ? rootWidget->getChildByName(name) : nullptr;
}

// Does nothing when the name is missing or belongs to a widget that is not a bitmap-font label.
void LoginDialogBase::setLabel(const std::string& name, const std::string& key) {
    if (auto* label = dynamic_cast<CustomExt::UILabelBMFont*>(getWidget(name))) label->setText(localizedText(key));
}

// The layout widget only hosts the real button, so the tag and the action go on hostedNode. A name
// without such a button is logged and skipped, and the dialog still opens.
void LoginDialogBase::wireButton(const std::string& name, int tag) {
    auto* host = dynamic_cast<ORVOGUIObject*>(getWidget(name));
    auto* button = host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
    if (!button) {
        engine::log("log-in dialog: no button %s", name.c_str());
        return;
    }
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(this, control_selector(LoginDialogBase::onButton), kTouchUpInside);
}

// The box takes the size and position of the picture hosted by the background widget, or 200 by 40
// when there is none. If the background itself is missing, the box is added straight to the
// dialog, so the caller gets a box either way.
engine::EditBox* LoginDialogBase::makeEditBox(const std::string& backgroundName, int maxLength,
                                              const std::string& placeHolderKey, bool password, int touchPriority) {
    CustomExt::UIWidget* background = getWidget(backgroundName);
    auto* host = dynamic_cast<ORVOGUIObject*>(background);
    engine::Node* picture = host ? host->hostedNode : nullptr;
    const engine::Size size = picture ? picture->getContentSize() : engine::Size(200, 40);
    engine::EditBox* box = engine::EditBox::create(size);
    box->setName(backgroundName + "_box");
    box->setFont("Arial", static_cast<float>(MapMgr::scale * 20));
    box->setReturnType(engine::EditBox::ReturnType::Done);
    box->setTouchPriority(touchPriority);
    box->setMaxLength(maxLength);
    box->setPlaceHolder(localizedText(placeHolderKey));
    if (password) box->setInputFlag(engine::EditBox::InputFlag::Password);
    if (background) {
        box->setPosition(picture ? picture->getPosition() : engine::Vec2());
        background->addChild(box);
    } else {
        addChild(box);
    }
    return box;
}

void LoginDialogBase::onButton(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives -1, a tag none of the dialogs wires.
    onButtonClick(sender, node ? node->getTag() : -1);
}

void LoginDialogBase::showError(const std::string& textKey, int code) {
    if (code == 0) return;
    const std::string key = textKey + std::to_string(code);
    std::string text = localizedText(key);
    // A lookup that returns the key itself counts as a missing text: prefix "LOGIN_GUI_ERROR_"
    // with code 7 and no entry falls back to "LOGIN_GUI_ERROR_1".
    if (text == key) {
        engine::log("log-in dialog: no text for %s, the general failure is shown", key.c_str());
        text = localizedText(textKey + std::to_string(kGeneralErrorCode));
    }
    CustomDialog::showMessage(localizedText("thongbao"), text, localizedText("BACK"));
}
