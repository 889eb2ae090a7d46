/*
 * Runs the projectiles of a battle, from an idle pool through flight and landing and back to the
 * pool. getABullet() hands one out, setType() gives it look, speed and landing rule from a table,
 * fire() turns the distance into a number of ticks, and playEffect() starts the animation. Those
 * steps need that order, since each uses values set by the one before. The rules and the pictures
 * run apart: loop() counts ticks and arrive() deals the damage, whatever the animation shows.
 * destroy() drops the pictures and puts the bullet back.
 */
#include "Game/BattleObjects/Bullet.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/StandInBox.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PicturePainting.h"

#include <algorithm>
#include <cmath>

namespace {

// Idle bullets waiting for reuse. A bullet here can still be held by the battle's object lists,
// which resetPool() and the destructor both allow for.
std::vector<Bullet*> pool;

// The pool is a static that outlives a single battle, so its clearing is registered with the
// engine as a reset step.
const engine::ResetStep resetPoolStep("Bullet::listBullet", [] { Bullet::resetPool(); });

constexpr double kPi = 3.14159265358979323846;

// One row per projectile kind: its look, speed, type code and what it does on landing.
struct KindRow {
    // The key rowOf() searches for; the numbers have gaps, so it is not an index into the table.
    int kind;
    const char* sprite; // the picture, or none
    float anchor;       // 0: the sprite's own anchor
    bool additive;      // blend factors 1 and 772
    const char* effect; // a looping frame effect, or none
    int effectFrames;
    const char* trail;      // particles from `trailLevel` up, or none
    int trailLevel;         // 0: at every level
    const char* lowerTrail; // the particles below `trailLevel`, or none
    // Distance per second at map scale 1; setType() multiplies it by the map scale.
    double speed;
    const char* code;
    Bullet::Arrival arrival;
    // Read only for ARRIVE_TARGET; splash hits pass -1 whatever stands here.
    int hitKind;        // for a hit on the target
    const char* impact; // the effect played on landing, or none
    int impactFrames;
    double impactHeight; // above the target point, times the map scale
};

// clang-format off
const KindRow kKinds[] = {
    {0, nullptr, 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "ARM_2", Bullet::ARRIVE_TARGET, -1, nullptr, 0, 0},
    {1, "cannon_bullet.png", 0, false, nullptr, 0, nullptr, 0, nullptr, 900, "DEF_1", Bullet::ARRIVE_TARGET, 0, nullptr, 0, 0},
    {3, nullptr, 0, false, "mortal_bullet_normal", 10, "particles/Fireflow.plist", 7, nullptr, 250, "DEF_3", Bullet::ARRIVE_SPLASH, -1, "mortalbullet_explosion", 12, 60},
    {4, "mage_bullet.png", 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "DEF_4", Bullet::ARRIVE_SPLASH_AND_TARGET, -1, "wizardTowerHit", 7, 95},
    {5, "cannon_bullet.png", 0, false, nullptr, 0, nullptr, 0, nullptr, 200, "ARM_6", Bullet::ARRIVE_SPLASH, -1, "explosion_1", 11, 95},
    {6, nullptr, 0, false, "airdefender_bullet", 5, nullptr, 0, nullptr, 600, "DEF_5", Bullet::ARRIVE_TARGET, -1, "airdefender_hit", 8, 0},
    {7, nullptr, 0, false, "healer_bullet", 9, nullptr, 0, nullptr, 350, "", Bullet::ARRIVE_HEAL, -1, "healerhit", 6, 60},
    {8, "mage_bullet.png", 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "ARM_7", Bullet::ARRIVE_SPLASH_AND_TARGET, -1, "wizardTowerHit", 7, 95},
    {9, "xbowarrow.png", 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "ARM_7", Bullet::ARRIVE_TARGET, -1, nullptr, 0, 0},
    {10, nullptr, 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "", Bullet::ARRIVE_CRACK, -1, nullptr, 0, 0},
    {12, nullptr, 0, false, nullptr, 0, "particles/puple_fire.plist", 5, "particles/fire.plist", 600, "ARM_9", Bullet::ARRIVE_SPLASH_AND_TARGET, -1, nullptr, 0, 0},
    {13, nullptr, 0, false, nullptr, 0, nullptr, 0, nullptr, 900, "ARM_12", Bullet::ARRIVE_TARGET, -1, nullptr, 0, 0},
    {14, "heraBullet.png", 0.6f, true, nullptr, 0, "particles/heraP.plist", 0, nullptr, 600, "ARM_14", Bullet::ARRIVE_TARGET, -1, nullptr, 0, 0},
    {15, "batbullet.png", 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "DAR_1", Bullet::ARRIVE_TARGET, -1, nullptr, 0, 0},
    {16, nullptr, 0, false, nullptr, 0, nullptr, 0, nullptr, 2000, "", Bullet::ARRIVE_TARGET, -1, nullptr, 0, 0},
    {17, nullptr, 0, false, "sonicgun", 3, nullptr, 0, nullptr, 200, "DEF_11", Bullet::ARRIVE_GUST, -1, nullptr, 0, 0},
    {18, "baby_fire_ball.png", 0.7f, false, nullptr, 0, "particles/baby_dragon.plist", 0, nullptr, 400, "ARM_16", Bullet::ARRIVE_SPLASH_AND_TARGET, -1, nullptr, 0, 0},
};
// clang-format on
const KindRow kOtherKind = {-1, nullptr, 0, false, nullptr, 0, nullptr, 0, nullptr, 600, "", Bullet::ARRIVE_TARGET,
                            -1, nullptr, 0, 0};

// The arrow's picture by the shooter's level.
const struct {
    // The highest level that still uses the picture. The rows must ascend because the first that
    // fits wins: level 3 is past 2 and takes the row of 4. The last bound is the largest int, so
    // every level finds a picture.
    int upToLevel;
    const char* sprite;
} kArrows[] = {{2, "arrow_small.png"}, {4, "arrow_small_burning.png"}, {2147483647, "archerbullet3.png"}};

const KindRow& rowOf(int kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    // A kind without a row, such as 2 or 11, still flies: no picture, speed 600, and a plain hit
    // on its target.
    return kOtherKind;
}

bool holds(const std::vector<BattleObject*>& list, const BattleObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

engine::Vec2 toVec(DPoint p) { return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y)); }

