/*
 * Moves a tooltip under the game screen, so the anchor's point is first converted from the
 * anchor's own coordinates to world space. Nothing happens when either node is null; when no game
 * screen is returned, the tip is left without a parent.
 */
#include "Game/GUIs/Common/Tooltips.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Clan/ClanSkills.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"

namespace tooltips {

void showBeside(engine::Node* tip, engine::Node* anchor) {
    if (!tip || !anchor) return;
    tip->removeFromParentAndCleanup(false);
    const engine::Size own = anchor->getContentSize();
    const engine::Vec2 point = anchor->convertToWorldSpace(engine::Vec2(-BORDER_SIZE, own.height / 2));
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    tip->setPosition(
        clan_skills::tooltipPlace(point, tip->getContentSize(), visibleHeight, static_cast<float>(BORDER_SIZE)));
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen)) screen->addChild(tip, kTooltipZ);
}

} // namespace tooltips
