/*
 * Holds the behaviour heroes share: guarding, the ability used once, the passive chance and bolts
 * on the map. Placement builds the wander ring, and guardLoop then uses it each tick until an
 * enemy troop comes near and guardMode is cleared. An ability runs in order: beginAbility fills
 * the record, raiseByAbility applies it and returns the duration, and markAbility takes that
 * duration. Choices are worked out from the battle tick, so the same tick and state give the same
 * result.
 */
#include "Game/BattleObjects/HeroObject.h"

#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {
BattleMgr* battle() { return BattleMgr::getInstance(); }
constexpr int kChancePercent = 100;
// The ring's points around the cell: for each i from -1 to 9, these offsets from (x, y).
constexpr int kRingFrom = -1;
constexpr int kRingTo = 9;
constexpr int kRingFar = 8;
const engine::Color3B kBoltColour(0, 50, 255);
} // namespace

void HeroObject::setInfo(const std::string& code, int newLevel) {
    TroopObject::setInfo(code, newLevel);
    // The attacker's heroes fight from the start.
    if (side == SIDE_ATTACKER) guardMode = false;
}

void HeroObject::setResponeCell(int cell) {
    TroopObject::setResponeCell(cell);
    // Emptied first, so placing the hero again does not pile a second ring onto the old one. A
    // negative cell leaves it empty, which randomCell reports with its marker point.
    wanderRing.clear();
    if (cell < 0) return;
    // A cell number is x + y * kSide, so the remainder is x and the quotient is y.
    const float x = static_cast<float>(cell % BattleMap::kSide), y = static_cast<float>(cell / BattleMap::kSide);
    // Eleven steps of eight points make 88, lining both sides of each edge of an 8 by 8 square.
    // The points where two edges meet are entered twice and so come up twice as often.
    for (int step = kRingFrom; step <= kRingTo; ++step) {
        const float i = static_cast<float>(step);
        const float far = kRingFar;
        for (const engine::Vec2& p :
             {engine::Vec2(x - 1, y + i), engine::Vec2(x, y + i), engine::Vec2(x + far, y + i),
              engine::Vec2(x + far + 1, y + i), engine::Vec2(x + i, y - 1), engine::Vec2(x + i, y),
              engine::Vec2(x + i, y + far), engine::Vec2(x + i, y + far + 1)})
            wanderRing.push_back(p);
    }
}

engine::Vec2 HeroObject::randomCell() const {
    if (wanderRing.empty()) return engine::Vec2(kNoRingX, kNoRingY);
    // With 88 points, tick 100 picks index 12: the fifth point of the second step, (x, y - 1).
    return wanderRing[static_cast<size_t>(tickMod(battle()->getTick(), static_cast<int>(wanderRing.size())))];
}

void HeroObject::autoRunAway() {
    const engine::Vec2 p = randomCell();
    if (p.x == kNoRingX && p.y == kNoRingY) return;
    BattleMap* map = BattleMap::current();
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    // A ring point off the grid gives no walk.
    if (!map || !map->isInGrid(x, y)) return;
    const std::vector<int> path = map->pathTo(getCurrentCell(), x + y * BattleMap::kSide, pathMode, false, false, false,
                                              1);
    // With no path the hero stays where it is, and the next try waits for the wander countdown.
    if (path.empty()) return;
    moving.moveTo(path, stats.speed);
    if (avatar) avatar->setAction(Avatar::RUN, moving.direction, Avatar::kForever, 0);
}

// Spreads the area searches over 20 ticks, so that heroes with different indexes need not search
// on the same one. Index 45 matches ticks 5, 25, 45 and so on; without battle data the index
// counts as 0.
bool HeroObject::onGuardSlot() const {
    BattleData* data = battle()->getBattleData();
    const int index = data ? data->getIndexObject(objectId) : 0;
    return tickMod(index, kGuardSlot) == tickMod(battle()->getTick(), kGuardSlot);
}

// True tells the caller to skip its normal loop for this tick. That includes the tick on which
// guard mode ends, so normal fighting starts on the next one.
bool HeroObject::guardLoop() {
    if (!guardMode) return false;
    // The timed effects still run out on a guarding hero.
    BattleObject::loop();
    if (frozen || state == STATE_DEAD) return true;
    // 1.
    animate();
    MapMgr* maps = MapMgr::getInstance();
    if (moving.moving) {
        walkOneTick();
        direction = moving.direction;
    } else {
        // 2.
        if (avatar && avatar->getAction() != Avatar::IDLE) {
            avatar->setAction(Avatar::IDLE, moving.direction, Avatar::kForever, 0);
            avatar->updatefrs(1.0);
        }
        if (alerted) {
            // The old value is tested. The countdown starts at 0, so the first walk begins at
            // once; after a reset to 45 the next try comes on the 45th standing tick. Ticks spent
            // walking are not counted.
            const int before = wanderCountdown--;
            if (before < 2) {
                wanderCountdown = kWanderTicks;
                autoRunAway();
            }
        } else if (onGuardSlot() &&
                   !maps->getObjectInAreaByType(this, BattleObject::getPosition(), 0, KIND_UNIT, false).empty()) {
            // Stays set once an enemy is found, so the search is not repeated and the wandering
            // goes on until guard mode ends.
            alerted = true;
        }
    }
    // 3.
    if (onGuardSlot()) {
        // At map scale 1 this is 13 * 38 * 1.333, about 658.5 pixels.
        const double radius = kEngageCells * kCellPixels * MapMgr::scale * kEllipseStretch;
        if (!maps->getObjectInAreaByType(this, BattleObject::getPosition(), radius, KIND_UNIT, false).empty()) {
            guardMode = false;
            setAction(STATE_IDLE, moving.direction, Avatar::kForever, 0);
        }
    }
    return true;
}

