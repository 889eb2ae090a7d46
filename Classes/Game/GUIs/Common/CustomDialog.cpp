/*
 * Builds a modal message box from a layout, fills it for one message, animates it in and out, and
 * reports the player's choice. The static startDialog resets the shared instance and fills in the
 * texts, and the member startDialog then puts it on the stage and animates it. A button press only
 * records the choice in `accepted` and starts the closing animation; onClosingDone leads to
 * remove, which hides the box and runs a callback. The box outlives its messages, so state left by
 * one use has to be reset by the next opening or by onExit. Labels, prices and the close call func
 * therefore belong after the opening call.
 */
#include "Game/GUIs/Common/CustomDialog.h"

#include "Engine/GUI/CloseCallBack.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILayer.h"

namespace {
constexpr unsigned kTouchUpInside = 32;

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// Null both when the layout has no such object and when the node it hosts is not a button, so
// callers need a single check.
fr::Button* hostedButton(ORVOGUIObject* host) { return host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr; }

void releaseCallFunc(engine::CallFunc*& f) {
    if (f) f->release();
    f = nullptr;
}

// Retains the new function before releasing the old one: if both are the same object and the slot
// holds its last reference, the opposite order would destroy it before it is stored again. A null
// `f` just empties the slot.
void storeCallFunc(engine::CallFunc*& slot, engine::CallFunc* f) {
    if (f) f->retain();
    if (slot) slot->release();
    slot = f;
}

// An empty label on a button, at its centre.
void addButtonLabel(fr::Button* button, int tag) {
    if (!button) return;
    LabelBM* label = LabelBM::create("", FONT_TYPE_2, -1.f, engine::TextHAlignment::CENTER);
    if (!label) return;
    const engine::Size size = button->getContentSize();
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(label, 1, tag);
}
} // namespace

CustomDialog* CustomDialog::create() { return createDialog<CustomDialog>(); }

// Gives back the references still held on the two call funcs.
CustomDialog::~CustomDialog() { dropCallbacks(); }

// Returning false makes createDialog delete the box, so getInstance yields null. The picture, text
// and close button are required here, which is why later methods use bgImage, notifyWidget and
// closeButton mostly without checks. The title and accept button are optional and are tested
// wherever they are used.
bool CustomDialog::init() {
    if (!fr::Popup::init()) return false;
    if (GameDataMgr* data = GameDataMgr::getCurInstance(); data && data->encryptImage)
        engine::TextureCache::getInstance()->addImage("tarn_gui/NewProject/all_gui.png");

    const engine::Size size = visibleSize();
    setContentSize(size);
    auto* plain = engine::Layer::create();
    plain->setTouchEnabled(false);
    uiLayer = CustomExt::UILayer::create();
    rootWidget = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!rootWidget) {
        engine::logAssert("message box layout cannot be read", __FUNCTION__, __LINE__);
        return false;
    }
    uiLayer->addWidget(rootWidget);
    rootWidget->setSize(size);

    bgImage = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("bgImage"));
    titleWidget = rootWidget->getChildByName("title");
    notifyWidget = rootWidget->getChildByName("notify");
    acceptWidget = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("button"));
    acceptButton = hostedButton(acceptWidget);
    closeButton = hostedButton(dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("close")));
    if (!bgImage || !notifyWidget || !closeButton) {
        engine::logAssert("message box layout lacks its picture, text or close button", __FUNCTION__, __LINE__);
        return false;
    }

    if (acceptWidget) acceptWidget->setVisible(true);
    if (acceptButton) {
        acceptButton->setVisible(true);
        acceptButton->setTouchEnabled(true);
        acceptButton->addTargetWithActionForControlEvents(this, control_selector(CustomDialog::accept), kTouchUpInside);
        acceptButton->setTouchPriority(kButtonPriority);
        // The layout position is kept because showOnlyAcceptButton moves the button to the middle
        // and showAcceptButton has to put it back.
        acceptPos = acceptButton->getPosition();
        acceptButton->setName(kAcceptButtonName);
    }
    closeButton->setVisible(true);
    closeButton->addTargetWithActionForControlEvents(this, control_selector(CustomDialog::close), kTouchUpInside);
    closeButton->setTouchPriority(kButtonPriority);
    closePos = closeButton->getPosition();
    closeButton->setName(kCloseButtonName);

    plain->addChild(uiLayer);
    addChild(plain);
    dropCallbacks();

    // The layout's own label is emptied because the message is drawn by a separate LabelBM child
    // that replaceText creates; otherwise the layout text would show behind it.
    if (auto* notifyLabel = dynamic_cast<CustomExt::UILabelBMFont*>(notifyWidget)) notifyLabel->setText("");
    replaceText("", getPictureWidth() - 8 * BORDER_SIZE, engine::TextHAlignment::CENTER);
    addButtonLabel(closeButton, kCloseLabelTag);
    addButtonLabel(acceptButton, kAcceptLabelTag);
    // The opening resets the text widget to this position, so it must be read while the layout is
    // still untouched.
    textPos = notifyWidget->getPosition();
    return true;
}

