/*
 * Runs a placed spell from its fall to its end. setInfo() loads the record, setResponeCell()
 * places the spell and starts the falling sprite, and loop() counts ticks and calls
 * beginAttackTarget() at each pulse until the strikes are used up. Subclasses add their effect to
 * that pulse and their range picture to deploySpell(). Timing and damage do not wait for the
 * display, and the two held nodes are let go through dropNode(), which also stops callbacks that
 * point back at the spell.
 */
#include "Game/BattleObjects/SpellObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/TroopObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>

namespace {

// The next strike's x offset runs over this many steps, centred on the cell.
constexpr int kStrikeRangeX = 18;
// The range effect shrinks by this much once grown, over this long.
constexpr float kShrinkBy = 0.1f;
constexpr float kShrinkSeconds = 0.5f;
constexpr uint8_t kFadedOpacity = 50;
// The range effect lies under the units.
constexpr int kRangeDepth = 1;

BattleMgr* battle() { return BattleMgr::getInstance(); }

// Releases a held node and empties the caller's pointer; a null pointer is left alone, so repeated
// calls do no harm.
void dropNode(engine::Node*& node) {
    if (!node) return;
    engine::Node* gone = node;
    node = nullptr;
    // Pending actions may hold callbacks that use the spell, so they end before the spell's
    // reference goes.
    gone->stopAllActions();
    // A frames effect the registry animates is taken back from it first.
    if (auto* frames = dynamic_cast<FramesEffect*>(gone))
        if (GameEffect* registry = frames->getRegistry()) registry->removeEffect(frames);
    gone->removeFromParentAndCleanup(true);
    gone->release();
}

} // namespace

SpellObject::SpellObject() {
    kind = KIND_SPELL;
    state = STATE_ATTACKING;
}

SpellObject::~SpellObject() {
    dropNode(fallingSprite);
    dropNode(rangeEffect);
}

// Has to run before setResponeCell(), which reads the interval and the code set here.
void SpellObject::setInfo(const std::string& code, int newLevel) {
    typeCode = displayCode = code;
    spell = JsonMgr::getInstance()->getDataSpell(code, newLevel);
    stats.setSpellInfo(spell);
    strikesLeft = spell.numberOfStrikes;
    attackInterval = stats.attackInterval;
    state = STATE_ATTACKING;
}

void SpellObject::setResponeCell(int cell) {
    BattleObject::setResponeCell(cell);
    moving.setCurCel(cell);
    effectBeginAttack(cellPoint());
    attackInterval = stats.attackInterval;
    // The first pulse comes kFirstPulseTicks ticks after placing, whatever the interval: from 40 -
    // kFirstPulseTicks the counter needs just that many ticks to reach 40.
    attackCounter = attackInterval - kFirstPulseTicks;
    state = STATE_ATTACKING;
}

engine::Vec2 SpellObject::cellPoint() const {
    const BattleMap* map = BattleMap::current();
    const int cell = moving.homeCell;
    if (!map || cell < 0) return BattleObject::getPosition();
    // Cells are numbered row by row, so cell kSide + 3 is column 3 of row 1.
    return map->isoToPoint(cell % BattleMap::kSide, cell / BattleMap::kSide);
}

void SpellObject::loop() {
    if (state != STATE_ATTACKING) return;
    // Reached, not only met: an interval of 0 or a counter set past it still ends the spell.
    if (++attackCounter < attackInterval) return;
    // The spell lives one interval beyond its last strike: with 2 strikes and an interval of 40,
    // the second comes 40 ticks after the first and the end 40 ticks after that.
    if (strikesLeft > 0)
        beginAttackTarget();
    else
        endSpell();
}

// Keeps the books of a pulse; an override has to call it, or the strikes never run out and the
// counter stays past the interval.
void SpellObject::beginAttackTarget() {
    --strikesLeft;
    attackCounter = 0;
    attackInterval = stats.attackInterval;
}

void SpellObject::endSpell() {
    if (RangeMap* range = MapMgr::getInstance()->getRangeMap()) range->hideViewRange();
    death();
}

void SpellObject::death() {
    // A second call must not report the same spell to the battle again.
    if (state == STATE_DEAD) return;
    // Read before the base's death runs, so nothing done there can change whom the report is for.
    const bool attacker = side == SIDE_ATTACKER;
    BattleObject::death();
    if (attacker) battle()->troopDie();
}

