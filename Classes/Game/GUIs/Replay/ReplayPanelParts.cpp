/*
 * Gives the replay panels their common steps: putting a layout into a panel, sizing the panel to
 * it, writing the name and clan lines and wiring a button. The functions keep no state and work on
 * the widgets passed in. loadLayout comes first, since its result is the root the others search.
 */
#include "Game/GUIs/Replay/ReplayPanelParts.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Common/ShownName.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"

namespace replay_panels {

using layout_widgets::buttonOrPlainBox;

CustomExt::UIWidget* loadLayout(engine::Layer* panel, const char* file, const char* who) {
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) {
        // The panel stays, empty: the replay itself plays on.
        engine::log("%s: %s cannot be read", who, file);
        return nullptr;
    }
    // The panel owns the widget layer as its child, and the layer holds the root; the caller gets
    // a borrowed pointer that lasts only as long as they do.
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    panel->addChild(layer);
    return root;
}

// The root is used at once, so a null result of loadLayout has to be caught before this call.
void fitToFrame(engine::Layer* panel, CustomExt::UIWidget* root) {
    const CustomExt::UIWidget* frame = root->getChildByName("panel");
    panel->setContentSize(frame ? frame->getSize() : root->getSize());
}

void showName(CustomExt::UIWidget* scope, const std::string& name) {
    setLabel(scope, "label_Name", shown_name::shortened(name));
}

void showClan(CustomExt::UIWidget* scope, int icon, const std::string& clanName) {
    const bool inClan = icon >= 1;
    // Icon 0 means no clan: the line is blanked even if a clan name was passed.
    setLabel(scope, "clanname", inClan ? shown_name::shortened(clanName) : std::string());
    CustomExt::UIWidget* holder = find(scope, "panel_icon");
    if (!holder) return;
    // Done before the clan test, so a refill for a player without a clan also loses the old badge.
    // The tag is what finds it again, here and in clanBadge.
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

fr::Button* wireButton(CustomExt::UIWidget* root, const std::string& name, engine::Ref* target,
                       engine::SEL_ControlHandler handler, const char* who) {
    fr::Button* button = buttonOrPlainBox(root, name, who);
    if (!button) return nullptr;
    button->setName(name);
    // The handler runs when the finger is lifted inside the button, not when it first touches it.
    button->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}

} // namespace replay_panels
