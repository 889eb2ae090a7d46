/*
 * Drives a walking or flying unit through a battle as a small state machine: it waits, walks to a
 * target, attacks, and searches again when the target is lost. loop() runs once per tick and
 * leaves target search and damage to the base class, while the moving member holds position and
 * path and the avatar shows them. Ranged kinds create a bullet when an attack begins and show it
 * later; melee kinds count ticks through reachesHitTick() after the cycle. setInfo() has to come
 * before create(), which reads the code and changes the loaded stats in place.
 */
#include "Game/BattleObjects/TroopObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <cstdio>

namespace {

BattleMgr* battle() { return BattleMgr::getInstance(); }

constexpr const char* kAllyBar = "Content/ally_heal_bar.png";
constexpr const char* kEnemyBar = "Content/enemies_heal_bar.png";
constexpr const char* kBarBack = "Content/bg_heal_bar.png";
constexpr const char* kHeroBar = "Content/black_hp_bar.png";
constexpr const char* kHeroBarBack = "Content/black_hp_bg.png";
constexpr const char* kHeroCrown = "Content/black_crown.png";
constexpr const char* kBigShadow = "big_shadow_troop.png";
constexpr const char* kSmallShadow = "small_shadow_troop.png";
constexpr const char* kGhost = "ghost.png";
constexpr const char* kTombstone = "rip_elixir.png";
constexpr const char* kDarkTombstone = "rip_darkElixir.png";
// The item that buffs by other means than the units' stats.
constexpr const char* kNotAStatItem = "ITB_2";
constexpr const char* kSuperDamageBuff = "SPE_12";
// Also used on the map itself, where it keeps the ghost and the thrown body above the tombstones.
constexpr int kHealthBarZOrder = 100000;
constexpr int kTombstoneZOrder = 1;
constexpr int kEffectZOrder = 6;
constexpr float kGhostRise = 60;
constexpr uint8_t kGhostOpacity = 100;
constexpr float kThrowDistance = 400;
constexpr float kThrowScale = 1.6f;
constexpr float kThrowTurn = 180;

bool hasBigFigure(const std::string& code) {
    return code == "ARM_4" || BattleObject::inRange(code, "ARM_", 10, 15) || code == "DAR_4";
}

// Battle cells are finer than city cells, so both ends are converted first. Without a city map the
// answer is 1, still a valid facing in 1..8.
int cityDirection(int fromBattleCell, int toBattleCell) {
    const int from = MapMgr::convertBattleCellToCityCell(fromBattleCell);
    const int to = MapMgr::convertBattleCellToCityCell(toBattleCell);
    if (CityMap* city = MapMgr::getInstance()->getCityMap()) return city->getDirToCell(from, to);
    return 1;
}

// May return null after logging the name, so callers test the result before they place the sprite.
engine::Sprite* picture(const std::string& name) {
    engine::Sprite* s = engine::Sprite::create(name);
    if (!s) engine::log("TroopObject: no picture %s", name.c_str());
    return s;
}

// A figure the pack lacks stands as a box about a tile wide on its feet, larger for the big ones.
StandIn figureStandIn(const std::string& code) {
    const BattleMap* map = BattleMap::current();
    if (!map) return StandIn();
    const float grow = hasBigFigure(code) ? 1.6f : 1.f;
    return StandIn::upright(static_cast<float>(map->getHalfWidth()) * grow,
                            static_cast<float>(2 * map->getHalfHeight()) * grow);
}

// p percent of value, the integer part.
int percentOf(int value, int p) { return clampToInt(static_cast<double>(value) * p / 100); }

} // namespace

// Other units test this kind on their target to tell one that can walk away from one that stands
// still.
TroopObject::TroopObject() { kind = KIND_UNIT; }

TroopObject::~TroopObject() = default;

