#pragma once
// What the report screens add to the common widget look-ups: a widget's picture and the time
// since a battle.
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <limits>
#include <string>

namespace report_widgets {

// Seconds since a battle; a battle time ahead of this device's clock counts as just now, and one
// so far back (a bad reply) that the difference does not fit counts as the longest.
inline long secondsAgo(long now, long long battleTime) {
    long long ago = 0;
    if (__builtin_sub_overflow(static_cast<long long>(now), battleTime, &ago))
        return battleTime < 0 ? std::numeric_limits<long>::max() : 0;
    if (ago <= 0) return 0;
    return ago > std::numeric_limits<long>::max() ? std::numeric_limits<long>::max() : static_cast<long>(ago);
}

using layout_widgets::buttonOrPlainBox;
using layout_widgets::find;
using layout_widgets::isShown;
using layout_widgets::labelText;
using layout_widgets::setLabel;
using layout_widgets::setShown;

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
} // namespace report_widgets
