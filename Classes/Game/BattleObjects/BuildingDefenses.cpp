/*
 * Runs the cycle of a defence from its bonuses to its shots. setInfo settles the damage, hit
 * points and timers, and loop then works with them on each tick. beginAttackTarget makes the
 * projectile at once through createBullet and fireBullet, while the counter in loop calls
 * showBullet some ticks later to put its picture on the map. The two halves are tied by bullet,
 * shotPending and shotCounter, so a change to one has to keep the other in step.
 */
#include "Game/BattleObjects/BuildingDefenses.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/DefenseObject.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>

namespace {

constexpr int kUpgradingStatus = 1;
constexpr int kShadowZOrder = -1;
constexpr int kBonusEffectZOrder = 10;
// The archer tower and the hidden tesla carry their health bar this much higher (points).
constexpr double kHighBarRaise = 45;
// The action the cannon turns with when idle; the other kinds turn with their idle one.
constexpr int kCannonTurnAction = 1;
// The projectile kind aimed a quarter of the target's height higher.
constexpr int kRaisedBulletKind = 6;

bool isOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (CStringUtils::equals(code, c)) return true;
    return false;
}

// The idle turn: the facings run 5, 6, 7, 8, 4, 3, 2 and back to 5.
int nextIdleFacing(int facing) {
    if (facing >= 5 && facing <= 7) return facing + 1;
    if (facing == 8) return 4;
    if (facing == 3 || facing == 4) return facing - 1;
    // Facing 2 ends the round here, and a facing outside the round, such as 1, joins it at 5.
    return 5;
}

} // namespace

// Runs after the base constructor, which has set KIND_BUILDING, and so replaces that kind.
BuildingDefenses::BuildingDefenses() { kind = KIND_DEFENCE; }

BuildingDefenses::~BuildingDefenses() = default;

bool BuildingDefenses::drawsOwnShadow(const std::string& code) { return DefenseObject::drawsOwnShadow(code); }

DPoint BuildingDefenses::cellPoint(const BattleObject& object) {
    const engine::Vec2 p = object.getCellPoint();
    return DPoint{p.x, p.y};
}

// Replaces the base's version without calling it, so neither hit points nor the building bonus are
// set here; setInfo deals with the health. A missing footprint is logged and nothing else: loops
// over the cells then cover none.
void BuildingDefenses::loadConfigData() {
    defenceRecord = JsonMgr::getInstance()->getDataDefense(typeCode, level);
    width = defenceRecord.width;
    height = defenceRecord.height;
    if (width <= 0 || height <= 0)
        engine::log("BuildingDefenses: no footprint for \"%s\" level %d", typeCode.c_str(), level);
}

void BuildingDefenses::setInfo(const std::string& code, int newLevel) {
    defenceRecord = JsonMgr::getInstance()->getDataDefense(code, newLevel);
    stats.setDefensesInfo(defenceRecord);
    stats.typeCode = code;
    stats.level = newLevel;
    // A delay that the kind has already set is kept; 0 stands for "not set".
    if (shotDelay == 0) shotDelay = kDefaultShotDelay;
    // A display draw: only when the idle turn shows.
    idleTimer = kIdleTicks + Utility::randomBetween(-kIdleStartSpread, kIdleStartSpread + 1);

    const BattleMgr* battle = BattleMgr::getInstance();
    const float height = avatarHeight();
    // The bonus is a percentage: 20 on a damage of 50 gives 60, while -150 gives -25, which is
    // raised to 0.
    if (const double bonus = battle->defenceDamageBonus; bonus != 0) {
        // A cut beyond the whole damage leaves none: a negative one would heal the target.
        stats.damage = std::max(0, clampToInt(stats.damage + bonus / 100 * stats.damage));
        if (bonus > 0) {
            const bool low = isOneOf(code, {"DEF_1", "DEF_3", "DEF_5", "DEF_11"});
            addOtherEffect("DAMA_DEF", kBonusEffectFrames, engine::Vec2(0, low ? height / 4 : height / 2),
                           kBonusEffectZOrder);
        }
    }
    // A bonus of 10 turns 1000 hit points into 1100, and -100 turns them into 0, raised to 1. A
    // record with no hit points stays without. The current hit points are refilled to the new
    // maximum, so this has to come before the first damage.
    if (const double bonus = battle->defenceHpBonus; bonus != 0) {
        // A cut beyond the whole leaves one hit point: a building standing with none would
        // neither fall nor count.
        const int cut = clampToInt(stats.maxHitPoints + bonus / 100 * stats.maxHitPoints);
        stats.maxHitPoints = stats.maxHitPoints > 0 ? std::max(1, cut) : cut;
        stats.hitPoints = stats.maxHitPoints;
        if (bonus > 0) addOtherEffect("HP_DEF", kBonusEffectFrames, engine::Vec2(0, height / 2), kBonusEffectZOrder);
    }
}