int HeroObject::skillLevel() const { return JsonMgr::getInstance()->getKingQueenInfo(typeCode, level).skillLevel; }

HeroSkillStruct HeroObject::readAbility() const {
    HeroSkillStruct r = JsonMgr::getInstance()->getHeroActiveSkill(typeCode, skillLevel());
    // A negative time would never end the raise; a negative recovery would wound.
    if (r.abilityTime < 0 || r.healthRecovery < 0) {
        engine::log("ability of %s: negative abilityTime %g or healthRecovery %d taken as 0", typeCode.c_str(),
                    static_cast<double>(r.abilityTime), r.healthRecovery);
        r.abilityTime = std::max(0.f, r.abilityTime);
        r.healthRecovery = std::max(0, r.healthRecovery);
    }
    return r;
}

double HeroObject::abilitySpeed(int speedIncrease) {
    // Multiplying by 10 before the integer conversion and dividing after it keeps one decimal. At
    // map scale 1 a speedIncrease of 5 gives 28.5.
    return clampToInt(speedIncrease * 0.125 * kCellPixels * 1.2 * 10 * MapMgr::scale) / 10.0;
}

// With percentSkill at 25, ticks whose remainder by 100 is 0 to 24 succeed. Heroes asking on the
// same tick share that remainder.
bool HeroObject::randomSkill() const { return tickMod(battle()->getTick(), kChancePercent) < stats.percentSkill; }

void HeroObject::attachCodeEffect() { addOtherEffect(typeCode, kCodeEffectFrames, engine::Vec2(0, kEffectRaise), 0); }

// Marks the ability as used before the record is read, so a second call returns false and leaves
// the stored record alone.
bool HeroObject::beginAbility() {
    if (skillUsed || state == STATE_DEAD) return false;
    skillUsed = true;
    ability = readAbility();
    return true;
}

// Reads the stored record, so beginAbility must have succeeded first. The heal and the summons
// happen even when the duration is 0; an abilityTime of 10 gives 300 ticks of raised damage and
// speed.
int HeroObject::raiseByAbility(const char* summon) {
    // The heal is always shown.
    onHeal(ability.healthRecovery, false);
    summonCode = summon;
    if (ability.summonedUnits > 0) summonsLeft += ability.summonedUnits;
    const int d = clampToInt(static_cast<double>(ability.abilityTime) * kTicksPerSecond);
    // No time, no raise: one of 0 ticks would never run out.
    if (d <= 0) return 0;
    onSetDamageIncrease(ability.damageIncrease, d);
    onSetSpeedBoost(abilitySpeed(ability.speedIncrease), d);
    return d;
}

void HeroObject::markAbility(int duration) {
    skillCountdown = duration;
    attachCodeEffect();
}

DPoint HeroObject::pointByDirection(const engine::Vec2 (&table)[8]) const {
    // Clamped because direction 1 maps to table index 0; a value outside 1 to 8 would read past
    // the array.
    const int d = std::clamp(moving.direction, 1, 8);
    return DPoint{moving.x + table[d - 1].x * MapMgr::scale, moving.y + table[d - 1].y * MapMgr::scale};
}

Lightning* HeroObject::boltOnMap(const engine::Vec2& from, const engine::Vec2& to, int depth) {
    BattleMap* map = BattleMap::current();
    if (!map) return nullptr;
    Lightning* l = Lightning::lightningWithStrikePoint(from, to, kBoltColour);
    if (!l) return nullptr;
    map->addChild(l, depth);
    // A reference of the caller's own, beside the map's, so the pointer stays valid if the map
    // lets the bolt go. dropBolt gives it back.
    l->retain();
    return l;
}

void HeroObject::dropBolt(Lightning*& bolt) {
    if (!bolt) return;
    bolt->removeFromParentAndCleanup(true);
    bolt->release();
    // Cleared through the reference, so a second drop of the same pointer does nothing.
    bolt = nullptr;
}