// A hidden node on the battle map, for the flight animation to show; a reference for the caller.
// Half the size of the box a projectile without its picture flies as.
constexpr float kStandInHalf = 6.f;

template <class T> T* keepOnMap(T* node, int z) {
    if (!node) return nullptr;
    // Retained even when there is no battle map, so releaseDisplay() can give back one reference
    // in either case.
    node->retain();
    node->setVisible(false);
    if (BattleMap* map = BattleMap::current()) map->addChild(node, z);
    return node;
}

} // namespace

Bullet::Bullet() {
    kind = KIND_BULLET;
    side = 0;
}

Bullet::~Bullet() {
    // The battle's lists may free a bullet that also waits in the pool. It takes itself out here,
    // otherwise getABullet() would later hand out a dangling pointer.
    const auto at = std::find(pool.begin(), pool.end(), this);
    if (at != pool.end()) pool.erase(at);
    releaseDisplay();
}

Bullet* Bullet::getABullet() {
    engine::log("GET BULLET");
    Bullet* bullet = nullptr;
    if (pool.empty()) {
        bullet = new Bullet();
    } else {
        bullet = pool.back();
        pool.pop_back();
    }
    bullet->resetBullet();
    // A new one too: otherwise it would never come back to the pool.
    bullet->outOfPool = true;
    return bullet;
}

const std::vector<Bullet*>& Bullet::getAllButllet() { return pool; }

void Bullet::resetPool() {
    std::vector<Bullet*> idle;
    // Swapped out first, because release() can run the destructor, which erases from the pool; the
    // loop must not walk a vector that changes under it.
    idle.swap(pool);
    BattleData* data = BattleData::current();
    for (Bullet* bullet : idle) {
        // The list frees what it holds; a second release here would free it twice.
        if (data && (holds(data->getObjects(), bullet) || holds(data->getObjectsToDelete(), bullet))) continue;
        bullet->release();
    }
}