void BuildingDefenses::addToBattle() {
    BuildingObject::addToBattle();
    // The base has to run first: it creates the bar and measures groundSize, and its own bar
    // position is replaced here.
    if (healthBar && isOneOf(typeCode, {"DEF_2", "DEF_8"})) {
        const engine::Vec2 plate = platePoint();
        healthBar->setPosition(
            engine::Vec2(plate.x, static_cast<float>(plate.y + groundSize.height / 2 + kHighBarRaise * MapMgr::scale)));
    }
}

void BuildingDefenses::addAvatarRender() {
    // The base's addToBattle calls this in place of its own naming. 5 is the facing from which the
    // idle round starts.
    makeFigure(Utility::getContentName(typeCode, level), true, true, Avatar::IDLE, 5);
}

void BuildingDefenses::addShadow() {
    if (!DefenseObject::drawsOwnShadow(typeCode)) {
        BuildingObject::addShadow();
        return;
    }
    // The shadow is a child of the avatar, not of the ground plate as in the base, so without an
    // avatar there is nothing to hang it on.
    if (!avatar) return;
    int dx = 0, dy = 0;
    DefenseObject::shadowOffsetOf(typeCode, level, dx, dy);
    const engine::Vec2 offset(static_cast<float>(dx * MapMgr::scale), static_cast<float>(dy * MapMgr::scale));
    engine::Sprite* shade = picture(Utility::getContentShadow(typeCode, level), "BuildingDefenses");
    if (!shade) return;
    const engine::Size s = shade->getContentSize();
    const engine::Size a = avatar->getContentSize();
    shade->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    // With a 40 by 30 shadow, a 100 by 80 avatar and an offset of (10, 20), x is 20 + 50 - 10 = 60
    // and y is |15 - 20| + 40 = 45. Because of the absolute value, y does not fall below half the
    // avatar's height.
    shade->setPosition(
        engine::Vec2(s.width / 2 + a.width / 2 - offset.x, std::abs(s.height / 2 - offset.y) + a.height / 2));
    shade->setVertexZ(-1);
    avatar->addChild(shade, kShadowZOrder);
}

void BuildingDefenses::beginAttackTarget() {
    if (!target) return;
    BattleObject::beginAttackTarget();
    state = STATE_ATTACKING;
    // Zeroed for each attack, so that loop measures the shot delay from this start.
    shotCounter = 0;
    createBullet();
}

void BuildingDefenses::createBullet() {
    // Checked again because createBullet can be called apart from beginAttackTarget, and the
    // base's attack start has run in between when it is not.
    if (!target || state == STATE_DEAD || target->state == STATE_DEAD) return;
    fireBullet(stats.splashRadius);
}

void BuildingDefenses::fireBullet(double splashRadius) {
    BattleData* list = BattleMgr::getInstance()->getBattleData();
    if (!list || !target) return;
    shotPending = true;
    bullet = Bullet::getABullet();
    bullet->setType(bulletType, level);
    // The damage is copied at the shot, so a later change to the defence's stats leaves a
    // projectile in flight as it is.
    bullet->stats.damage = stats.damage;
    bullet->target = target;
    bullet->attackStyle = attackStyle;
    bullet->targetLayers = targetLayers;
    bullet->side = side;
    bullet->splashRadius = splashRadius;
    bullet->stats.typeCode = typeCode;
    bullet->fire(logicPoint(), DPoint{target->moving.x, target->moving.y}, shotDelay);
    // showBullet compares this owner with itself to tell whether the projectile still belongs to
    // this shot.
    bullet->owner = this;
    list->addObj(bullet);
}

void BuildingDefenses::showBullet() {
    // The reset of shotCounter below lets it reach shotDelay a second time within a long attack
    // interval. With a delay of 3 it matches again three ticks later, finds no pending shot here
    // and then counts on past the delay.
    if (!shotPending) return;
    shotPending = false;
    shotCounter = 0;
    // The shot may have landed and its projectile gone to another shooter meanwhile.
    if (!target || !bullet || bullet->owner != this || !target->avatar) return;
    BattleMap* map = BattleMap::current();
    if (!map) return;
    bool shown = false;
    // A projectile may bring one of these nodes or several. One that already has a parent stays
    // where it is, and with none at all there is no flight to play.
    for (engine::Node* node : {bullet->sprite, static_cast<engine::Node*>(bullet->frameEffect),
                               static_cast<engine::Node*>(bullet->particles)})
        if (node) {
            shown = true;
            if (!node->getParent()) map->addChild(node, kOverAllDepth);
        }
    if (!shown) return;
    // An effect that is already registered is skipped, so it does not get a second reference.
    if (FramesEffect* effect = bullet->frameEffect; effect && !effect->getRegistry()) {
        // The registry takes a reference of its own.
        effect->retain();
        GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
    }
    const engine::Vec2 from = getSourcePoint();
    // A local copy: the raise below changes the drawn flight and not the point that fireBullet
    // aimed at.
    DPoint to{target->moving.x, target->moving.y};
    if (bulletType == kRaisedBulletKind) to.y += target->avatar->getContentSize().height / 4;
    bullet->playEffect(direction, DPoint{from.x, from.y}, to);
}

