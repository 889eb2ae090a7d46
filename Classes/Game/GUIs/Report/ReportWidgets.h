#pragma once
// Widget look-ups the report screens share: a layout's widget by name, its text, its visibility
// and its button (a plain box over a missing picture, so the row can still be tapped).
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UIWidget.h"

#include <string>

namespace report_widgets {

// Seconds since a battle; a battle time ahead of this device's clock counts as just now.
inline long secondsAgo(long now, long long battleTime) {
    const long long ago = static_cast<long long>(now) - battleTime;
    return ago > 0 ? static_cast<long>(ago) : 0;
}

inline CustomExt::UIWidget* find(CustomExt::UIWidget* root, const std::string& name) {
    return root ? root->getChildByName(name) : nullptr;
}
inline void setText(CustomExt::UIWidget* root, const std::string& name, const std::string& text) {
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(find(root, name))) label->setText(text);
}
inline std::string getText(CustomExt::UIWidget* root, const std::string& name) {
    auto* label = dynamic_cast<CustomExt::UILabel*>(find(root, name));
    return label ? label->getStringValue() : std::string();
}
inline void showWidget(CustomExt::UIWidget* root, const std::string& name, bool visible) {
    if (CustomExt::UIWidget* w = find(root, name)) w->setVisible(visible);
}
inline bool isWidgetShown(CustomExt::UIWidget* root, const std::string& name) {
    CustomExt::UIWidget* w = find(root, name);
    return w && w->isVisible();
}
inline engine::Sprite* sprite(CustomExt::UIWidget* root, const std::string& name) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, name));
    return host ? dynamic_cast<engine::Sprite*>(host->hostedNode) : nullptr;
}
// The widget's picture becomes the named one; a missing picture leaves the old one.
inline void setPicture(CustomExt::UIWidget* root, const std::string& name, const std::string& file) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, name));
    if (!host) return;
    if (auto* b = dynamic_cast<fr::Button*>(host->hostedNode)) {
        if (engine::Sprite* fresh = engine::Sprite::create(file))
            b->setBackgroundSpriteForState(fresh, engine::CONTROL_STATE_NORMAL);
        return;
    }
    engine::Sprite* target = dynamic_cast<engine::Sprite*>(host->hostedNode);
    if (!target) return;
    if (engine::Sprite* fresh = engine::Sprite::create(file)) {
        target->setTexture(fresh->getTexture());
        target->setTextureRect(fresh->getTextureRect());
    }
}
// The button hosted by the widget, made a plain box when the layout had no picture for it.
inline fr::Button* button(CustomExt::UIWidget* root, const std::string& name, const char* owner) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, name));
    if (!host) {
        engine::log("%s: no button %s", owner, name.c_str());
        return nullptr;
    }
    auto* b = dynamic_cast<fr::Button*>(host->hostedNode);
    if (!b) {
        b = BattleScreenParts::plainButton();
        if (!b) return nullptr;
        host->setHostedNode(b);
        host->getRenderer()->addChild(b);
    }
    return b;
}

} // namespace report_widgets
