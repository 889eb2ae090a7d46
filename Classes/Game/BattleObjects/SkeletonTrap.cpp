/*
 * Once triggered, waits out a start delay, then releases units at a fixed pace and dies with the
 * last. The trap's code picks the unit and the watched layer from one table. loop() starts the
 * release by filling summonsLeft, and from then on the base's loop drives doSummon().
 */
#include "Game/BattleObjects/SkeletonTrap.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

namespace {

struct Release {
    const char* trap;
    const char* unit;
    int watches;
};
const Release kReleases[] = {
    {"TRA_6", "DAR_8", BattleObject::LAYER_AIR},
    {"TRA_7", "DAR_7", BattleObject::LAYER_GROUND},
};
// Returns a pointer into the static table, or null for a code it does not list.
const Release* releaseOf(const std::string& code) {
    for (const Release& r : kReleases)
        if (code == r.trap) return &r;
    return nullptr;
}

} // namespace

SkeletonTrap::SkeletonTrap() = default;

std::string SkeletonTrap::releasedCode(const std::string& trapCode) {
    const Release* r = releaseOf(trapCode);
    return r ? r->unit : "";
}

int SkeletonTrap::watchedLayer(const std::string& trapCode) {
    const Release* r = releaseOf(trapCode);
    return r ? r->watches : 0;
}

void SkeletonTrap::loadConfigData() {
    Trap::loadConfigData();
    summonCode = releasedCode(typeCode);
    // An unlisted code gives 0 and keeps the layers the base has loaded.
    if (const int layer = watchedLayer(typeCode)) targetLayers = layer;
}

void SkeletonTrap::addImageDie() {
    if (rubbleSprite) return;
    const std::string name = engine::formatText("buildings/%s_%d/dead/image0000.png", typeCode.c_str(),
                                                JsonMgr::getInstance()->getContentName(typeCode, level));
    engine::Sprite* rubble = picture(name, "SkeletonTrap");
    // Without the picture a coloured box of the footprint's size stands for the rubble.
    if (!rubble) rubble = StandInBox::create(footprintStandIn(), rubbleStandInColor());
    placeRubble(rubble);
}

void SkeletonTrap::beginAttackTarget() {
    attackCounter = 0;
    state = STATE_ATTACKING;
    attackInterval = stats.attackInterval;
    show(true);
    if (avatar) avatar->setAction(Avatar::ATTACK01, direction, 1, 0);
}

void SkeletonTrap::loop() {
    // The releases run in the base's loop (doSummon) while any are left.
    BuildingObject::loop();
    if (status == 1 || state == STATE_DEAD) return;
    if (state == STATE_ATTACKING) {
        // The equality holds once per triggering: the counter runs on past the delay, so the count
        // is not filled again.
        if (++attackCounter == shotDelay) startDropSkeleton();
        return;
    }
    watchTrigger();
}

void SkeletonTrap::startDropSkeleton() {
    // The record's damage is used as a number of units here, not as harm done.
    summonsLeft = stats.damage;
    // Past the pace already: the first comes on the next tick.
    paceCounter = kReleaseEvery;
    // With nothing to release it would wait for ever.
    if (summonsLeft <= 0) {
        summonsLeft = 0;
        death();
    }
}

void SkeletonTrap::doSummon() {
    ++paceCounter;
    // The pace starts at 6, so the first call makes it 7 and releases at once; it then restarts at
    // 0 and reaches 6 six calls later. Three units thus come out on calls 1, 7 and 13.
    if (summonsLeft > 0 && paceCounter >= kReleaseEvery) {
        paceCounter = 0;
        // The released classes may not exist yet: the unit still counts as out.
        BattleObject::doSummon();
    }
    // Tested after the release, so the trap falls on the same tick as its last unit.
    if (summonsLeft <= 0) death();
}
