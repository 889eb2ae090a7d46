/*
 * Adds a flight between the fuse and the explosion of the base trap. When the fuse is out, launch
 * plans a path to the target; loop then moves the trap, turns its avatar and replans at intervals
 * until atGoal lets it explode. The goal is the last cell of the path, not the target's live
 * position, so replanning is what keeps up with a moving troop.
 */
#include "Game/BattleObjects/TrapAir.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kSeekingMineCode = "TRA_5";
// What the seeking mine leaves alone.
const char* const kIgnoredBySeekingMine[] = {"ARM_8", "DAR_1"};
constexpr int kAvatarFrameSet = 5;

} // namespace

// The base constructor has already chosen the ground layer; this body runs after it and replaces
// that.
TrapAir::TrapAir() {
    targetLayers = LAYER_AIR;
    pathMode = kFlyingPathMode;
    stats.speed = kFlyingSpeed;
}

void TrapAir::loadConfigData() {
    Trap::loadConfigData();
    // Set again because the base call has just loaded the record into the same stats.
    stats.speed = kFlyingSpeed;
}

// Also filters the explosion, not just the search. A null object goes on to the base check.
bool TrapAir::checkCanAttack(const BattleObject* object, int favourite) const {
    if (object && typeCode == kSeekingMineCode)
        for (const char* code : kIgnoredBySeekingMine)
            if (object->typeCode == code) return false;
    return Trap::checkCanAttack(object, favourite);
}

// Shows the avatar only, where the base version goes through show.
void TrapAir::beginAttackTarget() {
    if (avatar) avatar->setVisible(true);
    state = STATE_ATTACKING;
    attackInterval = stats.attackInterval;
    attackCounter = 0;
    if (avatar) avatar->setAction(Avatar::ATTACK01, kAvatarFrameSet, 1, 0);
}

void TrapAir::launch() {
    // The target may have died while the fuse ran, so it is checked before a path is planned.
    if (!targetAlive()) {
        refindTarget();
        return;
    }
    const std::vector<int> path = getPath(target, 0, kSeekMode);
    moveToPath(path);
    // Already over the target's cell: the goal is where it is.
    if (path.empty()) lastPathCell = getCurrentCell();
}

// The share applies to squared lengths, so 0.25 means half a cell: with a cell of 20 map pixels,
// arrival is within 10. A cell index splits into column and row, so 85 on a map 40 wide is column
// 5, row 2. Without a goal cell the answer is false.
bool TrapAir::atGoal() const {
    BattleMap* map = BattleMap::current();
    if (!map || lastPathCell < 0 || map->getWidth() <= 0) return false;
    const engine::Vec2 goal = map->isoToPoint(lastPathCell % map->getWidth(), lastPathCell / map->getWidth());
    const double dx = moving.x - goal.x, dy = moving.y - goal.y;
    const double cell = BaseInfo::WIDTH_CELL * MapMgr::scale;
    return dx * dx + dy * dy <= cell * cell * kArrivalShare;
}

void TrapAir::loop() {
    BuildingObject::loop();
    if (status == 1 || state == STATE_DEAD) return;
    if (state == STATE_ATTACKING) {
        if (++attackCounter >= attackInterval) launch();
        return;
    }
    if (state == STATE_MOVING) {
        moving.updateLogic();
        if (avatar) {
            avatar->setPosition(BattleObject::getPosition());
            if (avatar->getDirection() != moving.direction)
                avatar->setAction(avatar->getAction(), moving.direction, Avatar::kForever, 0);
        }
        // Tested after the move and before replanning, so a trap that has arrived explodes instead
        // of getting a new path.
        if (atGoal()) {
            explosion();
            return;
        }
        // The decrement comes before the test: from 20 the first new path is planned on the 21st
        // counted flight tick, and from 40 the next one follows 41 later.
        if (target && target->kind == KIND_UNIT && --repathCountdown < 0) {
            moveToPath(getPath(target, 0, -1));
            repathCountdown = kRepathEvery;
        }
        return;
    }
    watchTrigger();
}

void TrapAir::explosion() {
    if (stats.splashRadius > 0) {
        std::vector<BattleObject*> around = troopsAround(BattleObject::getPosition(), stats.splashRadius);
        // What the mine never goes for it never hits either.
        around.erase(std::remove_if(around.begin(), around.end(),
                                    [this](const BattleObject* o) { return !checkCanAttack(o, favouriteKind); }),
                     around.end());
        // Troops the mine ignores were removed beforehand, so they use up no capacity. Heroes are
        // not spared here and count like other troops.
        damage(affectedByCapacity(around, stats.housingSpace, false));
    } else if (targetAlive()) {
        damage({target});
    }
    death();
}
