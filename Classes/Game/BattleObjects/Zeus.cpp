/*
 * Drives three kinds of lightning from one loop: the main bolt of the attack, the chain from its
 * target to objects nearby, and the strikes of the ability. The attack counter times the first
 * two, while the ability counts its own ticks and goes on without an attack. Bolts are held by
 * reference, so each is dropped before its pointer is filled again, and the bolts still up go when
 * he is destroyed.
 */
#include "Game/BattleObjects/Zeus.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

// The raised hand by direction 1..8.
const engine::Vec2 Zeus::P_BULLET[8] = {
    {0, 70}, {30, 75}, {40, 70}, {30, 60}, {0, 55}, {-30, 60}, {-40, 70}, {-30, 75},
};

namespace {
BattleMgr* battle() { return BattleMgr::getInstance(); }
constexpr int kBoltDepth = 100000;
constexpr double kSkyHeight = 1000;
constexpr const char* kStrikeEffect = "lightingexplosion";
constexpr int kStrikeFrames = 14;
constexpr double kStrikeFrameDelay = 2;
constexpr int kShake = 2;

engine::Vec2 point(const DPoint& p) { return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y)); }

// The same bolt drawn anew.
void redraw(Lightning*& l) {
    if (!l) return;
    // Both ends and the depth are read before the drop, since the new bolt is made from them.
    const engine::Vec2 from = l->strikePoint, to = l->endPoint;
    const int depth = l->getZOrder();
    HeroObject::dropBolt(l);
    l = HeroObject::boltOnMap(from, to, depth);
}

// Where a bolt ends on an object: a quarter of its height up on the ground, half in the air.
engine::Vec2 boltEnd(const BattleObject& o) {
    const float height = o.avatar ? o.avatar->getContentSize().height : 0.f;
    // An object 80 high is hit 20 up on the ground and 40 up in the air.
    const float up = o.layer == BattleObject::LAYER_AIR ? height / 2 : height / 4;
    return engine::Vec2(static_cast<float>(o.moving.x), static_cast<float>(o.moving.y) + up);
}
} // namespace

Zeus::Zeus() { setFamily({LAYER_GROUND, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 1}); }

Zeus::~Zeus() {
    removeBolts();
    removeAbilityBolt();
}

void Zeus::setInfo(const std::string& code, int newLevel) {
    GodObject::setInfo(code, newLevel);
    // Set after the common setInfo, so the redraw and removal times below count from this tick.
    hitTick = kHitTick;
}

void Zeus::setResponeCell(int cell) { GodObject::setResponeCell(cell); }

void Zeus::beginAttackTarget() { GodObject::beginAttackTarget(); }

void Zeus::loop() {
    // While the guard loop takes the tick, neither the attack nor the ability's strikes move on.
    if (guardLoop()) return;
    TroopObject::loop();
    if (state == STATE_DEAD || frozen) return;
    // The ability's strikes.
    if (strikesLeft >= 0) {
        // Every 18th tick strikes and every 4th in between redraws the bolt. Tick 36 fits both and
        // strikes, because that test comes first.
        ++strikeTicks;
        if (strikeTicks % kStrikeTicks == 0)
            castSkillActive();
        else if (strikeTicks % kRedrawStrikeTicks == 0)
            redraw(abilityBolt);
    } else {
        removeAbilityBolt();
    }
    // An attack that ends early never reaches the removal tick, so its bolts are taken down here.
    if (boltsUp && (state != STATE_ATTACKING || isTargetGone())) removeBolts();
    if (reachesHitTick()) {
        showBullet();
        return;
    }
    if (!boltsUp) return;
    // With the hit on tick 6, the chain comes on 9, the redraws on 9 and 11 and the removal on 13.
    // It needs boltsUp, so an attack whose bolt was never shown starts no chain.
    if (attackTicks == kChainTick && passiveSkill) castSkill();
    if (attackTicks == hitTick + kRedraw1 || attackTicks == hitTick + kRedraw2) {
        for (Lightning*& l : chainBolts) redraw(l);
        redraw(mainBolt);
    } else if (attackTicks >= hitTick + kRemove) {
        removeBolts();
    }
}

void Zeus::createBullet() {
    if (!target || state == STATE_DEAD || target->state == STATE_DEAD) return;
    fireAtTarget(bulletType, level, targetLayers, hitTick);
    bulletPending = false;
}

void Zeus::showBullet() {
    bulletPending = false;
    boltsUp = true;
    dropBolt(mainBolt);
    if (!target) return;
    mainBolt = boltOnMap(point(getSourcePoint()), boltEnd(*target), kBoltDepth);
}

