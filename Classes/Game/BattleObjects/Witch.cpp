/*
 * Runs two clocks from one loop: the shot on the base attack's hit tick, and a summon counter that
 * picks a cell, plays the birth effect there and later drops skeletons on it. Each skeleton gets a
 * link back to her, and livingSkeletons, raised on the drop and lowered through skeletonDied,
 * limits the next one.
 */
#include "Game/BattleObjects/Witch.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/Skeleton1.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>
#include <iterator>

const int Witch::maxSkeleton[2] = {6, 8};
const int Witch::skeletonOnSummon[2] = {1, 1};

namespace {
// Facing straight up or down the staff is lower.
constexpr double kLowRaise = 15;
constexpr double kRaise = 20;
} // namespace

int Witch::tableEntry(const int (&table)[2], int level) {
    // Level 1 reads entry 0 and level 2 entry 1; level 5 is clamped from 4 to 1, and level 0 from
    // -1 to 0.
    const int last = static_cast<int>(std::size(table)) - 1;
    return table[std::clamp(level - 1, 0, last)];
}

Witch::Witch() { setFamily({LAYER_GROUND, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 1}); }

void Witch::setInfo(const std::string& code, int newLevel) {
    TroopObject::setInfo(code, newLevel);
    maxSkeletons = tableEntry(maxSkeleton, newLevel);
    skeletonsPerSummon = tableEntry(skeletonOnSummon, newLevel);
}

void Witch::loop() {
    TroopObject::loop();
    if (state == STATE_DEAD) return;
    if (reachesHitTick()) showBullet();
    // A frozen witch raises nothing: her count waits with her.
    if (frozen) return;
    ++summonCounter;
    // The effect starts at count 50 and the drop comes at 60, so it plays ten ticks ahead on the
    // same cell.
    if (summonCounter == kChooseTick && livingSkeletons < maxSkeletons) {
        summonCell = getRandomCellCanMove(getCurrentCell(), kSummonRadius);
        BattleMap* map = BattleMap::current();
        if (map)
            FramesEffect::playOnce(map, kBirthEffect, kBirthEffectFrames, map->cellToPoint(summonCell),
                                   GameDataMgr::getInstance()->getGameEffect());
    }
    if (summonCounter > kRaiseAfter) {
        summonCounter = 0;
        dropSkeleton();
    }
}

void Witch::dropSkeleton() {
    // With 5 of 6 living this is min(1, 1) = 1; with 6 living it is 0 and the loop does nothing.
    const int count = std::min(maxSkeletons - livingSkeletons, skeletonsPerSummon);
    for (int i = 0; i < count; ++i) {
        auto* skeleton =
            dynamic_cast<Skeleton1*>(BattleMgr::getInstance()->addTroop(kSkeletonCode, summonCell, 1, false, side));
        if (!skeleton) return;
        skeleton->witch = this;
        // Counted after the troop exists, so a failed creation takes no place from her maximum.
        ++livingSkeletons;
    }
}

void Witch::skeletonDied(Witch* witch) {
    // A dead witch stays readable until the battle is cleared; her count no longer matters.
    if (!witch || witch->state == STATE_DEAD || witch->livingSkeletons <= 0) return;
    --witch->livingSkeletons;
}

DPoint Witch::getSourcePoint() {
    const bool low = moving.direction == 1 || moving.direction == 5;
    return DPoint{moving.x, moving.y + (low ? kLowRaise : kRaise) * MapMgr::scale};
}