void CustomDialog::startDialog(CloseCallBack* callBack, const std::string& title, const std::string& text,
                               bool showAccept) {
    startDialog(callBack, nullptr, title, text, showAccept);
}

// Order matters: old callbacks go first, then the contents are set, and the member startDialog
// shows the box. When no box can be made, the text is only logged and neither callback runs.
void CustomDialog::startDialog(CloseCallBack* callBack, engine::CallFunc* onAccept, const std::string& title,
                               const std::string& text, bool showAccept) {
    CustomDialog* box = getInstance();
    if (!box) {
        engine::log("message box unavailable: %s", text.c_str());
        return;
    }
    // A new use: nothing stored for an earlier one may run at its end.
    box->dropCallbacks();
    box->setTitle(localizedText(title));
    box->setText(localizedText(text));
    box->showAcceptButton(showAccept);
    box->setCloseCallBack(callBack);
    box->startDialog();
    // With a null `onAccept` the slot stays empty, so accepting falls through to the close
    // callback's acceptCallBack.
    if (onAccept) box->setAcceptCallBack(onAccept);
}

void CustomDialog::showMessage(const std::string& title, const std::string& text, const std::string& acceptLabel,
                               std::function<void()> onAccept, bool onlyAccept) {
    // Texts that are no keys pass through the box unchanged.
    engine::CallFunc* accept = onAccept ? engine::CallFunc::create(std::move(onAccept)) : nullptr;
    startDialog(nullptr, accept, title, text, true);
    CustomDialog* box = getCurInstance();
    if (!box) return;
    // Has to follow the opening, because the member startDialog ends by showing the close button
    // again.
    if (onlyAccept) box->showOnlyAcceptButton();
    if (!acceptLabel.empty()) box->setAcceptLabel(acceptLabel);
}

// Stays true during the closing animation, since the box leaves the stage only in remove. Asking
// does not create a box.
bool CustomDialog::isShowing() {
    CustomDialog* box = getCurInstance();
    return box && box->isRunning();
}

CustomExt::UIWidget* CustomDialog::getWidget(const std::string& name) const {
    return rootWidget ? rootWidget->getChildByName(name) : nullptr;
}

// Prefers the hosted node's width over the wrapper's own. Returns 0 without a picture, which makes
// the wrap width in setText negative, and replaceText then passes -1.
float CustomDialog::getPictureWidth() const {
    if (bgImage && bgImage->hostedNode) return bgImage->hostedNode->getContentSize().width;
    return bgImage ? bgImage->getContentSize().width : 0.f;
}

// The label is rebuilt for each text, so a position given to the old one, as in
// showOnlyTextMessage, is lost. The tag 150 is also used for the close button's label, but that
// hangs under another parent, so removing by tag here cannot hit it.
void CustomDialog::replaceText(const std::string& text, float wrap, engine::TextHAlignment alignment) {
    if (!notifyWidget) return;
    shownText = text;
    notifyWidget->removeChildByTag(kTextTag, true);
    LabelBM* label = LabelBM::create(text, FONT_TYPE_9, wrap > 0 ? wrap : -1.f, alignment);
    if (!label) return;
    notifyWidget->addChild(label, 0, kTextTag);
}

