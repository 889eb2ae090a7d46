/*
 * Holds the figure handling shared by walkers that keep their own avatar, mover and effects. The
 * mover's point is the source of the position: placeOnFineMap sets it, and follow copies it to the
 * figure and its effects on later ticks.
 */
#include "Game/MapObject/CityWalkerFigure.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseMoving.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/AttachedEffects.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace city_walker {

int clampToInt(double value) {
    // std::clamp would let NaN through, and casting NaN or an out-of-range double to int is
    // undefined, so both are dealt with before the cast. The fraction is dropped: 7.9 becomes 7.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void placeOnFineMap(Avatar& figure, BattleMap& map, const engine::Vec2& cell, BaseMoving& mover, int depth) {
    // The parent checks let a figure be placed again without being added twice.
    if (engine::Sprite* shadow = figure.getShadow())
        if (!shadow->getParent()) map.addChild(shadow, shadow->getZOrder());
    if (!figure.getParent()) map.addChild(&figure, depth);
    const engine::Vec2 point = map.isoToPoint(static_cast<int>(cell.x), static_cast<int>(cell.y));
    mover.x = point.x;
    mover.y = point.y;
}

void standOn(BaseMoving& mover, int cell) {
    mover.path.clear();
    mover.setCurCel(cell);
    // The tick counts belong to the path just dropped and must not carry over into the next walk.
    mover.segmentTicks = mover.tickCounter = 0;
}

void follow(Avatar* figure, const AttachedEffects& effects, const engine::Vec2& at) {
    if (figure) figure->setPosition(at);
    const std::vector<FramesEffect*>& list = effects.effects();
    // Effects and offsets share one index, so the two must stay in step.
    for (size_t i = 0; i < list.size(); ++i) list[i]->setPosition(at + effects.offsetAt(i));
}

void showIfOnScreen(Avatar* figure) {
    if (!figure) return;
    const engine::Size size = figure->getContentSize();
    const engine::Vec2 at = figure->getPosition();
    // The position is the middle of the box's lower edge: a figure 80 wide at x = 200 covers 160
    // to 240.
    const engine::Rect box(at.x - size.width / 2, at.y, size.width, size.height);
    figure->setVisible(MapMgr::getInstance()->checkViewInScreen(box, 0));
}

void hangEffect(AttachedEffects& effects, Avatar* figure, const std::string& name, int frames,
                const engine::Vec2& offset, int depth, float opacity, const engine::Vec2& at) {
    FramesEffect* effect = effects.add(name, frames, offset, opacity);
    if (!effect) return;
    // The effect becomes a sibling of the figure, not its child, so it does not move along by
    // itself: follow has to carry it.
    if (figure && figure->getParent()) figure->getParent()->addChild(effect, depth);
    effect->setPosition(at + offset);
}

engine::Node* pictureOf(Avatar* figure) {
    if (!figure) return nullptr;
    if (engine::Sprite* sprite = figure->getSprite()) return sprite;
    return figure;
}

} // namespace city_walker