// Meant for the constructor of a kind. A hitTick of 0 is never matched, because reachesHitTick()
// raises its count to 1 before it compares.
void TroopObject::setFamily(const Family& row) {
    layer = row.layer;
    targetLayers = row.targetLayers;
    favouriteKind = row.favouriteKind;
    attackStyle = row.attackStyle;
    hitTick = row.hitTick;
    bulletType = row.bulletType;
    pathMode = row.pathMode;
}

// The level also becomes the bullet's level in createBullet() and the number on a hero's crown.
// Bonuses change the loaded stats in place, so they have to be applied after this call.
void TroopObject::setInfo(const std::string& code, int newLevel) {
    displayCode = code;
    typeCode = code;
    level = newLevel;
    stats.setTroopInfo(JsonMgr::getInstance()->getTroopInfo(code, newLevel));
}

// Both sides get a figure, bar, shadow and speed bonus; the rest is for attackers. The bonuses
// multiply the current stats, so a repeated call would compound them.
void TroopObject::create(const std::string& name) {
    if (!avatar) {
        Avatar* figure = Avatar::create();
        if (!figure) return;
        // The unit holds its own reference, so the figure does not depend on being attached to a
        // parent.
        figure->retain();
        avatar = figure;
    }
    avatar->create(0, name.c_str(), true, true);
    avatar->setStandIn(figureStandIn(typeCode));
    // The first facing is a display draw.
    moving.direction = Utility::randomBetween(1, 8);
    avatar->setAction(Avatar::IDLE, moving.direction, Avatar::kForever, 0);
    moving.speedBonus = getBuffSpeed();
    createProgressBar();
    avatar->addShadow(hasBigFigure(typeCode) ? kBigShadow : kSmallShadow);
    // Defenders stop here, with their configured damage and hit points untouched.
    if (side != SIDE_ATTACKER) return;

    BattleMgr* mgr = battle();
    const float height = avatar->getContentSize().height;
    if (mgr->troopDamageBonus != 0) {
        // Damage 50 with a bonus of 20 becomes 50 + 50 * 20 / 100 = 60. A negative bonus lowers
        // the damage but shows no picture.
        stats.damage = clampToInt(stats.damage + stats.damage * mgr->troopDamageBonus / 100);
        if (mgr->troopDamageBonus > 0) addOtherEffect("DAMA_TROOP", 5, engine::Vec2(0, height / 4), kEffectZOrder);
    }
    const double superBuff = mgr->getSuperBuff(kSuperDamageBuff);
    // With a damage buff or any battle item the attack buff picture takes the place of the plain
    // damage one, so the two are not shown together.
    if (getBonusDamage() > 0 || !mgr->itemBuffs.empty()) {
        removeOtherEffect("DAMA_TROOP");
        // Level 1 of the spell is the fixed reference for the picture's scale, whatever level was
        // cast.
        const int total = JsonMgr::getInstance()->getDataSpell(kSuperDamageBuff, 1).totalDamage;
        showAttackBuff(this, attackBuffScale(superBuff, total), kEffectZOrder);
    }
    if (mgr->troopHpBonus != 0) {
        // Maximum and current hit points grow by the same percentage, so a full unit stays full:
        // 200 of 200 with a bonus of 10 becomes 220 of 220.
        stats.maxHitPoints = clampToInt(stats.maxHitPoints + stats.maxHitPoints * mgr->troopHpBonus / 100);
        stats.hitPoints = clampToInt(stats.hitPoints + stats.hitPoints * mgr->troopHpBonus / 100);
        if (mgr->troopHpBonus > 0) addOtherEffect("HP_TROOP", 12, engine::Vec2(), kEffectZOrder);
    }
    const double speedBuff = getBuffSpeed();
    if (speedBuff != 0) {
        // Both pictures sit at the same point and depth, so the speed one replaces the hit point
        // one. A negative speed buff removes the old picture and adds none.
        removeOtherEffect("HP_TROOP");
        if (speedBuff > 0) addOtherEffect("BuffSpeed", 12, engine::Vec2(), kEffectZOrder);
    }
}