// Clears what a former flight left behind. Kind, speed and type code are left to setType() and the
// flight values to fire(), so both have to follow before the first loop().
void Bullet::resetBullet() {
    targetLayers = LAYER_BOTH;
    favouriteKind = 0;
    attackStyle = ATTACK_MELEE;
    layer = LAYER_GROUND;
    target = nullptr;
    avatar = nullptr;
    objectId = -1;
    state = STATE_IDLE;
    kind = KIND_BULLET;
    side = 0;
    attackCounter = 0;
    attackInterval = 0;
    // A pooled bullet never keeps its last shooter's boosts.
    damageMultiplier = 1.0;
    damageIncrease = 0;
    // Its pictures went with destroy() before it came back to the pool; setType drops any left.
    owner = nullptr;
    // Otherwise a reused gust would skip the troops its former flight had pushed.
    pushedIds.clear();
}

void Bullet::setType(int newKind, int level) {
    // A second call would otherwise lose the pointers to the former pictures while they still hung
    // on the map.
    releaseDisplay();
    bulletKind = newKind;
    const KindRow& row = rowOf(newKind);
    const float scale = static_cast<float>(MapMgr::scale);
    const char* picture = row.sprite;
    // Kind 0 has no picture in its row; it is chosen here by level.
    if (newKind == 0)
        for (const auto& arrow : kArrows)
            if (level <= arrow.upToLevel) {
                picture = arrow.sprite;
                break;
            }
    // A picture the pack lacks flies as a small box; its flight is the same either way.
    if (picture) {
        if (engine::Sprite* s = engine::Sprite::create(picture)) {
            if (row.anchor > 0) s->setAnchorPoint(engine::Vec2(row.anchor, row.anchor));
            if (row.additive) s->setBlendFunc(engine::BlendFunc{1, 772});
            sprite = keepOnMap(s, kOverAllDepth);
        } else {
            const StandIn box{StandIn::Shape::kDiamond, engine::Size(kStandInHalf * scale, kStandInHalf * scale)};
            sprite = keepOnMap(StandInBox::create(box, engine::placeholderColor()), kOverAllDepth);
        }
    }
    if (row.effect) {
        auto* effect = new FramesEffect();
        effect->setName(row.effect);
        effect->create(row.effect, row.effectFrames, -1);
        effect->setVisible(false);
        if (BattleMap* map = BattleMap::current()) {
            map->addChild(effect, kOverAllDepth);
            GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
            // The registry took the first reference; this one is the projectile's.
            if (effect->getRegistry()) effect->retain();
        }
        // Without a registry the reference from new stays with the projectile, so releaseDisplay()
        // releases exactly one either way.
        frameEffect = effect;
    }
    // The whole condition selects the lower trail: kind 12 at level 4 flies with fire.plist and
    // from level 5 with puple_fire.plist, while kind 3 below level 7 has no trail at all.
    const char* trail = row.trail && level < row.trailLevel ? row.lowerTrail : row.trail;
    if (trail) {
        if (engine::ParticleSystem* p = engine::ParticleSystem::create(trail)) {
            if (newKind == KIND_BABY_FIRE) p->setScale(scale);
            particles = keepOnMap(p, kOverAllDepth);
        }
    }
    // Distances on the map grow with its scale, so scaling the speed as well keeps the flight time
    // the same: 1200 at scale 2 and 600 at scale 1 both take one second at row speed 600.
    speed = row.speed * MapMgr::scale;
    typeCode = row.code;
}

// Turns the way into ticks, so speed must have been set by setType(), and a gust needs its damage
// too. A distance of 900 at speed 600 takes 1.5 seconds, that is 1.5 * kTicksPerSecond ticks, with
// an arc height of 300.
void Bullet::fire(DPoint from, DPoint to, int delay) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    distance = std::sqrt(dx * dx + dy * dy);
    arcHeight = clampToInt(distance / 3);
    if (bulletKind == KIND_GUST) {
        // Its steps keep the pace of the way to the target; it then flies on to its full reach.
        // A gust at its own position has no way to go: it stays where it is.
        const int stepTicks = clampToInt(distance / speed * BattleMgr::kTicksPerSecond);
        stepX = stepTicks > 0 ? dx / stepTicks : 0;
        stepY = stepTicks > 0 ? dy / stepTicks : 0;
        // A longer distance with unchanged steps only adds ticks: a target at half the reach is
        // passed halfway through the flight.
        distance = std::max(distance, kGustCells * BaseInfo::WIDTH_CELL * MapMgr::scale);
        // The push is damage / 10 cells long, so 20 damage pushes over two cells; dividing by the
        // speed turns that length into ticks.
        pushTicks =
            clampToInt(stats.damage / 10.0 * BaseInfo::WIDTH_CELL * MapMgr::scale / speed * BattleMgr::kTicksPerSecond);
        moving.x = from.x;
        moving.y = from.y;
    }
    flightTime = distance / speed;
    attackInterval = clampToInt(distance / speed * BattleMgr::kTicksPerSecond);
    if (bulletKind == KIND_BABY_FIRE) arcHeight = clampToInt(distance / 6);
    if (delay > 0) {
        // Only the landing waits for the delay. flightTime stays the pure flight, so the animation
        // does not slow down. The hidden picture is shown again by playEffect().
        attackInterval = clampToInt(static_cast<double>(attackInterval) + delay);
        if (sprite) sprite->setVisible(false);
    }
    // The landing point is fixed at firing. Splash damage and effects use it, while a plain target
    // hit reaches the target wherever it has moved to.
    targetX = to.x;
    targetY = to.y;
    attackCounter = 0;
}

