/*
 * Computes estimates of the way from a cell to the goal, as plain arithmetic on the coordinates.
 * Two of the estimates also read cell types from a battle grid, and without a grid each cell reads
 * as CAN_DROP.
 */
#include "Game/Map/PathFinding/Heuristics.h"

#include "Game/Map/BaseMap.h"

#include <algorithm>
#include <cstdlib>

namespace {
double squared(int x, int y, int goalX, int goalY) {
    const double dx = static_cast<double>(goalX) - x;
    const double dy = static_cast<double>(goalY) - y;
    return dy * dy + dx * dx;
}
int typeAt(const BaseMap* grid, int x, int y) { return grid ? grid->getIsoType(x, y) : BaseMap::CAN_DROP; }

constexpr double kWallWeight = 80;
constexpr double kBlockedWay = 2147483647.0;
} // namespace

double IAStartHeuristic1::getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const {
    return (std::abs(static_cast<double>(goalX) - x) + std::abs(static_cast<double>(goalY) - y)) * 2;
}

double IAStartHeuristic2::getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const {
    return std::max(std::abs(static_cast<double>(goalX) - x), std::abs(static_cast<double>(goalY) - y)) * 2;
}

double ClosesHeuristic::getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const {
    return squared(x, y, goalX, goalY);
}

double TempHeuristics::getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const {
    // Walls and worse weigh on the estimate, so the first searches of a battle go round them.
    const int type = typeAt(grid, x, y);
    // From (0, 0) to (3, 4) this gives 9 + 16 = 25; standing on a cell of type 2 adds 160, so 185.
    return squared(x, y, goalX, goalY) + (type >= BaseMap::IS_WALL ? kWallWeight * type : 0);
}

double SquareHeuristic::getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const {
    // The sum of both offsets counts, so they can cancel: from (2, 5) to (4, 3) the estimate is 0.
    const double d = static_cast<double>(goalX) + goalY - x - y;
    return d * d;
}

double PredictionHeuristic::getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const {
    const int goalType = typeAt(grid, goalX, goalY);
    const int stepX = goalX >= x ? 1 : -1;
    // The end test follows the type check, so the last cell is checked too, and a leg of no length
    // still checks its one cell.
    for (int cx = x;; cx += stepX) {
        if (typeAt(grid, cx, y) > goalType) return kBlockedWay;
        if (cx == goalX) break;
    }
    const int stepY = goalY >= y ? 1 : -1;
    for (int cy = y;; cy += stepY) {
        if (typeAt(grid, x, cy) > goalType) return kBlockedWay;
        if (cy == goalY) break;
    }
    return squared(x, y, goalX, goalY);
}