void TroopObject::createProgressBar() {
    const bool hero = BattleObject::isHeroOrGod(typeCode);
    // Heroes and gods have the same bar on either side; for other units the side picks the colour.
    if (hero)
        createHealthBar(kHeroBar, kHeroBarBack);
    else
        createHealthBar(side == SIDE_ATTACKER ? kAllyBar : kEnemyBar, kBarBack);
    if (!healthBar || !avatar) return;
    const float scale = static_cast<float>(MapMgr::scale);
    const float height = avatar->getContentSize().height;
    // The bar is a child of the figure, so this is an offset from it. At scale 1 a figure 100 high
    // has its bar at 40 for the ARM_10 to ARM_15 range and at 25 otherwise.
    const float up = BattleObject::inRange(typeCode, "ARM_", 10, 15) ? height * 2 / 5 * scale : height * 0.25f * scale;
    healthBar->setPosition(engine::Vec2(0, up));
    if (hero) {
        if (engine::Sprite* crown = picture(kHeroCrown)) {
            const engine::Size size = crown->getContentSize();
            // The crown stands left of the bar: 20 wide at scale 1, it is placed at x = -35.
            crown->setPosition(engine::Vec2(-size.width - 15 * scale, 8 * scale));
            healthBar->addChild(crown);
            if (LabelBM* label = LabelBM::create(std::to_string(level), FONT_TYPE_4)) {
                label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                crown->addChild(label);
            }
        }
    }
    avatar->addChild(healthBar, kHealthBarZOrder);
}

void TroopObject::setPosition(double x, double y) {
    moving.x = x;
    moving.y = y;
    const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
    if (avatar) avatar->setPosition(at);
    updateEffectPos();
}

FramesEffect* TroopObject::showAttackBuff(BattleObject* object, float scale, int depth) {
    if (!object || !object->avatar) return nullptr;
    // At scale 1 a figure 120 high carries the picture at 120 / 4 + 30 = 60.
    const float height = object->avatar->getContentSize().height / 4 + 30 * static_cast<float>(MapMgr::scale);
    FramesEffect* e = object->addOtherEffect("NewAtkBuff", 5, engine::Vec2(0, height), depth);
    if (e) e->setScale(scale);
    return e;
}

float TroopObject::attackBuffScale(double superBuff, int totalDamage) {
    // A buff of 50 over a total of 100 gives 50 * 0.1 / 100 = 0.05, so a scale of 1.15. A total of
    // 0 skips the division and leaves 1.1.
    const double grow = totalDamage != 0 ? superBuff * 0.1 / totalDamage : 0;
    return static_cast<float>(grow + 1.1);
}

// Each percentage is taken from the stat as it stands, so items compound: damage 100 with two
// items of 10 percent goes to 110 and then 121. Zero or negative entries change nothing.
void TroopObject::addItemBuffAtk(const std::string& itemCode) {
    const DataItemBuffStruct buff = JsonMgr::getInstance()->getItemBuffData(itemCode);
    if (buff.buffDamage > 0) stats.damage += percentOf(stats.damage, buff.buffDamage);
    if (buff.buffHp > 0) {
        stats.maxHitPoints += percentOf(stats.maxHitPoints, buff.buffHp);
        stats.hitPoints += percentOf(stats.hitPoints, buff.buffHp);
    }
    // The gain is cut to a whole number: speed 25 with 10 percent gains 2.
    if (buff.buffMoveSpeed > 0) stats.speed += static_cast<int>(stats.speed * buff.buffMoveSpeed / 100);
    if (buff.buffAttkSpeed > 0) {
        // A faster attack still takes a tick.
        const int interval = clampToInt(stats.attackInterval / (buff.buffAttkSpeed / 100.0 + 1));
        stats.attackInterval = interval < 1 ? 1 : interval;
    }
}

// An item listed twice is applied twice. The stats are raised in place, so this belongs once after
// setInfo().
void TroopObject::checkItemBuff() {
    if (side != SIDE_ATTACKER) return;
    for (const std::string& item : battle()->itemBuffs)
        if (item != kNotAStatItem) addItemBuffAtk(item);
}

