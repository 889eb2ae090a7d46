/*
 * Reads and changes widgets by name, with find as the look-up under all of it. Pictures and
 * buttons are engine nodes hosted by an ORVOGUIObject, so those functions go from widget to host
 * to hosted node. A picture's node name doubles as the record of which frame is shown: the setters
 * write it and the picture getters read it back. A missing widget makes setters do nothing and
 * getters return an empty value.
 */
#include "Game/GUIs/Common/LayoutWidgets.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIWidget.h"

namespace layout_widgets {

CustomExt::UIWidget* find(CustomExt::UIWidget* scope, const std::string& name) {
    if (!scope) return nullptr;
    if (scope->getName() == name) return scope;
    return scope->getChildByName(name);
}

void setLabel(CustomExt::UIWidget* scope, const std::string& name, const std::string& text) {
    CustomExt::UIWidget* widget = find(scope, name);
    // Layout text comes in two unrelated label classes, so both are tried. A dynamic_cast of null
    // gives null, so a missing widget needs no check of its own, and a widget of another class is
    // left alone.
    if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(widget))
        bitmap->setText(text);
    else if (auto* label = dynamic_cast<CustomExt::UILabel*>(widget))
        label->setText(text);
}

std::string labelText(CustomExt::UIWidget* scope, const std::string& name) {
    CustomExt::UIWidget* widget = find(scope, name);
    if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(widget)) return bitmap->getStringValue();
    auto* label = dynamic_cast<CustomExt::UILabel*>(widget);
    return label ? label->getStringValue() : std::string();
}

void setShown(CustomExt::UIWidget* scope, const std::string& name, bool shown) {
    if (CustomExt::UIWidget* widget = find(scope, name)) widget->setVisible(shown);
}

bool isShown(CustomExt::UIWidget* scope, const std::string& name, const engine::Node* top) {
    const engine::Node* node = find(scope, name);
    if (!node) return false;
    if (!top) return node->isVisible();
    // The visibility of `top` itself is not asked. If `top` is not among the parents, the walk
    // goes on to the root and each node on the way must be visible.
    for (; node && node != top; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

fr::Button* hostedButton(CustomExt::UIWidget* scope, const std::string& name) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(scope, name));
    return host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
}

fr::Button* buttonOrPlainBox(CustomExt::UIWidget* scope, const std::string& name, const char* who) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(scope, name));
    if (!host) {
        engine::log("%s: no button %s", who, name.c_str());
        return nullptr;
    }
    if (auto* button = dynamic_cast<fr::Button*>(host->hostedNode)) return button;
    engine::log("%s: button %s has no picture, a plain box instead", who, name.c_str());
    fr::Button* box = BattleScreenParts::plainButton();
    if (!box) return nullptr;
    // Hosted so that later look-ups can find the box, and added to the renderer below so that it
    // is drawn.
    host->setHostedNode(box);
    host->getRenderer()->addChild(box);
    return box;
}

namespace {

// The frame's picture, named after it; as big as `old` was when the pack lacks it.
engine::Sprite* namedPicture(const std::string& frame, const engine::Node* old) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    if (!s) s = engine::Sprite::create(frame);
    if (!s) s = engine::Sprite::create();
    // Only a picture without width takes the old size; a real one keeps its own.
    if (old && s->getContentSize().width <= 0) s->setContentSize(old->getContentSize());
    s->setName(frame);
    return s;
}

} // namespace

void setImagePicture(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(scope, name));
    if (!host) return;
    engine::Node* old = host->hostedNode;
    engine::Sprite* picture = namedPicture(frame, old);
    // Anchor and position are read before the old node is removed, since removal may drop its last
    // reference. With no old node, the host's anchor is used.
    picture->setAnchorPoint(old ? old->getAnchorPoint() : host->getAnchorPoint());
    if (old) {
        picture->setPosition(old->getPosition());
        old->removeFromParent();
    }
    host->setHostedNode(picture);
    host->getRenderer()->addChild(picture);
}

std::string imagePicture(CustomExt::UIWidget* scope, const std::string& name) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(scope, name));
    return host && host->hostedNode ? host->hostedNode->getName() : "";
}

void setButtonPicture(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame) {
    fr::Button* button = hostedButton(scope, name);
    if (!button) return;
    // The button itself serves as the size for a missing picture. Backgrounds of the other states
    // stay as they were.
    button->setBackgroundSpriteForState(namedPicture(frame, button), engine::CONTROL_STATE_NORMAL);
}

std::string buttonPicture(CustomExt::UIWidget* scope, const std::string& name) {
    fr::Button* button = hostedButton(scope, name);
    engine::Node* shown = button ? button->getBackgroundSpriteForState(engine::CONTROL_STATE_NORMAL) : nullptr;
    // A background not set through setButtonPicture answers with whatever name its node has.
    return shown ? shown->getName() : "";
}

} // namespace layout_widgets
