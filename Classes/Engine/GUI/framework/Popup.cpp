#include "Engine/GUI/framework/Popup.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/PopupTouchControls.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"

#include <algorithm>
#include <vector>

namespace fr {

bool Popup::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    touchRect = engine::Rect(0, 0, contentSize_.width, contentSize_.height);
    setVisible(false);
    return true;
}

bool Popup::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    if (!isTouchInside(touch)) onTouchOutside();
    return true;
}

void Popup::onTouchOutside() { hide(); }

bool Popup::isTouchInside(engine::Touch* touch) { return touchRect.containsPoint(convertTouchToNodeSpace(touch)); }

void Popup::show() { GuiMgr::shared()->showPopup(this); }
void Popup::hide() { GuiMgr::shared()->hidePopup(this, true); }

void Popup::updateTouch(engine::Ref* object) {
    if (!object) return;
    auto* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    for (PopupTouchControlKind kind : popupTouchControlKinds()) {
        engine::Layer* control = kind(object);
        if (!control) continue;
        if (control->isTouchEnabled()) {
            // A delegate added last comes first among equal priorities.
            dispatcher->removeDelegate(control);
            dispatcher->addTargetedDelegate(control, control->getTouchPriority(), true);
        }
        break;
    }
    if (auto* node = dynamic_cast<engine::Node*>(object)) {
        std::vector<engine::Node*> children = node->getChildren();
        for (engine::Node* child : children) {
            if (!child) break;
            updateTouch(child);
        }
    }
}

void Popup::onEnter() {
    engine::Node::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    updateTouch(this);
}

void Popup::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Node::onExit();
}

} // namespace fr