double Bullet::getBonusDamage() const { return bulletKind == kStrikeKind ? 0 : BattleObject::getBonusDamage(); }

Bullet::Arrival Bullet::getArrival() const { return rowOf(bulletKind).arrival; }

bool Bullet::listed(const BattleObject* object) {
    const BattleData* data = BattleData::current();
    // True only if the battle still lists this very object under its id. Comparing the pointers
    // also rejects one whose id now leads to another object.
    return object && data && data->getObject(object->objectId) == object;
}

// The shooter can leave the battle while its projectile is in the air; callers then get null.
BattleObject* Bullet::getOwner() const { return listed(owner) ? owner : nullptr; }

void Bullet::loop() {
    // Tested before counting, so an interval of 3 counts on three calls and lands on the fourth,
    // and an interval of 0 lands on the first.
    if (attackCounter >= attackInterval) {
        arrive();
        if (BattleData* data = BattleData::current())
            data->removeObj(this);
        else
            destroy();
        // The bullet may already be back in the pool here, so nothing more may be done with it.
        return;
    }
    ++attackCounter;
    if (bulletKind == KIND_GUST) moveGust();
}

void Bullet::arrive() {
    const KindRow& row = rowOf(bulletKind);
    if (row.impact) playImpact(row.impact, row.impactFrames, row.impactHeight);
    switch (row.arrival) {
    // The damage of 0 makes the receiver use this bullet's own damage and boosts, and the hit kind
    // comes from the table row.
    case ARRIVE_TARGET:
        // One that left the list died and waits to be freed: it is not called any more.
        if (listed(target)) target->onDealDamage(this, 0, row.hitKind);
        break;
    case ARRIVE_SPLASH: dealSplash(false); break;
    case ARRIVE_SPLASH_AND_TARGET: dealSplash(true); break;
    case ARRIVE_HEAL:
        // Units only: a defender's healer standing by its own buildings never mends them.
        for (BattleObject* ally : inSplash(true))
            if (ally->kind == KIND_UNIT && listed(ally)) ally->onHeal(stats.damage, false);
        break;
    case ARRIVE_CRACK:
        dealSplash(false);
        showShadowBullet(DPoint{targetX, targetY});
        break;
    // Nothing left to do on landing: a gust pushes troops along its way, in moveGust().
    case ARRIVE_GUST: break;
    }
}

// Hits everyone hostile around the landing point. With andTarget the target is struck even if it
// is no longer within the radius, but never twice: targetHit remembers that the splash has already
// covered it.
void Bullet::dealSplash(bool andTarget) {
    bool targetHit = false;
    for (BattleObject* enemy : inSplash(false)) {
        if (enemy == target) targetHit = true;
        // The list was gathered before the first hit, and each hit can take others out of the
        // battle, so membership is checked again for every one.
        if (listed(enemy)) enemy->onDealDamage(this, 0, -1);
    }
    if (andTarget && !targetHit && listed(target)) target->onDealDamage(this, 0, -1);
}

std::vector<BattleObject*> Bullet::inSplash(bool sameSide) const {
    // Written as a negated comparison, so a NaN radius is turned away as well.
    MapMgr* maps = MapMgr::getCurInstance();
    // No radius, nobody: the query would take the whole map for 0.
    if (!maps || !(splashRadius > 0)) return {};
    const engine::Vec2 point(static_cast<float>(targetX), static_cast<float>(targetY));
    return maps->getObjectInAreaByType(this, point, splashRadius, 0, sameSide);
}

