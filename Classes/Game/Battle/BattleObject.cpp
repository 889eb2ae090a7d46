/*
 * Picks targets, plans ways, takes damage and healing, and runs the timed effects of one object in
 * a battle. A search leaves its result in target and then either starts the attack (defences) or
 * hands a path to moving (units). Damage that empties the hit points leads through death() to the
 * battle's object list, which takes the object over. Time is counted in calls of loop() and in
 * BattleMgr's tick; picks that change the outcome come from that tick, while random draws here
 * choose pictures only. The health bar, the avatar and the attached effects are held by counted
 * references that destroy() or the destructor gives back.
 */
#include "Game/Battle/BattleObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMeter.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/MapObject.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// A battle cell is numbered x + y * kSide, so cell % kSide is its column and cell / kSide its row
// wherever they appear below.
constexpr int kSide = BattleMap::kSide;
constexpr int kCityStep = BattleMap::kCellsPerCityCell;
// Ticks added to a jump that would end on a wall.
constexpr int kJumpOverWall = 5;
// Depth of pictures drawn over every unit.
constexpr int kOverAllDepth = 100000;
// The size of a health bar whose picture the pack lacks.
constexpr float kStandInBarWidth = 48.f;
constexpr float kStandInBarHeight = 6.f;
// The additive blend of the stun flash and the heroes' effects.
const engine::BlendFunc kAdditiveBlend{1, 772};

// Per unit number ("ARM_n"): how far "NewAtkBuff" is raised and how much "BuffSpeed" grows.
constexpr double OFFSET[] = {0, -20, 0, 0, -20, 0, 40, 0, 0, 0, 0, 20, 0, 30, 30, 30};
constexpr double SCALE_HP[] = {1.0, 1.0, 1.0, 1.0, 1.3, 1.0, 1.0, 1.0, 1.0, 1.0, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3};
// Taken from OFFSET alone but also the bound for SCALE_HP, so both tables must keep the same
// length (16 entries, for numbers 0 to 15).
constexpr int kTableSize = static_cast<int>(sizeof OFFSET / sizeof OFFSET[0]);
constexpr float kHpDefScale = 1.4f;

BattleMgr* battle() { return BattleMgr::getInstance(); }
int curTick() { return battle()->getTick(); }

// The first battle cell of the city cell holding `cell`; -1 off the grid.
int cityAlignedCell(int cell) {
    if (cell < 0) return -1;
    // Integer division rounds column and row down to a multiple of kCityStep. If the step were 3,
    // column 7 and row 5 would become column 6 and row 3.
    return (cell % kSide) / kCityStep * kCityStep + (cell / kSide) / kCityStep * kCityStep * kSide;
}

// The wall standing on the city cell whose first battle cell is `cell`. A wall entered into the
// battle stands on its city cell's middle battle cell, not the first one: any cell of the city
// cell counts.
BattleObject* wallOnCell(int cell) {
    // An object off the grid aligns to -1 as well, so without this test a cell of -1 would match a
    // wall that stands nowhere.
    if (cell < 0) return nullptr;
    // Walks the whole object list, so callers on a hot path should rule a cell out by its map type
    // first, as firstWallOn() does.
    for (BattleObject* o : BattleData::currentObjects())
        if (o->kind == BattleObject::KIND_WALL && cityAlignedCell(o->getCurrentCell()) == cell) return o;
    return nullptr;
}

// The direction between the city cells of two battle cells.
int cityDirection(int fromBattleCell, int toBattleCell) {
    const int from = MapMgr::convertBattleCellToCityCell(fromBattleCell);
    const int to = MapMgr::convertBattleCellToCityCell(toBattleCell);
    if (CityMap* city = MapMgr::getInstance()->getCityMap()) return city->getDirToCell(from, to);
    // Without a city map the answer is still a direction within 1..8, the values that
    // findNearestTargetInRangeAndDir() accepts.
    return 1;
}

// A picture-only effect played once on a node, none on no node.
FramesEffect* playOnce(engine::Node* parent, const std::string& name, int frames, const engine::Vec2& point) {
    if (!parent) return nullptr;
    return FramesEffect::playOnce(parent, name, frames, point, GameDataMgr::getInstance()->getGameEffect());
}

} // namespace

BattleObject::BattleObject() = default;

BattleObject::~BattleObject() {
    removeOtherEffect("");
    // destroy() sets both pointers to null after giving their references back, so an object that
    // was destroyed first releases nothing twice here.
    if (healthBar) {
        healthBar->removeFromParentAndCleanup(true);
        healthBar->release();
    }
    if (avatar) avatar->release();
}

void BattleObject::freeObject() { delete this; }

// Reads the digits after the prefix: "ARM_12" with "ARM_" gives 12. A different prefix, nothing
// after it or any character that is no digit gives -1. The limit is tested before each further
// digit, so n stays near a million at most and cannot overflow.
int BattleObject::codeNumber(const std::string& code, const char* prefix) {
    const std::string p(prefix);
    if (code.size() <= p.size() || code.compare(0, p.size(), p) != 0) return -1;
    int n = 0;
    for (size_t i = p.size(); i < code.size(); ++i) {
        if (code[i] < '0' || code[i] > '9' || n > 100000) return -1;
        n = n * 10 + (code[i] - '0');
    }
    return n;
}

bool BattleObject::inRange(const std::string& code, const char* prefix, int from, int to) {
    const int n = codeNumber(code, prefix);
    // The lower bound must not be negative, or a code that does not fit (-1) would count as in
    // range.
    return n >= from && n <= to;
}

