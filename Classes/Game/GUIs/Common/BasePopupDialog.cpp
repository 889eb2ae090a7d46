/*
 * Carries a modal dialog from opening to removal. startDialog() shows it and bounces the content
 * node, ending in finishStart(); closeDialog() swells the node and ends in remove(), which hides
 * the popup through the GUI manager. Both animations run on the content node, so a subclass sets
 * one first, usually with loadLayout(). Entering and leaving the stage add the dialog to the city
 * manager's list and take it off again.
 */
#include "Game/GUIs/Common/BasePopupDialog.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"

bool BasePopupDialog::clearCache = false;
ENGINE_RESETS_TO_START(BasePopupDialog::clearCache);

BasePopupDialog::~BasePopupDialog() {
    if (acceptCallFunc) acceptCallFunc->release();
}

bool BasePopupDialog::init() {
    if (!fr::Popup::init()) return false;
    // A second init() drops the callback kept so far, so setAcceptCallBack() has to come after it.
    if (acceptCallFunc) acceptCallFunc->release();
    acceptCallFunc = nullptr;
    return true;
}

// Goes straight to the node's version and passes over any override in fr::Popup.
void BasePopupDialog::setVisible(bool visible) { engine::Node::setVisible(visible); }

// Modal: a visible dialog takes every touch that reaches it, inside its picture or not.
bool BasePopupDialog::ccTouchBegan(engine::Touch*, engine::Event*) { return isVisible(); }

void BasePopupDialog::onEnter() {
    fr::Popup::onEnter();
    CityMgr::getInstance()->addPopupDialog(this);
}

void BasePopupDialog::onExit() {
    // Lifts the touch block that closeDialog() put up; without this it would outlast the dialog.
    if (StopMultiTouch* blocker = StopMultiTouch::getCurInstance()) {
        blocker->releaseTouch();
        blocker->hide();
    }
    fr::Popup::onExit();
    // The city manager may already be gone when a dialog leaves, so it is only looked up here,
    // while onEnter() uses getInstance().
    if (CityMgr* city = CityMgr::getCurInstance()) city->removePopupDialog(this);
    clearCache = true;
}

void BasePopupDialog::startDialog() {
    show();
    // A dialog without a content node is shown without animation, and finishStart() does not run
    // for it.
    if (!contentNode) return;
    // A dialog opened again while it is closing must lose the closing sequence, or that sequence
    // would end in remove().
    contentNode->stopAllActions();
    contentNode->setScale(0.8f);
    // The scale goes from 0.8 to 1.1 in 0.12 s and back to 1.0 in 0.1 s, so finishStart() runs
    // after about 0.22 s.
    contentNode->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.12f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::CallFunc::create(this, callfunc_selector(BasePopupDialog::onOpened))}));
}

void BasePopupDialog::onOpened() { finishStart(); }

void BasePopupDialog::finishStart() {}

void BasePopupDialog::closeDialog() {
    if (!contentNode) {
        // Nothing to animate: close at once rather than leave the dialog up.
        engine::logAssert("closeDialog without a content node", __FUNCTION__, __LINE__);
        remove();
        return;
    }
    // Touches are blocked only for a dialog on the stage, since it is onExit() that lifts the
    // block again.
    if (isRunning()) {
        StopMultiTouch* blocker = StopMultiTouch::getinstance();
        blocker->show();
        blocker->setTouched();
    }
    contentNode->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.18f, 1.12f),
                                  engine::CallFunc::create(this, callfunc_selector(BasePopupDialog::onClosed))}));
}

void BasePopupDialog::onClosed() { remove(); }

void BasePopupDialog::remove() { fr::GuiMgr::shared()->hidePopup(this, false); }

void BasePopupDialog::setAcceptCallBack(engine::CallFunc* callFunc) {
    // The new callback is retained before the old one is released, so passing the same one twice
    // does not free it. Null just clears it.
    if (callFunc) callFunc->retain();
    if (acceptCallFunc) acceptCallFunc->release();
    acceptCallFunc = callFunc;
}

// `n` is only handed down and does not limit the depth. Nodes that are not sprites keep their
// opacity, but their children are still visited.
void BasePopupDialog::setChildFadeIn(engine::Node* node, int n) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setOpacity(255);
        setChildFadeIn(child, n);
    }
}

void BasePopupDialog::setChildFadeOut(engine::Node* node, int n) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->runAction(engine::FadeOut::create(0.15f));
        setChildFadeOut(child, n);
    }
}

CustomExt::UIWidget* BasePopupDialog::loadLayout(const std::string& file) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // Set before the file is read, so the dialog covers the visible screen even when the layout
    // fails.
    setContentSize(size);
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file.c_str());
    if (!root) {
        engine::log("%s: layout %s cannot be read", typeName().c_str(), file.c_str());
        return nullptr;
    }
    if (CustomExt::UIWidget* bg = root->getChildByName("bgImage")) bg->setScale(ScreenUtils::share()->getMinScale());
    root->setSize(size);
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    // The whole layer becomes the content node, so the opening and closing animations scale
    // everything in the layout.
    setContentNode(layer);
    return root;
}

fr::Button* BasePopupDialog::wireButton(CustomExt::UIWidget* root, const std::string& name, int tag,
                                        engine::SEL_ControlHandler handler) {
    // The button sits two steps down: the named widget must be a host, and its hosted node a
    // button. A miss at either step gives null and wires nothing.
    auto* host = root ? dynamic_cast<ORVOGUIObject*>(root->getChildByName(name)) : nullptr;
    auto* button = host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
    if (!button) return nullptr;
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(this, handler, 32); // touch-up-inside
    return button;
}