void CustomDialog::setText(const std::string& text) {
    replaceText(text, getPictureWidth() - 8 * BORDER_SIZE, engine::TextHAlignment::CENTER);
}

void CustomDialog::setTextAlignLeft(const std::string& text) {
    replaceText(text, getPictureWidth() - 10 * BORDER_SIZE, engine::TextHAlignment::LEFT);
}

void CustomDialog::showOnlyTextMessage(const std::string& text, engine::TextHAlignment alignment) {
    replaceText(text, getPictureWidth() - 10 * BORDER_SIZE, alignment);
    if (engine::Node* label = notifyWidget ? notifyWidget->getChildByTag(kTextTag) : nullptr)
        label->setPosition(engine::Vec2(0, static_cast<float>(-20 * MapMgr::scale)));
}

void CustomDialog::setTitle(const std::string& text) {
    if (auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(titleWidget)) title->setText(text);
}

LabelBM* CustomDialog::buttonLabel(fr::Button* button, int tag) const {
    return button ? dynamic_cast<LabelBM*>(button->getChildByTag(tag)) : nullptr;
}

// The widget and the button inside it have separate visibility flags, so both are checked. Only
// flags are read, not whether the box is on the stage; isShowing answers that.
bool CustomDialog::isAcceptShown() const {
    return acceptButton && acceptButton->isVisible() && acceptButton->isTouchEnabled() &&
           (!acceptWidget || acceptWidget->isVisible());
}

bool CustomDialog::isCloseShown() const {
    return closeButton && closeButton->isVisible() && closeButton->isTouchEnabled();
}

std::vector<CustomDialog::ShownButton> CustomDialog::shownButtons() const {
    std::vector<ShownButton> shown;
    const auto add = [&](fr::Button* button, int tag) {
        const LabelBM* label = buttonLabel(button, tag);
        shown.push_back({button->getName(), label ? label->getString() : std::string()});
    };
    if (isAcceptShown()) add(acceptButton, kAcceptLabelTag);
    if (isCloseShown()) add(closeButton, kCloseLabelTag);
    return shown;
}

// Goes through the same accept and close methods as a tap, so the closing animation plays and the
// callback runs later, not before this returns.
bool CustomDialog::pressShownButton() {
    if (isAcceptShown()) {
        accept(acceptButton, kTouchUpInside);
        return true;
    }
    if (isCloseShown()) {
        close(closeButton, kTouchUpInside);
        return true;
    }
    return false;
}

// A text and a price share the button's centre, so setting a text removes the price node.
void CustomDialog::setAcceptLabel(const std::string& text) {
    if (!acceptButton) return;
    acceptButton->removeChildByTag(kPriceTag, true);
    if (LabelBM* label = buttonLabel(acceptButton, kAcceptLabelTag)) label->setText(text);
}

void CustomDialog::setCloseLabel(const std::string& text) {
    if (LabelBM* label = buttonLabel(closeButton, kCloseLabelTag)) label->setText(text);
}

void CustomDialog::replacePriceNode(engine::Node* price) {
    if (!acceptButton || !price) return;
    acceptButton->removeChildByTag(kPriceTag, true);
    const engine::Size size = acceptButton->getContentSize();
    price->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    acceptButton->addChild(price, 0, kPriceTag);
}

// The label is blanked first because setAcceptLabel also removes the price node; called afterwards
// it would delete the new price.
void CustomDialog::setAcceptLabelG(int amount) {
    setAcceptLabel("");
    // The amount with the premium-currency icon, coloured by whether the player can pay it.
    replacePriceNode(createListLabelRes(0, 0, 0, amount, FONT_TYPE_2, true));
}