void SpellObject::destroy() {
    dropNode(fallingSprite);
    dropNode(rangeEffect);
    BattleObject::destroy();
}

// ---- queries ------------------------------------------------------------------------------

std::vector<BattleObject*> SpellObject::ownSideInRange(int ofKind) const {
    MapMgr* maps = MapMgr::getCurInstance();
    // No radius, nobody: the query would take the whole battlefield for 0.
    if (!maps || !(stats.range > 0)) return {};
    return maps->getObjectInAreaByType(this, BattleObject::getPosition(), stats.range, ofKind, true);
}

// Differs from ownSideInRange() in the last argument alone, which picks the other side.
std::vector<BattleObject*> SpellObject::enemiesInRange(int ofKind) const {
    MapMgr* maps = MapMgr::getCurInstance();
    if (!maps || !(stats.range > 0)) return {};
    return maps->getObjectInAreaByType(this, BattleObject::getPosition(), stats.range, ofKind, false);
}

std::vector<BattleObject*> SpellObject::ownSideEverywhere(int ofKind) const {
    MapMgr* maps = MapMgr::getCurInstance();
    if (!maps) return {};
    // The radius of 0 is meant here: it makes the query cover the whole battlefield.
    return maps->getObjectInAreaByType(this, BattleObject::getPosition(), 0, ofKind, true);
}

// ---- strikes ------------------------------------------------------------------------------

void SpellObject::widenByOneCell() { stats.range += BaseInfo::rangeToPixels(1); }

engine::Vec2 SpellObject::nextStrikePoint() const {
    const BattleMap* map = BattleMap::current();
    const int cell = moving.homeCell;
    if (!map || cell < 0) return BattleObject::getPosition();
    // The offsets are added to column and row, so a strike is shifted in whole cells along the
    // map's axes, not in pixels.
    return map->isoToPoint(cell % BattleMap::kSide + nextStrikeX, cell / BattleMap::kSide + nextStrikeY);
}

engine::Vec2 SpellObject::strike(int yRange) {
    // Taken before the offsets are renewed below, so this strike lands where the previous one
    // decided.
    const engine::Vec2 point = nextStrikePoint();
    Bullet* shot = Bullet::getABullet();
    shot->setType(bulletType, stats.level);
    shot->stats.damage = spell.damagePerStrike;
    shot->splashRadius = stats.splashRadius;
    shot->targetX = point.x;
    shot->targetY = point.y;
    // The bullet stands on its target from the start, and only its counter has to run before it
    // lands.
    shot->moving.x = point.x;
    shot->moving.y = point.y;
    // Set directly: the strike falls from above, it does not fly from the spell.
    shot->attackInterval = kStrikeFlightTicks;
    shot->attackCounter = 0;
    shot->side = side;
    shot->targetLayers = LAYER_GROUND;
    shot->owner = this;
    // Cleared first, so a strike that finds no battle list does not leave an older bullet's id
    // behind.
    lastStrikeId = -1;
    if (BattleData* data = battle()->getBattleData()) {
        data->addObj(shot);
        lastStrikeId = shot->objectId;
    } else {
        engine::log("spell %s: no battle list for its strike", typeCode.c_str());
    }
    const int tick = battle()->getTick();
    // Steps 0 to 17 become x offsets -9 to 8, and with a yRange of 13 steps 0 to 12 become -6 to
    // 6. Both come from the battle tick rather than a random number, so the same tick gives the
    // same point.
    nextStrikeX = tickMod(tick, kStrikeRangeX) - kStrikeRangeX / 2;
    nextStrikeY = tickMod(tick, yRange) - yRange / 2;
    if (BattleMap* map = BattleMap::current()) MapMgr::getInstance()->vibrateMap(map, 2);
    return point;
}

Bullet* SpellObject::getLastStrike() const {
    BattleData* data = battle()->getBattleData();
    auto* shot = data && lastStrikeId >= 0 ? dynamic_cast<Bullet*>(data->getObject(lastStrikeId)) : nullptr;
    // The id may by now belong to another object or to a bullet with another owner; the cast and
    // this test turn both into null.
    return shot && shot->getOwner() == this ? shot : nullptr;
}

// ---- display ------------------------------------------------------------------------------

