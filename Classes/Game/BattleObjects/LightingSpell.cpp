/*
 * Drops a strike near the cell at each pulse and draws a bolt down to the point it hits. The
 * damage travels in the bullet made by strike(), while the bolt is a picture redrawn and removed
 * by the pulse counter. The strike point is stored, so the redraws hit the same place.
 */
#include "Game/BattleObjects/LightingSpell.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"

namespace {
// The bolt starts this high above the strike (times the map scale).
constexpr float kBoltHeight = 1000;
// The range sprite spans the effect radius this many times.
constexpr double kRangeSpan = 2.5;
constexpr float kRangeGrowSeconds = 0.4f;
constexpr float kRangeOvershoot = 0.1f;
} // namespace

LightingSpell::LightingSpell() {
    bulletType = kStrikeBullet;
    targetLayers = LAYER_GROUND;
}

void LightingSpell::setInfo(const std::string& code, int level) {
    SpellObject::setInfo(code, level);
    // Comes after the base has filled the stats from the record, which would otherwise overwrite
    // the wider range.
    widenByOneCell();
}

void LightingSpell::loop() {
    SpellObject::loop();
    if (state == STATE_DEAD || !bolt) return;
    // The strike sets the counter to 0, so its bolt is redrawn at 3 and 6 and removed at 9, unless
    // a new strike replaces it earlier.
    if (attackCounter == kBoltRedraw1 || attackCounter == kBoltRedraw2)
        drawBolt();
    else if (attackCounter > kBoltGone)
        removeBolt();
}

void LightingSpell::beginAttackTarget() {
    SpellObject::beginAttackTarget();
    lastStrikePoint = strike(kStrikeRangeY);
    if (BattleMap* map = BattleMap::current())
        if (FramesEffect* e = FramesEffect::playOnce(map, "lightingexplosion", 14, lastStrikePoint,
                                                     GameDataMgr::getInstance()->getGameEffect()))
            e->updatefps(2);
    drawBolt();
}

void LightingSpell::drawBolt() {
    // At most one bolt is held, so the old one goes before the new is made.
    removeBolt();
    BattleMap* map = BattleMap::current();
    if (!map) return;
    const engine::Vec2 from(lastStrikePoint.x, lastStrikePoint.y + kBoltHeight * static_cast<float>(MapMgr::scale));
    Lightning* drawn = Lightning::lightningWithStrikePoint(from, lastStrikePoint, engine::Color3B(120, 160, 255));
    if (!drawn) return;
    drawn->retain();
    map->addChild(drawn, kOverAllDepth);
    bolt = drawn;
}

void LightingSpell::removeBolt() {
    if (!bolt) return;
    engine::Node* gone = bolt;
    bolt = nullptr;
    gone->removeFromParentAndCleanup(true);
    gone->release();
}

void LightingSpell::destroy() {
    removeBolt();
    SpellObject::destroy();
}

void LightingSpell::deploySpell() {
    engine::Sprite* sprite = engine::Sprite::create("lighting_range.png");
    if (!sprite) return;
    const float width = sprite->getContentSize().width;
    if (!(width > 0)) return;
    // A range of 200 and a width of 250 give 2: the sprite starts at scale 1, grows to 2.1, and
    // showRange() then shrinks it back to 2.
    const float factor = static_cast<float>(stats.range * kRangeSpan / width);
    // showRange() takes over one reference, and this is the one it later releases.
    sprite->retain();
    showRange(sprite, factor - 1, factor + kRangeOvershoot, kRangeGrowSeconds, true);
}