bool BattleObject::isHeroOrGod(const std::string& code) { return inRange(code, "ARM_", 11, 15); }

// ---- targets ------------------------------------------------------------------------------

bool BattleObject::checkCanAttack(const BattleObject* object, int favourite) const {
    if (!object || object->state == STATE_DEAD) return false;
    // A wall passes only for an object whose favourite kind is the wall. Other ground units still
    // come to attack walls, because planAroundWalls() sets one as target without asking here.
    if (object->kind == KIND_WALL) return favourite == KIND_WALL;
    return !object->isNeverTarget() && !object->isNotRebuiltCastle();
}

// Scores the candidates of the whole map by squared distance in cells and keeps the lowest. One
// that is 3 columns and 4 rows away scores 25; a favourite kind, or a wounded ally when friendly,
// has a bonus taken off, so it can win over a nearer one. On equal scores the earlier object in
// the list stays, which makes the list order part of the result.
BattleObject* BattleObject::findNearestTarget(bool friendly) {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    const int own = getCurrentCell();
    const double ox = own % kSide, oy = own / kSide;
    BattleObject* best = nullptr;
    double bestScore = kNoScore;
    for (BattleObject* o : BattleData::currentObjects()) {
        if (!checkCanAttack(o, favouriteKind)) continue;
        double bonus = 0;
        if (friendly) {
            if (o->side != side) continue;
            if (o->stats.hitPoints < o->stats.maxHitPoints) bonus = kWoundedBonus;
        } else if (o->side == side) {
            continue;
        }
        // Any value of targetLayers other than ground or air lets both layers through.
        if ((targetLayers == LAYER_GROUND || targetLayers == LAYER_AIR) && o->layer != targetLayers) continue;
        if (o->isBurrowed()) continue;
        const int cell = o->getCurrentCell();
        const double dx = cell % kSide - ox, dy = cell / kSide - oy;
        double score = dx * dx + dy * dy;
        if (favouriteKind > 0 && favouriteKind == o->kind) score -= BaseMap::BONUS_FAVORITE;
        if (friendly) score -= bonus;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    return best;
}

namespace {
// The defences' ring search; dir 0 takes every direction and leaves out burrowed miners.
BattleObject* nearestInRing(const BattleObject& self, int dir) {
    const engine::Vec2 from = self.getPosition();
    // Range and minimum range are squared once here so that the loop compares squared distances
    // and needs no roots. Both are measured in map points, not in cells as in findNearestTarget().
    const double range2 = self.stats.range * self.stats.range;
    const double min2 = self.stats.minRange * self.stats.minRange;
    BattleObject* best = nullptr;
    double bestScore = BattleObject::kNoScore;
    for (BattleObject* o : BattleData::currentObjects()) {
        if (o->side == self.side || !self.checkCanAttack(o, self.favouriteKind)) continue;
        if ((self.targetLayers == BattleObject::LAYER_GROUND || self.targetLayers == BattleObject::LAYER_AIR) &&
            o->layer != self.targetLayers)
            continue;
        if (dir == 0 && o->isBurrowed()) continue;
        // Measured to the point of the cell the candidate stands on, not to where it is on its way.
        const engine::Vec2 at = o->getCellPoint();
        const double dx = at.x - self.moving.x, dy = at.y - self.moving.y;
        // The weight on the vertical part changes how much height counts against width, so the
        // reach is not measured as a plain circle unless the weight is 1.
        double score = dy * dy * BattleObject::kVerticalWeight + dx * dx;
        // Both range tests come before the favourite bonus. The bonus therefore only orders
        // candidates already in the ring; taken off earlier, it would let in a favourite that
        // stands too far away. A score equal to either limit still counts as inside.
        if (score > range2) continue;
        if (self.stats.minRange > 0 && score < min2) continue;
        if (dir != 0 && !MapMgr::checkInDir(from, o->getPosition(), dir)) continue;
        if (self.favouriteKind >= 0 && self.favouriteKind == o->kind) score -= BaseMap::BONUS_FAVORITE;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    return best;
}
} // namespace

BattleObject* BattleObject::findNearesTargetInRange() {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    return nearestInRing(*this, 0);
}

BattleObject* BattleObject::findNearestTargetInRangeAndDir(int dir) {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    // Directions run 1..8; any other finds nothing, as the sector test says.
    if (dir < 1 || dir > 8) return nullptr;
    return nearestInRing(*this, dir);
}

// Finds the nearest enemy close by that the range map knows no way to, which is one that walls
// shut in. Without a range map, or with no such enemy, the result is null and
// wallBreakerFindTarget() falls back to the plain nearest target.
BattleObject* BattleObject::findNearestTargetTrapped() {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    RangeMap* range = MapMgr::getInstance()->getRangeMap();
    if (!range) return nullptr;
    const int own = getCurrentCell();
    const double ox = own % kSide, oy = own / kSide;
    BattleObject* best = nullptr;
    double bestScore = kNoScore;
    for (BattleObject* o : BattleData::currentObjects()) {
        if (o->side == side || !checkCanAttack(o, favouriteKind)) continue;
        if ((targetLayers == LAYER_GROUND || targetLayers == LAYER_AIR) && o->layer != targetLayers) continue;
        if (o->isBurrowed()) continue;
        const int cell = o->getCurrentCell();
        const double dx = cell % kSide - ox, dy = cell / kSide - oy;
        const double score = dx * dx + dy * dy;
        // The limit is compared with a squared distance: an enemy 3 columns and 4 rows away needs
        // a limit of at least 25. These comparisons come before the path length so that the range
        // map is asked only about candidates that would beat the best so far.
        if (score > BaseMap::RANGE_OF_WALLBREAKER || !(score < bestScore)) continue;
        if (range->getLengthPathTo(own, cell) > 0) continue;
        bestScore = score;
        best = o;
    }
    return best;
}

void BattleObject::defenseFindTarget() {
    // DEF_11 looks only into the sector it faces, and beginAttackTarget() turns direction towards
    // the target it takes, so one target decides where the next search looks. The other defences
    // search all round.
    target = typeCode == "DEF_11" ? findNearestTargetInRangeAndDir(direction) : findNearesTargetInRange();
    if (target) beginAttackTarget();
}

void BattleObject::findTarget() {
    // Cleared first, so an object of a kind or layer that none of the branches handles ends
    // without a target instead of keeping an old one.
    target = nullptr;
    if (kind == KIND_DEFENCE) {
        defenseFindTarget();
    } else if (kind == KIND_UNIT && layer == LAYER_GROUND) {
        if (attackStyle == ATTACK_MELEE) {
            if (isWallBreaker())
                wallBreakerFindTarget();
            else
                meleeFindTarget();
        } else {
            rangeFindTarget();
        }
    } else if (kind == KIND_UNIT && layer == LAYER_AIR) {
        airUnitFindTarget();
    }
    // Marks the first target found by this object, once. The test comes after planning, so the
    // mark may fall on a wall chosen in place of the real target, and a search that ended without
    // a target leaves the mark for a later one.
    if (target && target->avatar && firstTargetPending) {
        firstTargetPending = false;
        playOnce(target->avatar, "target", 5, engine::Vec2());
    }
}

// ---- paths --------------------------------------------------------------------------------

int BattleObject::getCellGoal(int from, BattleObject* toward, bool spread) {
    if (!toward) return from;
    const int cell = toward->getCurrentCell();
    const bool building = toward->kind == KIND_TOWN_HALL || toward->kind == KIND_BUILDING ||
                          toward->kind == KIND_DEFENCE || toward->kind == KIND_RESOURCE;
    BattleMap* map = BattleMap::current();
    // Units, walls and the remaining kinds are walked to directly. The four building kinds get a
    // goal from the cells around them instead, because their own cell lies inside the footprint.
    if (!building || !map) return cell;
    const auto* footprint = dynamic_cast<const BuildingObject*>(toward);
    const int width = footprint ? footprint->width : 0;
    // Integer arithmetic: a width of 3 gives 9 / 2 - 1 = 3, a width of 4 gives 12 / 2 - 1 = 5.
    const std::vector<int> around = map->getCellBoundInRange(from, cell, width * 3 / 2 - 1, spread);
    // The tick stands in for a random pick, so a replay picks the same cell.
    return around[static_cast<size_t>(tickMod(curTick(), static_cast<int>(around.size())))];
}

std::vector<int> BattleObject::getPath(BattleObject* toward, int range, int mode) {
    BattleMap* map = BattleMap::current();
    if (!toward || !map) return {};
    const int own = getCurrentCell();
    int goal = 0;
    bool firstHeuristic = true;
    // A negative mode asks for the object's own way, searched with its pathMode. A mode given
    // outright, as planAroundWalls() does with IS_WALL, is searched without the reachability
    // check.
    if (mode < 0) {
        if (pathMode < BaseMap::IS_WALL) {
            RangeMap* rangeMap = MapMgr::getInstance()->getRangeMap();
            // Asked before the search, so a target that cannot be reached costs no path finding
            // and comes back as an empty path, which planAroundWalls() reads as a reason to go
            // through a wall.
            if (!rangeMap || !rangeMap->canPathTo(own, toward->getCurrentCell(), range)) return {};
        }
        goal = getCellGoal(own, toward, false);
        mode = pathMode;
        firstHeuristic = isHealer();
    } else {
        // The tick decides between a spread goal at the target and the target's own cell, so units
        // that search on different ticks do not all press towards one point, and a replay gets the
        // same goals.
        goal = tickMod(curTick(), 3) == 0 ? getCellGoal(own, toward, true) : toward->getCurrentCell();
    }
    return map->pathTo(own, goal, mode, firstHeuristic, false, toward->kind == KIND_UNIT, pathMode);
}

namespace {
// The index of the first path cell whose city cell holds a wall, and that wall; -1 when none.
int firstWallOn(const std::vector<int>& path, BattleObject*& wall) {
    BattleMap* map = BattleMap::current();
    for (size_t i = 0; map && i < path.size(); ++i) {
        const int aligned = cityAlignedCell(path[i]);
        // The map type is a cheap test that spares the walk through the object list for most
        // cells. A cell typed as wall for which the list holds no wall is passed over and the
        // search goes on along the path.
        if (map->getCellType(aligned) != BaseMap::IS_WALL) continue;
        if ((wall = wallOnCell(aligned)) != nullptr) return static_cast<int>(i);
    }
    wall = nullptr;
    return -1;
}
std::vector<int> pathBefore(const std::vector<int>& path, int index) {
    // Keeps the cells in front of the wall. An index of 0 gives an empty path, with which
    // moveToPath() sets the moving state but starts no new way.
    return std::vector<int>(path.begin(), path.begin() + index);
}
} // namespace

namespace {
// How a ground unit treats a wall on its way: Ranged may shoot over it, Breaker waits if there is
// none to break, and Melee has neither exception.
enum class WallRule { Melee, Ranged, Breaker };

// The common part of the ground units' searches, once target holds the nearest one.
void planAroundWalls(BattleObject& self, WallRule rule) {
    std::vector<int> wallPath;
    // The way through walls is searched first because its length is needed twice: for the
    // reachability check inside the next getPath() and as the measure for the detour below.
    if (self.pathMode == 1) wallPath = self.getPath(self.target, 0, BaseMap::IS_WALL);
    const std::vector<int> path = self.getPath(self.target, static_cast<int>(wallPath.size()), -1);
    // Walking round is accepted while it costs at most BONUS_WALL cells more than going through.
    // If that bonus were 10, a way of 20 cells through a wall would allow a detour of up to 30,
    // and at 31 the wall would be attacked. A pathMode above 1 means the unit is jumping (see
    // onSetDeeplevelBoost()), so walls do not matter and the path is taken as it is.
    if (self.pathMode > 1 ||
        (!path.empty() && path.size() <= wallPath.size() + static_cast<size_t>(BaseMap::BONUS_WALL))) {
        self.moveToPath(path);
        return;
    }
    BattleObject* wall = nullptr;
    const int at = firstWallOn(wallPath, wall);
    if (at < 0) {
        if (rule == WallRule::Breaker) {
            // Nothing to break on the way: the breaker waits where it is.
            self.blockedTarget = self.target;
            self.target = nullptr;
            return;
        }
        // A wall-crossing way that crosses no wall is walkable as it is.
        self.moveToPath(wallPath);
        return;
    }
    if (rule == WallRule::Ranged) {
        BattleMap* map = BattleMap::current();
        // The last cell in front of the wall, or the unit's own cell when the wall stands on the
        // very first path cell. From there the distance to the end of the way is measured in map
        // points, the unit of range. wallPath cannot be empty here, since a wall was found on it.
        const int before = at > 0 ? wallPath[static_cast<size_t>(at) - 1] : self.getCurrentCell();
        const engine::Vec2 a = map->isoToPoint(before % kSide, before / kSide);
        const engine::Vec2 b = map->isoToPoint(wallPath.back() % kSide, wallPath.back() / kSide);
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        if (dx * dx + dy * dy <= self.stats.range * self.stats.range) {
            // Shoots over the wall.
            self.moveToPath(pathBefore(wallPath, at));
            return;
        }
    }
    self.blockedTarget = self.target;
    // The wall takes the place of the real target, which is remembered in blockedTarget; the path
    // ends in front of the wall.
    self.target = wall;
    self.moveToPath(pathBefore(wallPath, at));
}
} // namespace

void BattleObject::meleeFindTarget() {
    target = findNearestTarget(false);
    if (target) planAroundWalls(*this, WallRule::Melee);
}

void BattleObject::rangeFindTarget() {
    target = findNearestTarget(false);
    if (target) planAroundWalls(*this, WallRule::Ranged);
}

void BattleObject::wallBreakerFindTarget() {
    // Only an attacking breaker looks for a shut-in target first; for the defending side, or when
    // none is found, the plain nearest one is taken.
    target = side == SIDE_ATTACKER ? findNearestTargetTrapped() : nullptr;
    if (!target) target = findNearestTarget(false);
    if (target) planAroundWalls(*this, WallRule::Breaker);
}

void BattleObject::airUnitFindTarget() {
    target = findNearestTarget(false);
    // Gets one path in the unit's own mode; no wall is ever put in the target's place here.
    if (target) moveToPath(getPath(target, 0, -1));
}

void BattleObject::moveToPath(const std::vector<int>& path) {
    setAction(STATE_MOVING, moving.direction, Avatar::kForever, 0);
    // The state is already set to moving at this point, but lastPathCell and any earlier way stay
    // untouched. The test also protects back(), which must not be called on an empty path.
    if (path.empty()) return;
    lastPathCell = path.back();
    moving.moveTo(path, stats.speed);
}

// ---- attacks and damage ---------------------------------------------------------------------

void BattleObject::beginAttackTarget() {
    if (!target) return;
    direction = cityDirection(getCurrentCell(), target->getCurrentCell());
    attackInterval = stats.attackInterval;
    attackCounter = 0;
    if (avatar) {
        const std::string& c = typeCode;
        // These codes play the attack frames once for each call, while the remaining ones below
        // loop them until another action is set.
        const bool oncePerAttack = c == "ARM_4" || c == "ARM_6" || inRange(c, "ARM_", 9, 17) ||
                                   inRange(c, "DAR_", 1, 6);
        if (oncePerAttack)
            avatar->setAction(Avatar::ATTACK01, direction, 1, 0);
        else if (c == "DEF_8")
            avatar->setAction(Avatar::IDLE, 5, Avatar::kForever, 0);
        else if (c == "DEF_9" || c == "DEF_10") {
            // A picture that already loops is left running when a new target is taken, so the
            // frames do not jump back to the start.
            if (!attacking) avatar->setAction(Avatar::ATTACK01, 5, Avatar::kForever, 0);
        } else
            avatar->setAction(Avatar::ATTACK01, direction, Avatar::kForever, 0);
    }
    // Set only after the picture is chosen, because DEF_9 and DEF_10 test the old value above.
    attacking = true;
    MapObject::playCodeSound(typeCode, "_ATK");
}

double BattleObject::getBonusDamage() const {
    if (side != SIDE_ATTACKER) return 0;
    // The buff is a percentage and the result a share: 25 gives 0.25, which onDealDamage() adds to
    // the dealer's multiplier, so 1.0 becomes 1.25.
    return static_cast<double>(battle()->getSuperBuff("SPE_12")) / 100;
}

double BattleObject::getBuffSpeed() const {
    // Bullets get no bonus at all. The battle's troopSpeedBonus counts for both sides, the
    // "SPE_13" buff for attackers only.
    if (kind == KIND_BULLET) return 0;
    double bonus = battle()->troopSpeedBonus;
    if (side == SIDE_ATTACKER) bonus += battle()->getSuperBuff("SPE_13");
    return bonus;
}

void BattleObject::onDealDamage(BattleObject* dealer, int damage, int hitKind) {
    // An object without a bar takes no damage. destroy() drops the bar, so a late hit on a dead
    // object ends here and cannot kill it a second time.
    if (immortalTicks > 0 || !healthBar) return;
    showHealthBar(true);
    const double multiplier = dealer ? dealer->damageMultiplier + dealer->getBonusDamage() : 1.0;
    // A damage of 0 stands for the dealer's own damage; any other value is used as given.
    if (damage == 0 && dealer) damage = dealer->stats.damage;
    // The flat increase is added after the multiplier and is not multiplied itself: damage 50, a
    // multiplier of 1.2 and an increase of 10 give 60 + 10 = 70.
    const long long dealt = static_cast<long long>(clampToInt(damage * multiplier)) +
                            (dealer ? dealer->damageIncrease : 0);
    // Worked out in long long and clamped back, so that extreme damage cannot wrap round and turn
    // into health.
    const long long left = static_cast<long long>(stats.hitPoints) - dealt;
    stats.hitPoints = left < std::numeric_limits<int>::min()   ? std::numeric_limits<int>::min()
                      : left > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                               : static_cast<int>(left);
    healthBarTimer = kHealthBarTicks;
    healthBarPercent = stats.maxHitPoints > 0 ? static_cast<float>(stats.hitPoints * 100.0 / stats.maxHitPoints) : 0.f;
    healthBar->setPercentage(healthBarPercent);
    if (dealer && dealer->kind != KIND_BULLET) MapObject::playCodeSound(dealer->typeCode, "_HIT");
    if (avatar) {
        // These draws only pick pictures.
        const int e = Utility::randomBetween(0, 99);
        const float ox = static_cast<float>(Utility::randomBetween(0, 49));
        const float oy = static_cast<float>(Utility::randomBetween(0, 49));
        const float scale = static_cast<float>(MapMgr::scale);
        // A draw below 30 shows nothing, 30 to 59 the first picture, 60 to 89 the second and 90
        // upwards the third, which is the rarest.
        if (hitKind == -1 && e >= 30) {
            const int digit = e < 60 ? 0 : e < 90 ? 1 : 2;
            char name[16];
            std::snprintf(name, sizeof name, "AtkHit_0%d", digit);
            playOnce(avatar, name, digit == 0 ? 6 : 5, engine::Vec2(ox - 25, oy - 25 + 40 * scale));
        } else if (hitKind == 0) {
            playOnce(avatar, "cannon_hit", 11, engine::Vec2(0, 20 * scale));
        }
        if (dealer && dealer->typeCode == "TRA_5")
            playOnce(avatar, "high_explosion", 5, engine::Vec2(0, avatar->getContentSize().height / 4));
    }
    if (stats.hitPoints <= 0) {
        // The killer is noted before death(), which must stay the last step: it may hand the
        // object to the list, after which no member may be touched.
        killerCode = dealer ? dealer->typeCode : std::string();
        death();
    }
}

// Health rises whatever the picture does. With chance set, one value in three hides the picture;
// without it no draw is made and an object with an avatar shows it.
void BattleObject::onHeal(int amount, bool chance) {
    // The picture shows on only some heals (a display draw).
    if (!(chance && Utility::randomBetween(1, 3) == 2) && avatar) {
        if (FramesEffect* e = playOnce(avatar, "healtarget", 6, engine::Vec2(0, 20))) {
            e->setOpacity(125);
            e->setZOrder(kOverAllDepth);
        }
    }
    // The sum is made in long long so that a large amount cannot overflow before the cap: 90 of
    // 100 hit points healed by 30 give 120 and end at 100.
    const long long healed = static_cast<long long>(stats.hitPoints) + amount;
    stats.hitPoints = healed > stats.maxHitPoints ? stats.maxHitPoints : static_cast<int>(healed);
    healthBarTimer = kHealthBarTicks;
    healthBarPercent = stats.maxHitPoints > 0 ? static_cast<float>(stats.hitPoints * 100.0 / stats.maxHitPoints) : 0.f;
    if (healthBar) {
        showHealthBar(true);
        healthBar->setPercentage(healthBarPercent);
    }
}

void BattleObject::death() {
    // The death frames must start here, before the object goes to the list, because destroy()
    // later hands this avatar on and forgets it.
    if (avatar && isHeroOrGod(typeCode)) avatar->setAction(Avatar::DEAD, moving.direction, 1, 0);
    if (BattleData* data = battle()->getBattleData()) {
        // The list destroys the object and keeps it until the battle is cleared: nothing of this
        // object is touched after it returns.
        data->removeObj(this);
        return;
    }
    destroy();
}

void BattleObject::destroy() {
    // From here on checkCanAttack() refuses this object and refindTarget() drops it from units
    // that still point to it.
    state = STATE_DEAD;
    if (avatar) {
        BattleData* data = battle()->getBattleData();
        if (isHeroOrGod(typeCode) && data) {
            // The object's reference goes to the list's dying avatars, which play the death
            // frames out.
            data->addDyingAvatar(avatar);
        } else {
            avatar->destroy();
            avatar->release();
        }
        // Set to null on both branches, since the reference has been passed on or released and the
        // destructor must not release it again.
        avatar = nullptr;
    }
    if (healthBar) {
        healthBar->removeFromParentAndCleanup(true);
        healthBar->release();
        healthBar = nullptr;
    }
    // The effects were children of the avatar that may be gone by now; the reference taken in
    // addOtherEffect() keeps them valid until this call.
    removeOtherEffect("");
    effects.shrink_to_fit();
    stunEffect = nullptr;
}

// ---- health bar -------------------------------------------------------------------------------

void BattleObject::createHealthBar(const std::string& front, const std::string& back) {
    // A bar from an earlier call is given back first, so the method may be called again to change
    // the pictures.
    if (healthBar) {
        healthBar->removeFromParentAndCleanup(true);
        healthBar->release();
        healthBar = nullptr;
    }
    // A missing picture still gives a bar: without one the object could take no damage.
    engine::Sprite* fill = front.empty() ? nullptr : engine::Sprite::create(front);
    // Without its picture the bar is a box of a bar's size, so that the damage is still seen.
    if (!fill && !front.empty()) fill = engine::Sprite::create();
    if (fill && fill->getContentSize().width <= 0) {
        const float scale = static_cast<float>(MapMgr::scale);
        fill->setContentSize(engine::Size(kStandInBarWidth * scale, kStandInBarHeight * scale));
    }
    engine::ProgressTimer* bar = engine::ProgressTimer::create(fill);
    if (!bar) return;
    bar->setType(engine::ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and change along x only, the bar empties from right to
    // left and keeps its height.
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPercentage(100.f);
    if (engine::Sprite* under = back.empty() ? nullptr : engine::Sprite::create(back)) {
        const engine::Size size = bar->getContentSize();
        under->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        bar->addChild(under, -1);
    }
    // Hidden until the first hit or heal shows it; loop() hides it again later.
    bar->setVisible(false);
    // The object's own reference, independent of any parent. It is given back in destroy(), in the
    // destructor or when a new bar replaces this one.
    bar->retain();
    healthBar = bar;
    healthBarPercent = 100.f;
}

void BattleObject::showHealthBar(bool visible) {
    if (healthBar) healthBar->setVisible(visible);
}

// ---- the tick -------------------------------------------------------------------------------

void BattleObject::loop() {
    // Counters go up before the comparison, so an effect set for 3 ticks lasts through two calls
    // and ends in the third. The speed boost, the freeze and the push below count the same way.
    if (damageBoostOn && ++damageBoostCounter >= damageBoostDuration) {
        damageBoostOn = false;
        damageMultiplier = 1.0;
    }
    if (speedBoostOn && ++speedBoostCounter >= speedBoostDuration) {
        speedBoostOn = false;
        // Worked out anew from the lasting buffs instead of taking the boost off again, so the
        // value of those buffs at this moment is the one that counts.
        moving.speedBonus = getBuffSpeed();
        moving.updateSpeed(false);
        if (avatar) {
            // The tint set by onSetSpeedBoost() repeats for ever and has to be stopped here. It
            // may stop halfway between two colours, hence the reset to white.
            avatar->stopAllActions();
            avatar->setColor(engine::Color3B(255, 255, 255));
        }
    }
    if (frozen && ++freezeCounter >= freezeDuration) {
        frozen = false;
        removeOtherEffect("contructstune");
        removeOtherEffect("frozen");
        stunEffect = nullptr;
    }
    if (repulsedOn && ++repulsedCounter >= repulsedDuration) repulsedOn = false;
    if (immortalTicks > 0) --immortalTicks;
    if (damageIncreaseTicks > 0 && --damageIncreaseTicks == 0) damageIncrease = 0;
    if (summonsLeft > 0) doSummon();
    // A jump may not end on a wall: while one stands on the unit's city cell, another
    // kJumpOverWall ticks are added each time the count runs out. Once clear of it, the unit goes
    // back to pathMode 1 and searches again, since its old way may lead across walls.
    if (jumpTicks > 0 && --jumpTicks == 0) {
        if (wallOnCell(cityAlignedCell(getCurrentCell()))) {
            jumpTicks = kJumpOverWall;
        } else {
            pathMode = 1;
            findTarget();
        }
    }
    // The timer falls only on ticks whose slot matches the object's id, once in kHealthBarSlot
    // ticks, so objects take turns. A value of 2 needs three such ticks (1, 0, -1) before the bar
    // hides, and at -1 the first test keeps it at rest.
    if (healthBarTimer >= 0 && tickMod(curTick(), kHealthBarSlot) == tickMod(objectId, kHealthBarSlot) &&
        --healthBarTimer < 0)
        showHealthBar(false);
}

// ---- timed effects ----------------------------------------------------------------------------

void BattleObject::onSetFreeze(int ticks) {
    // A second freeze neither lengthens nor restarts the running one.
    if (frozen) return;
    frozen = true;
    freezeCounter = 0;
    freezeDuration = ticks;
    // Only the avatar goes idle; state keeps its value through the freeze.
    if (avatar) avatar->setAction(Avatar::IDLE, moving.direction, Avatar::kForever, 0);
}

void BattleObject::onSetStun(int ticks) {
    // Tested before the pictures as well as in onSetFreeze(), so a stun that would change nothing
    // shows nothing.
    if (frozen) return;
    if (avatar) {
        if (FramesEffect* flare = playOnce(avatar, "flare", 9, engine::Vec2())) flare->setBlendFunc(kAdditiveBlend);
        if (!hasEffect("contructstune"))
            stunEffect = addOtherEffect("contructstune", 5, engine::Vec2(0, avatar->getContentSize().height),
                                        kOverAllDepth);
    }
    onSetFreeze(ticks);
}

void BattleObject::onSetDamageBoost(double multiplier, int ticks) {
    // The first boost runs to its end; even a stronger one is ignored until loop() has set the
    // multiplier back to 1.0.
    if (damageBoostOn) return;
    damageMultiplier = multiplier;
    damageBoostOn = true;
    damageBoostCounter = 0;
    damageBoostDuration = ticks;
}

void BattleObject::onSetSpeedBoost(double bonus, int ticks) {
    if (speedBoostOn || bonus == 0) return;
    speedBoostOn = true;
    // The boost comes on top of the lasting buffs: with 10 from those and a boost of 20 the bonus
    // is 30, and loop() returns it to 10 at the end.
    moving.speedBonus = bonus + getBuffSpeed();
    speedBoostDuration = ticks;
    speedBoostCounter = 0;
    moving.updateSpeed(false);
    if (avatar) {
        auto* tint = engine::Sequence::create(
            {engine::TintTo::create(1.f, 255, 170, 120), engine::TintTo::create(1.f, 255, 255, 255)});
        avatar->runAction(engine::RepeatForever::create(tint));
    }
}

void BattleObject::onGetSuperBoostSpeed(double bonus) {
    // Added to the present bonus with no end of its own, so repeated calls add up. The "BuffSpeed"
    // picture then takes the place of "HP_TROOP".
    moving.speedBonus += bonus;
    moving.updateSpeed(false);
    removeOtherEffect("HP_TROOP");
    addOtherEffect("BuffSpeed", 12, engine::Vec2(0, -8.9f), 6);
}

void BattleObject::onSetImortal(int ticks) {
    // Protection that is still running is not extended or renewed.
    if (immortalTicks <= 0) immortalTicks = ticks;
}

void BattleObject::onSetDamageIncrease(int amount, int ticks) {
    // Unlike the boosts above, a new call replaces both amount and time at once, even by smaller
    // values.
    damageIncrease = amount;
    damageIncreaseTicks = ticks;
}

void BattleObject::onSetRepulsed(int ticks, double a, double b, double c, double d) {
    // A push during an earlier one is ignored, so the four stored values stay unchanged until
    // loop() has counted the first one out.
    if (repulsedOn) return;
    repulsedOn = true;
    repulsedDuration = ticks;
    repulsedCounter = 0;
    repulsion[0] = a;
    repulsion[1] = b;
    repulsion[2] = c;
    repulsion[3] = d;
}

void BattleObject::onSetDeeplevelBoost(int ticks) {
    // Only a unit in the ordinary mode that is not jumping yet can start; it must also be on the
    // move or busy with a wall.
    if (pathMode != 1 || jumpTicks > 0) return;
    const bool atWall = state == STATE_ATTACKING && target && target->kind == KIND_WALL;
    if (state != STATE_MOVING && !atWall) return;
    jumpTicks = ticks;
    // Must be set before the planning below, because getPath() and planAroundWalls() read it:
    // above 1 the search skips the reachability check and the wall plan. A real target is kept and
    // only its way is planned again, while a wall or no target calls for a new search.
    pathMode = 2;
    if (target && target->kind != KIND_WALL)
        moveToPath(getPath(target, 0, -1));
    else
        findTarget();
}

// ---- summons ----------------------------------------------------------------------------------

namespace {

// The level of the code in a list of the battle's description, if it is there.
bool listedLevel(const std::vector<TroopStruct>& list, const std::string& code, int& level) {
    // The first entry of the code wins if there are several. Level is written only on a match, so
    // the caller's value survives a miss.
    for (const TroopStruct& t : list)
        if (t.type == code) {
            level = t.level;
            return true;
        }
    return false;
}

} // namespace

int BattleObject::summonLevel() const {
    constexpr int kUnlisted = 1;
    const BattleMgr* manager = battle();
    // The description's lists: they stay as received while the battle's own lists run down.
    const BattleDescription& d = manager->getDescription();
    int level = kUnlisted;
    // Defending summons take the level listed among the defender's clan troops, in a live battle
    // and a replay alike.
    if (side == SIDE_DEFENDER) return listedLevel(d.defenderClanTroops, summonCode, level) ? level : kUnlisted;
    if (!GameState::isReplay(manager->battleState)) return manager->getLevelTroop(summonCode, BattleMgr::LIST_ARMY);
    // A replay's army is its recorded deployments; as the live battle does, the army's level
    // comes first, then the attacker's levels the recording carries.
    if (listedLevel(d.army, summonCode, level) || listedLevel(d.summonLevels, summonCode, level)) return level;
    return kUnlisted;
}

void BattleObject::doSummon() {
    // Counted before the unit is made, so a code that makes nothing uses up its turn too and
    // loop() cannot repeat it for ever.
    --summonsLeft;
    const int cell = getRandomCellCanMove(getCurrentCell(), kSummonRadius);
    battle()->addTroop(summonCode, cell, summonLevel(), false, side);
}

int BattleObject::getRandomCellCanMove(int cell, int radius) const {
    BattleMap* map = BattleMap::current();
    if (!map || cell < 0) return cell;
    // Collects the walkable cells of a square round the cell, itself included: a radius of 2 looks
    // at 5 * 5 = 25 cells. The grid test comes first so that no type is asked for beyond the edge.
    const int cx = cell % kSide, cy = cell / kSide;
    std::vector<int> cells;
    for (int x = cx - radius; x <= cx + radius; ++x)
        for (int y = cy - radius; y <= cy + radius; ++y)
            if (map->isInGrid(x, y) && map->getIsoType(x, y) == BaseMap::CAN_MOVE) cells.push_back(x + y * kSide);
    if (cells.empty()) return cell;
    // The tick picks the entry: with 7 free cells, tick 100 leaves a remainder of 2 and takes the
    // third. The order in which the loops collect cells is thus part of the result, and changing
    // it would change where summons appear.
    return cells[static_cast<size_t>(tickMod(curTick(), static_cast<int>(cells.size())))];
}

// ---- states -----------------------------------------------------------------------------------

void BattleObject::setAction(int newState, int newDirection, int repeat, int after) {
    // Set even without an avatar, as the battle's logic depends on the state and not on the
    // picture.
    state = newState;
    if (!avatar) return;
    // States without frames of their own, such as the search for a target, show the idle picture.
    int action = Avatar::IDLE;
    if (newState == STATE_MOVING) action = Avatar::RUN;
    if (newState == STATE_ATTACKING) action = Avatar::ATTACK01;
    if (newState == STATE_DEAD) action = Avatar::DEAD;
    avatar->setAction(action, newDirection, repeat, after);
}

void BattleObject::refindTarget() {
    // A dead object stays reachable until the battle is cleared; it is never kept as a target.
    if (target && target->state == STATE_DEAD) target = nullptr;
    if (blockedTarget && blockedTarget->state == STATE_DEAD) blockedTarget = nullptr;
    // Only marks the object as searching; findTarget() is not called from here.
    setAction(STATE_FIND_TARGET, moving.direction, Avatar::kForever, 0);
}

void BattleObject::updateStatus(int reason) {
    // A fallen wall may open a shorter way: units plan again on their next search slot.
    if (reason != 1 || kind != KIND_UNIT || state == STATE_DEAD) return;
    // Both are dropped even if alive, because refindTarget() by itself clears only dead ones.
    target = nullptr;
    blockedTarget = nullptr;
    refindTarget();
}

void BattleObject::setResponeCell(int cell) { moving.homeCell = cell; }

// ---- attached effects -------------------------------------------------------------------------

FramesEffect* BattleObject::addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int z) {
    // An effect of the same name is there at most once: a second call gives back the first one and
    // leaves its place and depth as they were.
    for (FramesEffect* e : effects)
        if (e->getName() == name) return e;
    if (!avatar) return nullptr;
    engine::Vec2 at = offset;
    auto* effect = new FramesEffect();
    effect->setName(name);
    effect->create(name, frames, -1);
    if (name == "HP_DEF") effect->setScale(kHpDefScale);
    // The tables apply only to units whose number lies inside them. For other codes n is -1 or too
    // large, and the effect keeps its given offset and scale.
    const int n = codeNumber(typeCode, "ARM_");
    if (kind == KIND_UNIT && n >= 0 && n < kTableSize) {
        if (name == "NewAtkBuff" && typeCode != "ARM_1") at.y += static_cast<float>(OFFSET[n]);
        if (name == "BuffSpeed") effect->setScale(static_cast<float>(SCALE_HP[n]));
    }
    if (isHeroOrGod(typeCode)) effect->setBlendFunc(kAdditiveBlend);
    avatar->addChild(effect, z);
    effect->setPosition(at);
    effect->retain();
    effects.push_back(effect);
    // The registry takes the first reference; the list keeps its own.
    GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
    return effect;
}

bool BattleObject::hasEffect(const std::string& name) const {
    for (FramesEffect* e : effects)
        if (e->getName() == name) return true;
    return false;
}

void BattleObject::removeOtherEffect(const std::string& name) {
    std::vector<FramesEffect*> kept;
    for (FramesEffect* e : effects) {
        if (!name.empty() && e->getName() != name) {
            kept.push_back(e);
            continue;
        }
        // stunEffect only borrows a pointer from the list, so it is cleared before the effect can
        // be freed.
        if (e == stunEffect) stunEffect = nullptr;
        // A registered effect is ended through its registry, which would otherwise keep an entry
        // for it; one without a registry is ended directly.
        if (GameEffect* registry = e->getRegistry())
            registry->removeEffect(e);
        else
            e->destroy();
        e->removeFromParentAndCleanup(true);
        // The list's own reference goes last, so that e stays valid through the steps above.
        e->release();
    }
    effects.swap(kept);
}

void BattleObject::updateEffectPos() {
    // Attached effects are children of the avatar and move with it; one left without a parent
    // goes back on.
    if (!avatar) return;
    for (FramesEffect* e : effects)
        if (!e->getParent()) avatar->addChild(e);
}

engine::Node* BattleObject::getDisplayNode() const { return avatar; }

engine::Vec2 BattleObject::getCellPoint() const {
    const BattleMap* map = BattleMap::current();
    const int cell = getCurrentCell();
    // With no map, or a negative cell that has no column and row, the present position stands in.
    if (!map || cell < 0) return getPosition();
    return map->isoToPoint(cell % kSide, cell / kSide);
}
