/*
 * Puts beams, bolts and glows on the current battle map and takes them off again for the defences.
 * What holdOnMap and holdGlow return carries a reference for the caller, which the matching drop
 * gives back while nulling the caller's pointer. Without a current map the three functions that
 * place pictures return null, so callers must check.
 */
#include "Game/BattleObjects/DefenceBeams.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/HeldNode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

namespace defence_beams {

engine::Vec2 beamEnd(const BattleObject& target) {
    if (!target.avatar) return target.getPosition();
    const float height = target.avatar->getContentSize().height;
    // With a figure 60 points high and a map scale of 1, the beam ends 10 points above the
    // figure's position.
    return target.avatar->getPosition() + engine::Vec2(0, static_cast<float>(height * MapMgr::scale / 6));
}

engine::Vec2 infernoMuzzle(const engine::Vec2& plate) {
    return plate + engine::Vec2(0, static_cast<float>(kInfernoMuzzleRaise * MapMgr::scale));
}

Lightning* holdOnMap(Lightning* node, int depth) {
    BattleMap* map = BattleMap::current();
    if (!node || !map) return nullptr;
    map->addChild(node, depth);
    node->retain();
    return node;
}

void drop(Lightning*& node) { held_node::drop(node); }

void drop(engine::Node*& node) { held_node::drop(node); }

FramesEffect* holdGlow(const std::string& name, int frames, const engine::Vec2& at, int depth) {
    BattleMap* map = BattleMap::current();
    if (!map) return nullptr;
    auto* glow = new FramesEffect();
    glow->setName(name);
    glow->play(map, name, frames, at, -1);
    glow->setBlendFunc(kAdditive);
    glow->setZOrder(depth);
    // play() hands the first reference to the registry when there is one; this is ours.
    if (glow->getRegistry()) glow->retain();
    return glow;
}

void drop(FramesEffect*& effect) {
    if (!effect) return;
    if (GameEffect* registry = effect->getRegistry())
        registry->removeEffect(effect);
    else
        effect->destroy();
    // Our own reference goes last, so the effect is still alive while it leaves the registry and
    // the map.
    effect->removeFromParentAndCleanup(true);
    effect->release();
    effect = nullptr;
}

// Unlike holdGlow this takes no reference for the caller, so the result must not go to drop().
FramesEffect* flashOnce(const std::string& name, int frames, const engine::Vec2& at, int depth) {
    BattleMap* map = BattleMap::current();
    if (!map) return nullptr;
    FramesEffect* flash = FramesEffect::playOnce(map, name, frames, at, GameDataMgr::getInstance()->getGameEffect());
    if (!flash) return nullptr;
    flash->setBlendFunc(kAdditive);
    flash->setZOrder(depth);
    return flash;
}

} // namespace defence_beams
