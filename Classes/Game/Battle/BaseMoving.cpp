/*
 * Walks a position along a list of battle cells. moveTo stores the path and calls runToPath, which
 * joins the leading cells that lie in one direction and lets updateSpeed split the distance to the
 * last of them into equal steps. updateLogic adds one step per tick and asks for the next run once
 * the steps are used up. The cell arithmetic and directions come from the current BattleMap.
 */
#include "Game/Battle/BaseMoving.h"

#include "Game/Battle/BaseInfo.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <cmath>
#include <limits>

namespace {

// Whole ticks of a segment; a speed of 0 (or a distance no int holds) gives the longest segment
// instead of undefined behaviour.
int segmentTicksFor(double distance, double speed) {
    // 100 pixels at speed 80 take 1.25 seconds, 37.5 ticks, cut to 37. The step is then distance /
    // 37, so the walk still ends on the goal, slightly early.
    const double ticks = std::trunc(distance / speed * BaseInfo::TICKS_PER_SECOND);
    if (std::isnan(ticks) || ticks >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (ticks < 0) return 0;
    return static_cast<int>(ticks);
}

} // namespace

int BaseMoving::getCurCel() const {
    const BattleMap* map = BattleMap::current();
    if (!map) return -1;
    const engine::Vec2 iso = map->pointToIso(getPoint());
    // Tested as floats: a point far off the map gives values no int holds.
    if (!(iso.x >= 0 && iso.y >= 0 && iso.x < map->getWidth() && iso.y < map->getHeight())) return -1;
    return map->isoToCell(static_cast<int>(iso.x), static_cast<int>(iso.y));
}

engine::Vec2 BaseMoving::getPoint() const { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); }

void BaseMoving::setCurCel(int cell) {
    const BattleMap* map = BattleMap::current();
    if (!map || cell < 0 || map->getWidth() <= 0) return;
    // Undoes the x + y * width numbering: at width 132, cell 400 is column 4, row 3.
    const engine::Vec2 point = map->isoToPoint(cell % map->getWidth(), cell / map->getWidth());
    x = point.x;
    y = point.y;
}

int BaseMoving::getNextCell() const {
    if (path.empty()) return -1;
    const size_t ahead = static_cast<size_t>(kLookAhead) - 1;
    // With a look-ahead of 8 the index is 7; a path of three cells gives index 2, its last.
    return path[ahead < path.size() ? ahead : path.size() - 1];
}

void BaseMoving::moveTo(const std::vector<int>& newPath, double newSpeed) {
    moving = true;
    path = newPath;
    speed = newSpeed;
    runToPath();
}

void BaseMoving::runToPath() {
    BattleMap* map = BattleMap::current();
    if (path.empty() || !map) {
        // With the path emptied, updateLogic clears the moving flag once the current segment's
        // ticks are used up.
        path.clear();
        return;
    }
    nextCell = path.front();
    path.erase(path.begin());
    direction = map->getDirToCell(getCurCel(), nextCell);
    // From cell 4 with the path 5, 6, 7, 139 on a map 132 wide, the run ends at 7 and 139 waits
    // for the next segment.
    while (!path.empty() && map->getDirToCell(nextCell, path.front()) == direction) {
        nextCell = path.front();
        path.erase(path.begin());
    }
    updateSpeed(true);
}

void BaseMoving::updateSpeed(bool force) {
    if (!force && !(tickCounter < segmentTicks - 1 && nextCell >= 0)) return;
    const BattleMap* map = BattleMap::current();
    if (!map || nextCell < 0 || map->getWidth() <= 0) return;
    const engine::Vec2 goal = map->isoToPoint(nextCell % map->getWidth(), nextCell / map->getWidth());
    const double ex = goal.x - x;
    const double ey = goal.y - y;
    // The bonus enters only here, so a changed speedBonus has no effect on the walk until the
    // steps are recomputed.
    segmentTicks = segmentTicksFor(std::sqrt(ex * ex + ey * ey), speed + speedBonus);
    // A segment shorter than one tick's travel has no steps: it ends on the next tick.
    dx = segmentTicks > 0 ? ex / segmentTicks : 0;
    dy = segmentTicks > 0 ? ey / segmentTicks : 0;
    tickCounter = 0;
}

void BaseMoving::updateLogic() {
    // The tick that finds the segment finished only starts the next run or stops; the first step
    // of a new run comes one tick later.
    moving = true;
    if (tickCounter < segmentTicks) {
        ++tickCounter;
        x += dx;
        y += dy;
    } else if (!path.empty()) {
        runToPath();
    } else {
        moving = false;
    }
}