// ---- the tick -----------------------------------------------------------------------------------

void TroopObject::animate() {
    // loop() calls this ahead of its frozen check, so a frozen unit's avatar is still stepped
    // while a dead one's is not.
    if (state != STATE_DEAD && typeCode != kSelfAnimatedCode && avatar) avatar->loop();
}

// A false result also guarantees a target that is not null, which loop() and reachesHitTick() rely
// on when they use it without another test.
bool TroopObject::isTargetGone() const {
    if (!target || target->state == STATE_DEAD) return true;
    // A wall is attacked only for what stands behind it.
    if (target->kind == KIND_WALL && !isWallBreaker()) return !blockedTarget || blockedTarget->state == STATE_DEAD;
    return false;
}

// Left squared, so callers compare it with range * range and need no square root. Without a map
// the result is 0, which they read as within range.
double TroopObject::distance2ToCell(int cell) const {
    BattleMap* map = BattleMap::current();
    if (!map) return 0;
    const engine::Vec2 p = map->cellToPoint(cell);
    const double dx = p.x - moving.x, dy = p.y - moving.y;
    return dx * dx + dy * dy;
}

// Keeps the attack's direction and the figure's direction equal. With no target the last direction
// is reused.
void TroopObject::faceTarget() {
    if (target) direction = cityDirection(getCurrentCell(), target->getCurrentCell());
    moving.direction = direction;
}

void TroopObject::walkOneTick() {
    const int before = moving.direction;
    moving.updateLogic();
    setPosition(moving.x, moving.y);
    // The run action is set again when the path turned the unit or the figure still shows another
    // facing, not on every tick.
    if (avatar && (moving.direction != before || avatar->getDirection() != moving.direction))
        avatar->setAction(Avatar::RUN, moving.direction, Avatar::kForever, 0);
}

void TroopObject::countDownChase() {
    // Buildings and walls do not move, so a path to them stays good and needs no countdown.
    if (!target || target->kind != KIND_UNIT) return;
    // The search comes when the count falls below zero: from 20, the first 20 calls return and the
    // 21st searches. After that reset to 40 it takes 41 calls.
    if (--retargetCountdown >= 0) return;
    retargetCountdown = kRetargetAgainTicks;
    // Drops the end cell of the old path, which no longer fits where the target has walked.
    lastPathCell = -1;
    findTarget();
}

