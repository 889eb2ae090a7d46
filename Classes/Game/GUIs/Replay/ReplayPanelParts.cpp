#include "Game/GUIs/Replay/ReplayPanelParts.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Common/ShownName.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"

namespace replay_panels {

CustomExt::UIWidget* loadLayout(engine::Layer* panel, const char* file, const char* who) {
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) {
        // The panel stays, empty: the replay itself plays on.
        engine::log("%s: %s cannot be read", who, file);
        return nullptr;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    panel->addChild(layer);
    return root;
}

CustomExt::UIWidget* find(CustomExt::UIWidget* scope, const std::string& name) {
    if (!scope) return nullptr;
    if (scope->getName() == name) return scope;
    return scope->getChildByName(name);
}

void setLabel(CustomExt::UIWidget* scope, const std::string& name, const std::string& text) {
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(find(scope, name))) label->setText(text);
}

std::string labelText(CustomExt::UIWidget* scope, const std::string& name) {
    auto* label = dynamic_cast<CustomExt::UILabel*>(find(scope, name));
    return label ? label->getStringValue() : std::string();
}

void setShown(CustomExt::UIWidget* scope, const std::string& name, bool shown) {
    if (CustomExt::UIWidget* widget = find(scope, name)) widget->setVisible(shown);
}

bool isShown(CustomExt::UIWidget* scope, const std::string& name, const engine::Node* top) {
    const engine::Node* node = find(scope, name);
    if (!node) return false;
    for (; node && node != top; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void showName(CustomExt::UIWidget* scope, const std::string& name) {
    setLabel(scope, "label_Name", shown_name::shortened(name));
}

void showClan(CustomExt::UIWidget* scope, int icon, const std::string& clanName) {
    const bool inClan = icon >= 1;
    setLabel(scope, "clanname", inClan ? shown_name::shortened(clanName) : std::string());
    CustomExt::UIWidget* holder = find(scope, "panel_icon");
    if (!holder) return;
    holder->removeChildByTag(kBadgeTag, true);
    if (!inClan) return;
    // A missing badge picture is an empty sprite: the name still shows.
    engine::Sprite* badge =
        BattleScreenParts::spriteOrEmpty(layout_common::clanBadgeName(layout_common::kSmallClanBadges, icon));
    if (!badge) return;
    const engine::Size size = holder->getContentSize();
    badge->setScale(kBadgeScale);
    badge->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(badge, 0, kBadgeTag);
}

engine::Node* clanBadge(CustomExt::UIWidget* scope) {
    CustomExt::UIWidget* holder = find(scope, "panel_icon");
    return holder ? holder->getChildByTag(kBadgeTag) : nullptr;
}

fr::Button* hostedButton(CustomExt::UIWidget* root, const std::string& name) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, name));
    return host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
}

fr::Button* wireButton(CustomExt::UIWidget* root, const std::string& name, engine::Ref* target,
                       engine::SEL_ControlHandler handler, const char* who) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, name));
    if (!host) {
        engine::log("%s: no button %s", who, name.c_str());
        return nullptr;
    }
    auto* button = dynamic_cast<fr::Button*>(host->hostedNode);
    if (!button) {
        // Its picture is missing: a plain box a person still sees and taps.
        engine::log("%s: button %s has no picture, a plain box instead", who, name.c_str());
        button = BattleScreenParts::plainButton();
        if (!button) return nullptr;
        host->setHostedNode(button);
        host->getRenderer()->addChild(button);
    }
    button->setName(name);
    button->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}

} // namespace replay_panels