// Moves the gust one tick and, on the ticks tickMod() lets through, pushes troops near it. The
// step comes before that early return, so the pace does not depend on how often troops are
// searched for.
void Bullet::moveGust() {
    if (frameEffect) frameEffect->setPosition(static_cast<float>(moving.x), static_cast<float>(moving.y));
    const double fromX = moving.x;
    const double fromY = moving.y;
    moving.x += stepX;
    moving.y += stepY;
    if (tickMod(attackCounter, kGustPushSlot) != 0) return;
    MapMgr* maps = MapMgr::getCurInstance();
    if (!maps) return;
    // The position before this tick's step, as the picture showed it.
    const engine::Vec2 point(static_cast<float>(fromX), static_cast<float>(fromY));
    // Each troop is pushed for pushTicks with the gust's own step, so it is carried along in the
    // same direction and at the same pace.
    for (BattleObject* troop : maps->getObjectInAreaByType(this, point, splashRadius, KIND_UNIT, false))
        if (checkRepulsed(troop->objectId)) troop->onSetRepulsed(pushTicks, stepX, stepY, 0, 0);
}

// Answers and records in one call: true the first time an id is seen in this flight, false
// afterwards. This is why a troop that stays inside the moving gust is pushed once only.
bool Bullet::checkRepulsed(int id) {
    if (std::find(pushedIds.begin(), pushedIds.end(), id) != pushedIds.end()) return false;
    pushedIds.push_back(id);
    return true;
}

void Bullet::playImpact(const char* name, int frames, double height) const {
    BattleMap* map = BattleMap::current();
    if (!map) return;
    // Only the effect is raised, by the row's height times the map scale; the damage stays at the
    // target point.
    const engine::Vec2 at(static_cast<float>(targetX), static_cast<float>(targetY + height * MapMgr::scale));
    FramesEffect::playOnce(map, name, frames, at, GameDataMgr::getInstance()->getGameEffect());
}

void Bullet::showShadowBullet(DPoint point) {
    BattleMap* map = BattleMap::current();
    if (!map) return;
    engine::Sprite* crack = engine::Sprite::create("cracked.png");
    if (!crack) return;
    crack->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    crack->setPosition(engine::Vec2(static_cast<float>(point.x), static_cast<float>(point.y - 69)));
    crack->setOpacity(180);
    crack->setScale(0.5f);
    map->addChild(crack, kOverAllDepth);
    // The crack grows to full size in a quarter of a second, fades and removes itself, so the
    // bullet keeps no pointer to it and may be reused meanwhile.
    crack->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.25f, 1.f), engine::FadeOut::create(2.5f), engine::RemoveSelf::create()}));
}