void TroopObject::loop() {
    // 1, 2, 3.
    animate();
    BattleObject::loop();
    // Tested after the base's step, so a state changed there counts in this tick. A subclass's
    // work after this method still runs when it returns early, which is why reachesHitTick() tests
    // the state again.
    if (frozen || state == STATE_DEAD) return;
    // 4.
    if (repulsedOn) {
        const double x = moving.x + repulsion[0], y = moving.y + repulsion[1];
        // A push that would cross any edge is dropped on both axes, so the unit stays where it was
        // instead of sliding along the border.
        const bool off = x <= 0 || y <= 0 || x >= MapMgr::width - 1 || y >= MapMgr::height - 1;
        if (!off) {
            moving.x = x;
            moving.y = y;
        }
        setPosition(moving.x, moving.y);
        // The unit no longer stands on its path, so it searches anew and does nothing else while
        // it is being pushed.
        refindTarget();
        return;
    }
    // 5.
    if (state == STATE_FIND_TARGET) {
        BattleData* data = battle()->getBattleData();
        const int index = data ? data->getIndexObject(objectId) : 0;
        // Spreads the searches of waiting units over the ticks: list index 23 has remainder 3 and
        // searches on ticks 3, 23, 43 and so on.
        if (tickMod(index, kWaitSlot) != tickMod(battle()->getTick(), kWaitSlot)) return;
        lastPathCell = -1;
        findTarget();
    } else if (state == STATE_IDLE) {
        // An idle unit searches at once, without waiting for its slot.
        lastPathCell = -1;
        findTarget();
    }
    // 6.
    if (isTargetGone()) {
        // Also catches a search just above that found nothing, so the steps below can use the
        // target freely.
        refindTarget();
        return;
    }
    // 7.
    if (state == STATE_MOVING) {
        walkOneTick();
        // The range is measured to the end of the path when there is one, otherwise to the
        // target's own cell.
        const int goal = lastPathCell >= 0 ? lastPathCell : target->getCurrentCell();
        if (distance2ToCell(goal) <= stats.range * stats.range) {
            faceTarget();
            // The first blow comes sooner than a full interval: with 30 the counter starts at 25,
            // five ticks raise it to 30 and the sixth begins the attack.
            attackCounter = stats.attackInterval - kFirstStrikeLead;
            attackInterval = stats.attackInterval;
            if (avatar) avatar->setAction(Avatar::IDLE, direction, Avatar::kForever, 0);
            state = STATE_ATTACKING;
            retargetCountdown = kRetargetTicks;
            // A new target: what was counted (or shot) at the last one does not carry over.
            attackTicks = 0;
            bulletPending = false;
            return;
        }
        countDownChase();
        if (typeCode == kJumperCode) checkNextWall();
        return;
    }
    // 8.
    if (state == STATE_ATTACKING) {
        // A target that has gone underground is given up even though it is alive.
        if (target->isBurrowed()) {
            refindTarget();
            return;
        }
        if (attackCounter < attackInterval)
            ++attackCounter;
        else
            beginAttackTarget();
        // The attack may have ended this unit or its target, so both are checked again before the
        // target is read.
        if (state != STATE_ATTACKING || isTargetGone()) return;
        // A troop that walked out of range is dropped; other kinds of target stay where they are
        // and need no such check.
        if (target->kind == KIND_UNIT && distance2ToCell(target->getCurrentCell()) > stats.range * stats.range) {
            refindTarget();
        }
    }
}

// Call it at most once per tick, because each call counts. The equality lets one attack land one
// blow: with a hit tick of 8 it is true on the eighth call, and later calls pass it until
// beginAttackTarget() resets the count.
bool TroopObject::reachesHitTick() {
    if (frozen || state != STATE_ATTACKING || isTargetGone()) return false;
    ++attackTicks;
    return attackTicks == hitTick;
}

void TroopObject::meleeHit() {
    // The check has already ruled out a missing or dead target, so none is repeated here.
    if (reachesHitTick()) target->onDealDamage(this, 0, -1);
}

DPoint TroopObject::pointByFacing(const engine::Vec2 (&table)[8]) const {
    // Facings 1..8 map to entries 0..7; a value outside is clamped to the nearest end rather than
    // read past the table.
    const engine::Vec2& at = table[std::clamp(moving.direction, 1, 8) - 1];
    return DPoint{moving.x + at.x * MapMgr::scale, moving.y + at.y * MapMgr::scale};
}

void TroopObject::beginAttackTarget() {
    if (!target) return;
    BattleObject::beginAttackTarget();
    moving.direction = direction;
    // Reset before the kind's own reachesHitTick() call in the same tick, which makes the start
    // tick count as 1.
    attackTicks = 0;
    if (attackStyle == ATTACK_RANGED) createBullet();
}

// ---- bullets --------------------------------------------------------------------------------

Bullet* TroopObject::fireAtTarget(int kind, int bulletLevel, int layers, int delay) {
    // The bullet comes from a pool, so what this shot needs is written here each time. The target
    // must not be null; createBullet() tests it beforehand.
    Bullet* shot = Bullet::getABullet();
    shot->setType(kind, bulletLevel);
    shot->stats.damage = stats.damage;
    // The shot lands later: it carries the boosts the shooter has when it fires.
    shot->damageMultiplier = damageMultiplier;
    shot->damageIncrease = damageIncrease;
    shot->splashRadius = stats.splashRadius;
    shot->side = side;
    shot->target = target;
    shot->targetLayers = layers;
    shot->fire(DPoint{moving.x, moving.y}, DPoint{target->moving.x, target->moving.y}, delay);
    shot->owner = this;
    // Kept without a reference of its own. The pool may hand the bullet out again, so showBullet()
    // checks the owner before using it.
    bullet = shot;
    if (BattleData* data = battle()->getBattleData()) data->addObj(shot);
    return shot;
}