void Zeus::castSkill() {
    for (Lightning*& l : chainBolts) dropBolt(l);
    chainBolts.clear();
    chained.clear();
    if (!target) return;
    BattleObject* main = target;
    // Each chained shot is fired through target and bullet, as the main one is. Both are saved
    // here and put back after the loop, or the attack would go on against the last object struck.
    Bullet* mainShot = bullet;
    const engine::Vec2 at(static_cast<float>(main->moving.x), static_cast<float>(main->moving.y));
    const std::vector<BattleObject*> near = MapMgr::getInstance()->getObjectInArea(this, at, stats.splashRadius, layer,
                                                                                   false);
    const int depth = avatar ? avatar->getZOrder() - 1 : kBoltDepth;
    int struck = 0;
    for (BattleObject* o : near) {
        // Skipped objects do not add to struck, so walls and dead ones use up none of the chain's
        // targets.
        if (o == main || o->kind == KIND_WALL || o->state == STATE_DEAD) continue;
        if (struck > stats.numTarget) break;
        ++struck;
        target = o;
        fireAtTarget(kBulletKind, level, targetLayers, 0);
        chained.push_back(o);
        chainBolts.push_back(boltOnMap(boltEnd(*main), boltEnd(*o), depth));
    }
    target = main;
    bullet = mainShot;
}

void Zeus::activeSkill() {
    if (!beginAbility()) return;
    // The number of summoned units in the ability's record serves as the number of strikes. The
    // first falls at once, the others 18 ticks apart.
    strikesLeft = ability.summonedUnits;
    strikeTicks = 0;
    attachCodeEffect();
    castSkillActive();
}

void Zeus::castSkillActive() {
    removeAbilityBolt();
    // The count goes one below zero on purpose: with 3 strikes they fall on ticks 0, 18 and 36,
    // and the call on tick 54 finds 0, leaves -1 and takes the effect off. From then on the loop
    // no longer counts strike ticks.
    const int before = strikesLeft--;
    if (before <= 0) {
        removeOtherEffect(typeCode);
        return;
    }
    const std::vector<BattleObject*> defences =
        MapMgr::getInstance()->getObjectInAreaByType(this, BattleObject::getPosition(), 0, KIND_DEFENCE, false);
    if (defences.empty()) {
        // Nothing to strike yet: try again on the next strike tick.
        strikesLeft = 1;
        return;
    }
    const int tick = battle()->getTick();
    // The pick follows from the battle tick and the number of defences. The list is not empty
    // here, which the index needs.
    BattleObject* hit = defences[static_cast<size_t>(tickMod(tick + 3, static_cast<int>(defences.size())))];
    // A record without damage strikes for nothing (a 0 would deal his own damage).
    if (ability.damageIncrease > 0) hit->onDealDamage(this, ability.damageIncrease, -1);
    // The damage is already dealt, so a missing avatar or map costs just the picture of the
    // strike.
    if (!hit->avatar) return;
    BattleMap* map = BattleMap::current();
    if (!map) return;
    const int cell = hit->getCurrentCell();
    // A cell number holds x as the remainder and y as the quotient of the map's side.
    const engine::Vec2 iso = map->isoToPoint(cell % BattleMap::kSide, cell / BattleMap::kSide);
    const float jitter = static_cast<float>(tickMod(tick, 3));
    const engine::Vec2 to(iso.x + jitter, iso.y + jitter);
    strikeX = to.x;
    strikeY = to.y;
    // The bolt falls straight down: both ends share x, and the upper one is the sky height times
    // the map scale above.
    abilityBolt = boltOnMap(engine::Vec2(to.x, static_cast<float>(to.y + kSkyHeight * MapMgr::scale)), to, kBoltDepth);
    if (FramesEffect* e = FramesEffect::playOnce(map, kStrikeEffect, kStrikeFrames, to,
                                                 GameDataMgr::getInstance()->getGameEffect()))
        e->updatefps(kStrikeFrameDelay);
    if (MapMgr* maps = MapMgr::getInstance()) maps->vibrateMap(map, kShake);
}

DPoint Zeus::getSourcePoint() { return pointByDirection(P_BULLET); }

void Zeus::removeBolts() {
    boltsUp = false;
    dropBolt(mainBolt);
    for (Lightning*& l : chainBolts) dropBolt(l);
    // The pointers are worthless once their references are given back, so the list is emptied with
    // them.
    chainBolts.clear();
}

void Zeus::removeAbilityBolt() { dropBolt(abilityBolt); }

void Zeus::destroy() {
    // The bolts go before the common part is torn down; the destructor drops them too, for an
    // object deleted without this call.
    removeBolts();
    removeAbilityBolt();
    GodObject::destroy();
}