// Lays out text and icon side by side in one node. With a label 60 wide and an icon 40 by 40, the
// label is right-aligned at x 60, the icon is centred at 80 and spans 60 to 100, and the node
// measures 100 by 40. Its centre anchor lets replacePriceNode centre the pair, and the scale then
// halves it to 50 by 20. A missing label counts as width 0, leaving the icon alone.
void CustomDialog::setAcceptLabelUranium(const std::string& text) {
    setAcceptLabel("");
    auto* price = engine::Sprite::create();
    LabelBM* label = LabelBM::create(text, FONT_TYPE_4, -1.f, engine::TextHAlignment::CENTER);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("god_clan/uranium.png");
    const float labelWidth = label ? label->getWidth() : 0.f;
    const engine::Size iconSize = icon ? icon->getContentSize() : engine::Size();
    if (label) {
        label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        label->setPosition(engine::Vec2(labelWidth, iconSize.height / 2));
        price->addChild(label, 0, kPriceAmountTag);
    }
    if (icon) {
        icon->setPosition(engine::Vec2(labelWidth + iconSize.width / 2, iconSize.height / 2));
        price->addChild(icon, 0, kPriceIconTag);
    }
    price->setContentSize(engine::Size(iconSize.width + labelWidth, iconSize.height));
    price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    replacePriceNode(price);
    price->setScale(0.5f);
}

// Without an accept button the close button moves to the middle of the picture at its own height;
// with one, both return to their layout positions. The close label goes back to the CANCEL text
// each time, so a custom one must be set afterwards. The accept label is left as it was.
void CustomDialog::showAcceptButton(bool show) {
    if (acceptWidget) acceptWidget->setVisible(show);
    if (acceptButton) {
        acceptButton->setVisible(show);
        acceptButton->setTouchEnabled(show);
    }
    if (show) {
        if (acceptButton) acceptButton->setPosition(acceptPos);
        closeButton->setPosition(closePos);
    } else {
        closeButton->setPosition(engine::Vec2(getPictureWidth() / 2, closePos.y));
    }
    setCloseLabel(localizedText("CANCEL"));
}

// Centres the accept button and disables the close button. The next showAcceptButton restores the
// positions, and the next opening makes the close button visible and touchable again.
void CustomDialog::showOnlyAcceptButton() {
    if (acceptWidget) acceptWidget->setVisible(true);
    if (acceptButton) {
        acceptButton->setVisible(true);
        acceptButton->setTouchEnabled(true);
        acceptButton->setPosition(engine::Vec2(getPictureWidth() / 2, acceptPos.y));
    }
    closeButton->setVisible(false);
    closeButton->setTouchEnabled(false);
}

void CustomDialog::showCloseButton(bool show) {
    closeButton->setTouchEnabled(show);
    closeButton->setVisible(show);
}

// The node is added hidden and appears when showText runs at the end of the opening animation. It
// is a child of the box, not of the picture, so it does not scale with it. Null just removes the
// present one.
void CustomDialog::AddSprite(engine::Node* node) {
    removeChildByTag(kExtraNodeTag, true);
    if (!node) return;
    const engine::Size size = visibleSize();
    node->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 2 * BORDER_SIZE));
    addChild(node, 0, kExtraNodeTag);
    node->setVisible(false);
}

void CustomDialog::showText() {
    if (notifyWidget) notifyWidget->setVisible(true);
    for (engine::Node* child : getChildren())
        if (child->getTag() == kExtraNodeTag) child->setVisible(true);
}

// Only the pointer is stored, so the object must stay alive until the box has called it or the
// callback is replaced or dropped.
void CustomDialog::setCloseCallBack(CloseCallBack* callBack) { closeCallBack = callBack; }
void CustomDialog::setCloseCallFunc(engine::CallFunc* callFunc) { storeCallFunc(closeCallFunc, callFunc); }
void CustomDialog::setAcceptCallBack(engine::CallFunc* callFunc) { storeCallFunc(acceptCallFunc, callFunc); }

void CustomDialog::dropCallbacks() {
    closeCallBack = nullptr;
    releaseCallFunc(acceptCallFunc);
    releaseCallFunc(closeCallFunc);
}