void TroopObject::createBullet() {
    if (!target || state == STATE_DEAD || target->state == STATE_DEAD) return;
    // The hit tick is passed as the delay, which ties the shot's flight to the moment the figure
    // releases it.
    fireAtTarget(bulletType, level, targetLayers, hitTick);
    bulletPending = true;
}

void TroopObject::showBullet() {
    if (!bulletPending) return;
    // Cleared before the other tests, so a shot that is already gone is not tried again on later
    // ticks.
    bulletPending = false;
    attackTicks = 0;
    if (!bullet || bullet->getOwner() != this || bullet->state == STATE_DEAD) return;
    // When the target has been lost, the effect flies to the point stored in the bullet.
    const DPoint to = target ? DPoint{target->moving.x, target->moving.y} : DPoint{bullet->targetX, bullet->targetY};
    bullet->playEffect(moving.direction, getSourcePoint(), to);
}

// The default is the map's origin. A kind that shows shots can override it, for which
// pointByFacing() serves.
DPoint TroopObject::getSourcePoint() { return DPoint{0, 0}; }

// ---- walls on the way ------------------------------------------------------------------------

void TroopObject::checkNextWall() {
    const std::vector<int>& path = moving.path;
    if (path.empty()) return;
    const int next = path.front();
    // A cell index is row * kSide + column. The integer division rounds down to the first battle
    // cell of the city cell: with 3 cells per city cell, column 7 becomes 7 / 3 * 3 = 6.
    const int x = next % BattleMap::kSide / BattleMap::kCellsPerCityCell * BattleMap::kCellsPerCityCell;
    const int y = next / BattleMap::kSide / BattleMap::kCellsPerCityCell * BattleMap::kCellsPerCityCell;
    // The path's next cell often stays within one city cell for several ticks; remembering it
    // keeps the jump from starting again on each of them.
    if (x == lastWallCellX && y == lastWallCellY) return;
    lastWallCellX = x;
    lastWallCellY = y;
    if (typeCode != kJumperCode || !avatar) return;
    // A wall stands on a battle cell of its city cell, not always the first one.
    for (const BattleObject* o : BattleData::currentObjects()) {
        if (o->kind != KIND_WALL) continue;
        const int cell = o->getCurrentCell();
        const int wx = cell % BattleMap::kSide / BattleMap::kCellsPerCityCell * BattleMap::kCellsPerCityCell;
        const int wy = cell / BattleMap::kSide / BattleMap::kCellsPerCityCell * BattleMap::kCellsPerCityCell;
        if (wx == x && wy == y) {
            // Played with a count of 1 rather than kForever, as a single leap in the current
            // facing.
            avatar->setAction(Avatar::ATTACK02, moving.direction, 1, 0);
            return;
        }
    }
}

// ---- death ------------------------------------------------------------------------------------

engine::Vec2 TroopObject::tombstonePoint() const {
    BattleMap* map = BattleMap::current();
    if (!map) return engine::Vec2();
    const int cell = getCurrentCell();
    // Rounds to the city cell and steps one battle cell in. Units that fall anywhere in the same
    // city cell thus get exactly the same point, which lets playEffectDie() find an earlier stone
    // there.
    const int x = cell % BattleMap::kSide / BattleMap::kCellsPerCityCell * BattleMap::kCellsPerCityCell + 1;
    const int y = cell / BattleMap::kSide / BattleMap::kCellsPerCityCell * BattleMap::kCellsPerCityCell + 1;
    const engine::Vec2 centre = map->isoToPoint(x, y);
    return engine::Vec2(centre.x - 5, static_cast<float>(centre.y + 5 + map->getHalfHeight()));
}