// The map's origin, as a plain default. A kind that shows projectiles has to override this, or
// their pictures start at (0, 0).
engine::Vec2 BuildingDefenses::getSourcePoint() const { return engine::Vec2(); }

void BuildingDefenses::showIdle() {
    if (isOneOf(typeCode, {"DEF_8", "DEF_9", "DEF_10", "DEF_11"})) return;
    // loop calls this when the defence is not attacking, so the countdown pauses during an attack
    // and goes on from the same value afterwards.
    if (--idleTimer > 0) return;
    direction = nextIdleFacing(direction);
    if (avatar) avatar->setAction(typeCode == "DEF_1" ? kCannonTurnAction : Avatar::IDLE, direction, 1, 0);
    idleTimer = kIdleTicks + Utility::randomBetween(-kIdleTurnSpread, kIdleTurnSpread + 1);
}

void BuildingDefenses::loop() {
    // Upgrading: it stands and can fall, nothing more.
    if (status == kUpgradingStatus) return;
    BuildingObject::loop();
    // Tested after the base's loop, so a frozen defence still runs that, while its attack, shot
    // and idle counters stand still.
    if (frozen) return;
    if (target && state == STATE_ATTACKING) {
        // With an interval of 10 and a counter at 0, ten calls count up and the eleventh decides
        // what to do with the target.
        if (attackCounter < attackInterval) {
            ++attackCounter;
        } else if (target->state == STATE_DEAD || target->isBurrowed()) {
            // The idle action is set before the search, so it cannot overwrite an attack that the
            // search starts.
            setAction(STATE_IDLE, direction, Avatar::kForever, 0);
            findTarget();
        } else {
            // Kept by the plain distance, without the vertical weight of the search.
            const DPoint at = cellPoint(*target);
            const double dx = at.x - moving.x, dy = at.y - moving.y;
            const double d2 = dx * dx + dy * dy;
            // Squares are compared, which saves the root. With a range of 100 and a minimum of 30,
            // a target at 20 gives 400 < 900 and is dropped, while one at exactly 30 or 100 is
            // kept.
            if (d2 > stats.range * stats.range || (stats.minRange > 0 && d2 < stats.minRange * stats.minRange))
                findTarget();
            else
                beginAttackTarget();
        }
    } else {
        showIdle();
        // Defences whose ids fall into different slots search on different ticks, which spreads
        // the cost of searching.
        if (tickMod(BattleMgr::getInstance()->getTick(), kSearchSlot) == tickMod(objectId, kSearchSlot)) findTarget();
    }
    // An attack begun earlier in this same call already counts as 1 here: with a delay of 3 its
    // picture comes two calls later.
    if (target && state == STATE_ATTACKING && ++shotCounter == shotDelay) showBullet();
}

engine::Vec2 BuildingDefenses::plateOrigin() const {
    // Falls back in two steps: from the plate to the avatar, and from there to the point worked
    // out from the grid.
    if (groundSprite) return groundSprite->getPosition();
    return avatarOrigin();
}

engine::Vec2 BuildingDefenses::avatarOrigin() const { return avatar ? avatar->getPosition() : platePoint(); }

// Without an avatar the height is 0, so offsets taken from it vanish instead of failing.
float BuildingDefenses::avatarHeight() const { return avatar ? avatar->getContentSize().height : 0.f; }

void BuildingDefenses::playMuzzleFlash(const engine::Vec2& at) const {
    BattleMap* map = BattleMap::current();
    if (!map) return;
    FramesEffect* flash = FramesEffect::playOnce(map, "cannon_fire", kFlashFrames, at,
                                                 GameDataMgr::getInstance()->getGameEffect());
    if (!flash) return;
    // Each facing is 45 degrees on from the one before: facing 1 gives 0, 5 gives 180 and 8 gives
    // 315.
    flash->setRotation(static_cast<float>(direction * 45 - 45));
    flash->setZOrder(kOverAllDepth);
}