// Starts the animation only; no rule reads its outcome. fire() must come first, as the flight
// time, the arc height and the gust's steps are taken from it.
void Bullet::playEffect(int, DPoint from, DPoint to) {
    const engine::Vec2 start = toVec(from);
    for (engine::Node* node : {sprite, static_cast<engine::Node*>(frameEffect), static_cast<engine::Node*>(particles)})
        if (node) {
            node->setPosition(start);
            node->setVisible(true);
        }
    // These draws only place the picture.
    shownX = to.x + Utility::randomBetween(-kImpactJitter, kImpactJitter + 1);
    shownY = to.y + Utility::randomBetween(-kImpactJitter, kImpactJitter + 1);
    const engine::Vec2 end(static_cast<float>(shownX), static_cast<float>(shownY));
    // The pictures point towards greater y when unturned: for a flight that way atan2 gives -90
    // degrees, and -90 + 90 is 0. A flight towards greater x gives -90 - 180 = -270, the same as
    // 90.
    const float angle = static_cast<float>(-90 - std::atan2(from.y - shownY, from.x - shownX) * 180 / kPi);
    if (sprite) sprite->setRotation(angle);
    if (frameEffect) frameEffect->setRotation(angle);

    // A faster battle shortens the animation to match: 1.5 seconds at speed 2 become 0.75. The
    // lower bound of 1 rules out a division by zero.
    const float time = static_cast<float>(flightTime / std::max(1, MapMgr::speed));
    const float scale = static_cast<float>(MapMgr::scale);
    const float midX = (start.x + end.x) / 2;
    auto curve = [&](float controlY) {
        // Both control points are the same, halfway along x, so the arc is symmetric in time. The
        // curve does not reach controlY: with start and end at 0 and a control height of 300 it
        // peaks at 225.
        return engine::BezierTo::create(time, engine::BezierConfig{end, {midX, controlY}, {midX, controlY}});
    };
    auto straight = [&] { return engine::MoveTo::create(time, end); };
    switch (bulletKind) {
    case 0:
        if (sprite) sprite->runAction(curve((start.y + end.y) / 2 + 30 * scale));
        break;
    case 3: {
        const float high = start.y + static_cast<float>(arcHeight);
        if (frameEffect) frameEffect->runAction(curve(high));
        if (particles) particles->runAction(curve(high));
        break;
    }
    case KIND_BABY_FIRE: {
        const float high = start.y + static_cast<float>(arcHeight);
        if (particles) {
            particles->runAction(
                engine::Sequence::create({curve(high), engine::DelayTime::create(0.1f), engine::RemoveSelf::create()}));
            // The trail now removes itself a moment after the flight. The flag tells
            // releaseDisplay() to leave it on the map, otherwise it would vanish at the instant of
            // landing.
            trailLeavesAlone = true;
        }
        if (sprite) sprite->runAction(engine::Sequence::create({curve(high), engine::DelayTime::create(0.2f)}));
        break;
    }
    case 6:
    case 7:
        if (frameEffect) frameEffect->runAction(straight());
        break;
    case 12:
        if (particles) {
            particles->runAction(
                engine::Sequence::create({straight(), engine::DelayTime::create(0.5f), engine::RemoveSelf::create()}));
            trailLeavesAlone = true;
        }
        break;
    case 14:
        if (sprite) sprite->runAction(straight());
        if (particles) {
            particles->runAction(engine::Sequence::create({straight(), engine::RemoveSelf::create()}));
            trailLeavesAlone = true;
        }
        break;
    case KIND_GUST:
        if (frameEffect) {
            // Where the steps end after all ticks, which is the full reach and usually lies beyond
            // the target.
            const engine::Vec2 far(static_cast<float>(from.x + attackInterval * stepX),
                                   static_cast<float>(from.y + attackInterval * stepY));
            frameEffect->runAction(engine::MoveTo::create(time, far));
            // The fade goes to the inner sprite when there is one, and to the effect node itself
            // otherwise. It fills the last 30 percent of the flight.
            engine::Node* picture = frameEffect->getSprite() ? static_cast<engine::Node*>(frameEffect->getSprite())
                                                             : static_cast<engine::Node*>(frameEffect);
            picture->runAction(engine::Sequence::create(
                {engine::DelayTime::create(time * 0.7f), engine::FadeTo::create(time * 0.3f, 50)}));
        }
        break;
    default:
        if (sprite) sprite->runAction(straight());
        break;
    }
}

void Bullet::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    // The pictures hang on the battle map, not on this node.
    if (sprite) sprite->setVisible(visible);
    if (frameEffect) frameEffect->setVisible(visible);
    if (particles) particles->setVisible(visible);
}

// Takes each picture off the map and gives back the bullet's own reference. The pointers are set
// to null, so setType(), destroy() and the destructor can all call this without releasing twice.
void Bullet::releaseDisplay() {
    if (sprite) {
        sprite->removeFromParentAndCleanup(true);
        sprite->release();
        sprite = nullptr;
    }
    if (frameEffect) {
        // A registered effect has to leave through its registry, which would otherwise keep it; an
        // unregistered one is ended directly. The bullet's own reference is released after both.
        if (GameEffect* registry = frameEffect->getRegistry())
            registry->removeEffect(frameEffect);
        else
            frameEffect->destroy();
        frameEffect->release();
        frameEffect = nullptr;
    }
    if (particles) {
        // A trail the flight animation removes is left to it.
        if (!trailLeavesAlone) particles->removeFromParentAndCleanup(true);
        particles->release();
        particles = nullptr;
    }
    // Cleared for the next flight, whose trail may not remove itself.
    trailLeavesAlone = false;
}

void Bullet::destroy() {
    BattleObject::destroy();
    releaseDisplay();
    owner = nullptr;
    // The flag is dropped on the first call, so a second destroy() cannot put the same bullet into
    // the pool twice and have it handed to two shooters.
    if (outOfPool) {
        outOfPool = false;
        pool.push_back(this);
    }
}