void TroopObject::playEffectDie() {
    BattleMap* map = BattleMap::current();
    if (!map || !avatar) return;
    if (engine::Sprite* ghost = picture(kGhost)) {
        ghost->setPosition(avatar->getPosition());
        map->addChild(ghost, kHealthBarZOrder);
        // The rise and the fade run together for one second, then the static callback removes the
        // sprite, so the animation does not need the unit any more.
        ghost->runAction(
            engine::Sequence::create({engine::Spawn::create({engine::MoveBy::create(1.f, engine::Vec2(0, kGhostRise)),
                                                             engine::FadeTo::create(1.f, kGhostOpacity)}),
                                      engine::CallFuncN::create(&TroopObject::onFinishFly)}));
    }
    if (BattleObject::isHeroOrGod(typeCode)) return;
    BattleData* data = battle()->getBattleData();
    if (!data) return;
    const engine::Vec2 at = tombstonePoint();
    // One stone per point: further deaths in the same city cell show only their ghost.
    if (data->hasTombstoneAt(at.x, at.y)) return;
    engine::Sprite* stone = picture(Utility::getObjectType(typeCode) == "ARM" ? kTombstone : kDarkTombstone);
    if (!stone) return;
    stone->setPosition(at);
    stone->setScale(static_cast<float>(MapMgr::scale));
    map->addChild(stone, kTombstoneZOrder);
    // The extra reference accompanies the stone into the battle's tombstone list, beside the one
    // the map holds as its parent.
    stone->retain();
    data->addTombstone(stone, at.x, at.y);
}

// The action passes in the sprite that ran it, so one callback serves both the ghost and the
// thrown body.
void TroopObject::onFinishFly(engine::Node* node) {
    if (node) node->removeFromParent();
}

void TroopObject::death() {
    // A unit hit several times in one tick dies once, so the effects and the attacker's count are
    // not repeated.
    if (state == STATE_DEAD) return;
    BattleMap* map = BattleMap::current();
    if (killerCode == kThrowingTrap) {
        if (map && avatar) {
            char name[256];
            std::snprintf(name, sizeof name, "%s/dead/image0000.png", avatar->getAvatarName().c_str());
            if (engine::Sprite* body = picture(name)) {
                // The throw is display only: its draws never reach the battle.
                const engine::Vec2 from = avatar->getPosition();
                const int way = Utility::randomBetween(1, 5);
                const float scale = static_cast<float>(MapMgr::scale);
                const float sideways = static_cast<float>(Utility::randomBetween(-10, 10)) * scale;
                const float upwards = static_cast<float>(Utility::randomBetween(0, 10)) * scale;
                // Ways 1 and 4 throw to the left, the others to the right.
                const float dx = way == 1 || way == 4 ? -kThrowDistance : kThrowDistance;
                const engine::Vec2 to(from.x + dx + sideways, from.y - kThrowDistance + upwards);
                const float span = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
                // The control point is the middle of the throw raised by its length, which makes a
                // high arc. From (0, 0) to (400, -400) the length is about 566, so the control
                // point lies near (200, 366).
                const engine::Vec2 control((from.x + to.x) / 2, (from.y + to.y) / 2 + span);
                body->setPosition(from);
                body->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
                map->addChild(body, kHealthBarZOrder);
                body->runAction(engine::Sequence::create(
                    {engine::Spawn::create({engine::BezierTo::create(1.f, engine::BezierConfig{to, control, control}),
                                            engine::ScaleTo::create(1.f, kThrowScale),
                                            engine::RotateBy::create(1.f, kThrowTurn)}),
                     engine::CallFuncN::create(&TroopObject::onFinishFly)}));
            }
        }
    } else {
        playEffectDie();
    }
    // Read before the base's death, so the count below does not depend on what that leaves behind.
    // The effects above come first too, as they need the living unit's figure.
    const bool attacker = side == SIDE_ATTACKER;
    BattleObject::death();
    if (attacker) battle()->troopDie();
}
