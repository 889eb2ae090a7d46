/*
 * Drops a bomb at the start of an attack instead of waiting for a hit tick. The bomb is a bullet
 * with its picture hidden, fired from a point below the figure that depends on the direction.
 */
#include "Game/BattleObjects/Balloon.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/MapMgr.h"

namespace {
// Per direction 1..8: x in map-scaled pixels, y in twelfths of the figure's height (downwards).
const struct {
    double x;
    double twelfths;
} kDrop[8] = {{-20, 8}, {50, 8}, {50, 6}, {35, 4}, {10, 4}, {-15, 4}, {-35, 5}, {-35, 6}};
constexpr double kOtherTwelfths = 4;
} // namespace

Balloon::Balloon() { setFamily({LAYER_AIR, LAYER_GROUND, KIND_DEFENCE, ATTACK_MELEE, 0, kBombKind, 3}); }

void Balloon::beginAttackTarget() {
    if (!target) return;
    TroopObject::beginAttackTarget();
    // Tested again after the common start: without a living target no bomb is fired.
    if (!target || target->state == STATE_DEAD) return;
    Bullet* bomb = fireAtTarget(kBombKind, kBombLevel, LAYER_GROUND, 0);
    bomb->playEffect(moving.direction, getSourcePoint(), DPoint{target->moving.x, target->moving.y});
    // Only the impact shows.
    if (bomb->sprite) bomb->sprite->setVisible(false);
}

DPoint Balloon::getSourcePoint() {
    const double s = MapMgr::scale;
    const double h = avatar ? avatar->getContentSize().height : 0;
    const int d = moving.direction;
    // Direction 1 and a figure 120 high put the drop 120 * 8 / 12 = 80 below the balloon's point.
    // Without a figure the height is 0 and only x shifts.
    if (d >= 1 && d <= 8) return DPoint{moving.x + kDrop[d - 1].x * s, moving.y - h * kDrop[d - 1].twelfths / 12};
    return DPoint{moving.x, moving.y - h * kOtherTwelfths / 12};
}