void CustomDialog::startDialog() {
    // Any close call func set before the opening is lost here; set it afterwards.
    setCloseCallFunc(nullptr);
    // Showing may detach the box from one screen and attach it to another. The flag tells onExit
    // that this is no real exit, so the callback and extra node already set for this message
    // survive.
    reattaching = true;
    show();
    reattaching = false;
    showCloseButton(true);
    // Also cancels a closing animation still in progress, whose final step would otherwise remove
    // the box just opened.
    bgImage->stopAllActions();
    // Accepting fades the picture out, so its opacity has to be restored. The scale runs from 0.8
    // to 1.1 and settles at 1.0 after 0.22 seconds, when showText reveals the text hidden by the
    // last closing.
    bgImage->setOpacity(255);
    bgImage->setScale(0.8f);
    bgImage->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.12f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::CallFunc::create(this, callfunc_selector(CustomDialog::showText))}));
    notifyWidget->setPosition(textPos);
}

void CustomDialog::close(engine::Ref*, unsigned) {
    accepted = false;
    notifyWidget->setVisible(false);
    // A second tap restarts the closing: one removal, deciding by the last tap.
    bgImage->stopAllActions();
    bgImage->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.18f, 1.12f),
                                  engine::CallFunc::create(this, callfunc_selector(CustomDialog::onClosingDone))}));
}

// Scaling and fading run together for 0.15 seconds before onClosingDone. If close was tapped just
// before, its pending removal is stopped and this choice counts instead.
void CustomDialog::accept(engine::Ref*, unsigned) {
    accepted = true;
    notifyWidget->setVisible(false);
    bgImage->stopAllActions();
    bgImage->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.15f, 1.2f), engine::FadeOut::create(0.15f)}),
         engine::CallFunc::create(this, callfunc_selector(CustomDialog::onClosingDone))}));
}

void CustomDialog::onClosingDone() { remove(this); }

void CustomDialog::remove(engine::Node*) {
    // Keeps the box alive to the end of this method, even if hiding it or a callback drops the
    // last other reference.
    engine::RefPtr<CustomDialog> keep(this);
    // Taken out before the box leaves, so its own exit handling cannot drop them.
    CloseCallBack* callBack = closeCallBack;
    engine::RefPtr<engine::CallFunc> onAccept(acceptCallFunc);
    engine::RefPtr<engine::CallFunc> onClose(closeCallFunc);
    dropCallbacks();
    removing = true;
    fr::GuiMgr::shared()->hidePopup(this, false);
    removing = false;

    // Callbacks run after the box is hidden and its slots are empty, so one of them may open the
    // box again and store new callbacks without losing them. Example: accepted with only a close
    // call func and a close callback set, the close call func is skipped and acceptCallBack runs.
    if (onAccept) {
        engine::log("function call back");
        if (accepted) {
            onAccept->execute();
            return;
        }
    }
    if (onClose) {
        engine::log("function call back");
        if (!accepted) {
            onClose->execute();
            return;
        }
    }
    if (callBack) {
        engine::log("obj call back");
        if (accepted)
            callBack->acceptCallBack();
        else
            callBack->callBack();
    }
}

// Modal: a visible box takes every touch its buttons leave, inside its picture or not.
bool CustomDialog::ccTouchBegan(engine::Touch*, engine::Event*) { return isVisible(); }

// Registers the box with the city on each entry; onExit takes it off again, also when the box
// merely moves between screens, so the two stay paired.
void CustomDialog::onEnter() {
    fr::Popup::onEnter();
    CityMgr::getInstance()->addPopupDialog(this);
}

void CustomDialog::removeExtraNodes() {
    while (getChildByTag(kExtraNodeTag)) removeChildByTag(kExtraNodeTag, true);
}

void CustomDialog::onExit() {
    if (!reattaching) {
        removeExtraNodes();
        // Gone without a button (every dialog hidden at once, the screen torn down): this use is
        // over and its callbacks must not reach the next one.
        if (!removing) dropCallbacks();
    }
    fr::Popup::onExit();
    // The city may already be gone when the screen is torn down, hence the null check.
    if (CityMgr* city = CityMgr::getCurInstance()) city->removePopupDialog(this);
}