void SpellObject::effectBeginAttack(const engine::Vec2& point) {
    BattleMap* map = BattleMap::current();
    char name[128];
    std::snprintf(name, sizeof name, "spell/spell_in_map/%s.png", typeCode.c_str());
    engine::Sprite* sprite = map ? engine::Sprite::create(name) : nullptr;
    if (!sprite) {
        // Nothing to show falling: the range effect shows at once.
        deploySpell();
        return;
    }
    // Placing the spell again replaces a sprite that is still falling.
    dropNode(fallingSprite);
    sprite->retain();
    fallingSprite = sprite;
    const float scale = static_cast<float>(MapMgr::scale);
    // Starts kDropHeight above the point, scaled with the map, and comes down while turning once
    // and changing to scale 1.
    sprite->setPosition(engine::Vec2(point.x, point.y + static_cast<float>(kDropHeight) * scale));
    sprite->setScale(kDropScale);
    map->addChild(sprite, kOverAllDepth);
    // The sprite's actions stop when the spell is destroyed, so the call never outlives it.
    sprite->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::RotateBy::create(kDropSeconds, 360), engine::ScaleTo::create(kDropSeconds, 1),
                                engine::MoveTo::create(kDropSeconds, point)}),
         engine::CallFuncN::create([this](engine::Node* node) { onFinishTweenDrop(node); })}));
}

void SpellObject::onFinishTweenDrop(engine::Node*) {
    dropNode(fallingSprite);
    // The spell may have died during the fall, and then no range effect is started.
    if (state != STATE_DEAD) deploySpell();
}

void SpellObject::deploySpell() {}

// Takes over one reference to the node, also when there is no map to show it on. The node grows to
// its full scale, shrinks by 0.1 and is removed: 2.64 grows to 2.74 and ends at 2.64 again.
void SpellObject::showRange(engine::Node* node, float from, float to, float growSeconds, bool fade) {
    BattleMap* map = BattleMap::current();
    if (!node) return;
    if (!map) {
        // The registry may already animate it: taken back from it as well as let go.
        engine::Node* unshown = node;
        dropNode(unshown);
        return;
    }
    // One range effect is held at a time; an earlier one is dropped with its unfinished actions.
    dropNode(rangeEffect);
    rangeEffect = node;
    node->setPosition(cellPoint());
    node->setScale(from);
    map->addChild(node, kRangeDepth);
    std::vector<engine::FiniteTimeAction*> shrink = {engine::ScaleTo::create(kShrinkSeconds, to - kShrinkBy)};
    // Joins the shrinking in the same Spawn, so both run together over half a second.
    if (fade) shrink.push_back(engine::FadeTo::create(kShrinkSeconds, kFadedOpacity));
    node->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(growSeconds, to),
         engine::CallFuncN::create([this](engine::Node* n) { scaleAttackRange(n); }), engine::Spawn::create(shrink),
         engine::CallFuncN::create([this](engine::Node* n) { cleanAttackRange(n); })}));
}

// An empty hook, called when the growth has ended and before the shrinking starts.
void SpellObject::scaleAttackRange(engine::Node*) {}

void SpellObject::cleanAttackRange(engine::Node* node) {
    // Lets go only of the effect currently held, so a node that has been replaced cannot take its
    // successor away.
    if (node && node == rangeEffect) dropNode(rangeEffect);
}

// The caller gets a node with one reference of its own, ready to hand to showRange(). An empty
// shader name leaves the effect's default program in place.
FramesEffect* SpellObject::rangeFrames(const std::string& name, int frames, const std::string& shader) {
    auto* effect = new FramesEffect();
    effect->setName(name);
    effect->create(name, frames, -1);
    if (!shader.empty()) effect->setShaderProgramKey(shader);
    // The registry animates it and takes the first reference; the spell keeps its own.
    effect->retain();
    GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
    // A new effect counts 1 and retain() makes it 2; if the registry did not take it, the first
    // reference is given up here so that one remains either way.
    if (!effect->getRegistry()) effect->release();
    return effect;
}

// ---- instant kinds ------------------------------------------------------------------------

void InstantSpell::showAttackBuff(BattleObject* object, float scale) {
    // Uses the troops' buff display, with the depth fixed at kOverAllDepth.
    TroopObject::showAttackBuff(object, scale, kOverAllDepth);
}
