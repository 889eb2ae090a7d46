/*
 * Turns a city building into a stop on the fine grid, picks a point beside it and sends a walker
 * there. The take method must come first, because randomCell and facingFrom work from the corner,
 * area and centre it stores. The free functions choose a building at random and move the walker
 * along the battle map's path.
 */
#include "Game/MapObject/WalkerStop.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BaseMoving.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/MapObject/CityWalkerFigure.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr int kFineCells = 3;
constexpr int kPathKind = 1;

// A draw over the area's columns or rows; an empty area has only its corner (no draw over an
// empty range, which would log on every step).
int drawIn(int span) { return span > 0 ? Utility::randomBetween(0, span) : 0; }
// Index of the last column or row: 9 gives 8, and an empty span gives 0 rather than -1.
int lastOf(int span) { return std::max(span - 1, 0); }
// The upper bound is excluded, so the draw is 0 or 1; the list index in randomBuilding relies on
// the same rule.
bool coinIsHeads() { return Utility::randomBetween(0, 2) == 0; }

} // namespace

void WalkerStop::take(const StopBuilding& building, int mode) {
    type = building.type;
    homeMode = mode;
    // A 3 by 3 building at city cell (10, 12) gets the corner (30, 36), an area of 9 by 9 and its
    // centre at (34, 40). Without a map homeCell keeps its former value.
    homeX = building.x * kFineCells;
    homeY = building.y * kFineCells;
    areaWidth = building.width * kFineCells;
    areaHeight = building.height * kFineCells;
    if (BattleMap* map = BattleMap::current()) homeCell = map->isoToCell(homeX + areaWidth / 2, homeY + areaHeight / 2);
}

engine::Vec2 WalkerStop::randomCell() const {
    int a = 0;
    int b = 0;
    if (atTownHall()) {
        a = drawIn(areaWidth);
        b = drawIn(areaHeight);
        // A draw between the edges is pushed to one side: with a width of 9, columns 1 to 7 become
        // 0 or 8, while the row stays as drawn.
        if (a > 0 && a < areaWidth - 1) a = coinIsHeads() ? 0 : lastOf(areaWidth);
    } else if (door) {
        // One column past the footprint, at its middle row.
        a = areaWidth;
        b = areaHeight / 2;
    } else {
        a = drawIn(areaWidth);
        b = drawIn(areaHeight);
        // Both values are drawn, then the coin decides which one is replaced by its last index.
        if (coinIsHeads())
            a = lastOf(areaWidth);
        else
            b = lastOf(areaHeight);
    }
    return engine::Vec2(static_cast<float>(homeX + a), static_cast<float>(homeY + b));
}

int WalkerStop::facingFrom(int cell) const {
    if (atTownHall()) return kTownHallFacing;
    // Without a map there is no direction to work out, so the town hall's facing serves.
    BattleMap* map = BattleMap::current();
    return map ? map->getDirToCell(cell, homeCell) : kTownHallFacing;
}

namespace city_walker {

StopBuilding stopOf(const std::string& type, int x, int y, int width, int height) {
    return StopBuilding{type, x, y, width, height};
}

std::optional<StopBuilding> randomBuilding() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return std::nullopt;
    const std::vector<MapObject*>& list = data->getBuildingList();
    if (list.empty()) return std::nullopt;
    const MapObject* o = list[static_cast<size_t>(Utility::randomBetween(0, static_cast<int>(list.size())))];
    return stopOf(o->type, o->posX, o->posY, o->width, o->height);
}

bool walkTo(BaseMoving& mover, int x, int y, int speed, int pathMode) {
    BattleMap* map = BattleMap::current();
    if (!map) return false;
    if (speed <= 0) {
        engine::log("walker: speed %d, put at %d,%d without walking", speed, x, y);
        standOn(mover, map->isoToCell(x, y));
        return true;
    }
    const std::vector<int> path = map->pathTo(mover.getCurCel(), map->isoToCell(x, y), pathMode, false, false, false,
                                              kPathKind);
    mover.moveTo(path, speed);
    return true;
}

} // namespace city_walker
