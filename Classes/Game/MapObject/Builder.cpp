/*
 * Keeps a builder figure busy at a target: it walks to a spot on the target's side edges, hammers
 * for a while, then moves to another spot. The target's size must be taken before its corner is
 * set, because the middle of the area is worked out from both. Going home uses the same path with
 * the hut as target, and loop removes the builder once it has arrived.
 */
#include "Game/MapObject/Builder.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/MapObject.h"

#include <cmath>

namespace {
constexpr double kSpeedPerScale = 100.0;
} // namespace

Builder* Builder::create(int index, MapObject* target) {
    if (!target) return nullptr;
    Builder* builder = create();
    if (!builder) return nullptr;
    builder->builderIndex = index;
    builder->targetId = target->id;
    builder->takeArea(*target);
    // Cut, not rounded, to a whole number: a scale of 0.5 gives 50.
    builder->speed = static_cast<int>(std::trunc(MapMgr::scale * kSpeedPerScale));
    // The area's corner first: the first spot is drawn around the target.
    builder->updateCellBuilding(target->posX, target->posY, 0);
    builder->placeFigure("BD_1", "small_shadow_troop.png");
    builder->isAnimating = false;
    return builder;
}

void Builder::takeArea(const MapObject& target) {
    // One city cell is three fine cells a side, so a target 4 wide gives 12.
    areaWidth = target.width * 3;
    areaHeight = target.height * 3;
}

engine::Vec2 Builder::randomCell() {
    // A footprint of no cells leaves the corner itself (no draw over an empty range).
    int a = areaWidth > 0 ? Utility::randomBetween(0, areaWidth) : 0;
    const int b = areaHeight > 0 ? Utility::randomBetween(0, areaHeight) : 0;
    // A column inside the area is pushed to one of the two sides: with a width of 12, column 5
    // becomes 0 or 11. The row stays as drawn.
    if (a > 0 && a < areaWidth - 1) a = Utility::randomBetween(0, 2) == 0 ? 0 : areaWidth - 1;
    return engine::Vec2(static_cast<float>(homeX + a), static_cast<float>(homeY + b));
}

void Builder::updateCellBuilding(int x, int y, int mode) {
    homeMode = mode;
    homeX = 3.0 * x;
    homeY = 3.0 * y;
    if (BattleMap* map = fineMap())
        workCell = map->isoToCell(static_cast<int>(homeX) + areaWidth / 2, static_cast<int>(homeY) + areaHeight / 2);
    if (mode == 1) autoRunAway();
}

void Builder::updateBuilding(MapObject* target) {
    if (!target) return;
    targetId = target->id;
    takeArea(*target);
    updateCellBuilding(target->posX, target->posY, 0);
    autoRunAway();
    isReturning = false;
}

bool Builder::returnBuildingHurt() {
    BuilderHutObject* hut = GameDataMgr::getInstance()->getBuilderHut(builderIndex);
    if (!hut) return false;
    updateBuilding(hut);
    // Set after updateBuilding, which clears it; the other way round the builder would hammer at
    // its hut and never be removed.
    isReturning = true;
    return true;
}

void Builder::loop() {
    stepFigure();
    if (!mover.moving && !isHammering()) {
        BattleMap* map = fineMap();
        // Arrived and not yet hammering: it turns towards the middle of the work area, or keeps
        // its direction without a map.
        setAction(kHammer, map ? map->getDirToCell(mover.getCurCel(), workCell) : mover.direction);
    }
    if (!isHammering()) return;
    // Reached only while hammering, so walking uses up none of the wait.
    const int was = idleTicks--;
    if (isReturning) {
        // The controller may hold the last reference: the builder lives to the end of its tick.
        engine::RefPtr<Builder> keep(this);
        CityMgr::getInstance()->removeBuilder(this);
        return;
    }
    if (was < 2) {
        idleTicks = kWanderTicks;
        autoRunAway();
    }
}
