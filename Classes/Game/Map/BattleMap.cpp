#include "Game/Map/BattleMap.h"

#include "Game/Map/MapMgr.h"
#include "Game/Map/PathFinding/AStar.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/Map/PathFinding/Heuristics.h"

BattleMap* BattleMap::create() {
    BattleMap* map = engine::create<BattleMap>();
    if (map) map->loadMapData();
    return map;
}

BattleMap::BattleMap() {
    setGrid(kSide, kBorder, MapMgr::MaxOffsetX, MapMgr::MaxOffsetY, MapMgr::MaxHalfWidth / kCellsPerCityCell,
            MapMgr::MaxHalfHeight / kCellsPerCityCell);
}

engine::Vec2 BattleMap::isoToPoint(int x, int y) const {
    engine::Vec2 point = BaseMap::isoToPoint(x, y);
    point.y = static_cast<float>(point.y + halfHeight);
    return point;
}

void BattleMap::initMapFinder(int w, int h) {
    buildGraph(w, h);
    finder = std::make_unique<AStar>(areaMap.get());
    // The order is the contract: a unit's tick picks one of these.
    finder->addHeuristic(new TempHeuristics(this));
    finder->addHeuristic(new IAStartHeuristic1());
    finder->addHeuristic(new IAStartHeuristic2());
    finder->addHeuristic(new ClosesHeuristic());
    finder->addHeuristic(new IAStartHeuristic1());
    finder->addHeuristic(new IAStartHeuristic2());
    finder->addHeuristic(new ClosesHeuristic());
    finder->addHeuristic(new IAStartHeuristic2());
    finder->addHeuristic(new ClosesHeuristic());
    finder->addHeuristic(new IAStartHeuristic1());
}

void BattleMap::raiseToMove(int x, int y) {
    if (isInGrid(x, y) && getIsoType(x, y) < CAN_MOVE) setIsoType(x, y, CAN_MOVE);
}

void BattleMap::setBuilding(int x, int y, int w, int h, int type, int margin, int id, int ring) {
    for (int i = -ring; i < w + ring; ++i)
        for (int j = -ring; j < h + ring; ++j) {
            const int cx = x + i, cy = y + j;
            if (!isInGrid(cx, cy)) continue;
            if (i >= margin && i < w - margin && j >= margin && j < h - margin) {
                setIsoType(cx, cy, type);
                setIsoNodeId(cx, cy, id);
                continue;
            }
            const bool sideColumn = (i == margin - 1 || i == w - margin) && j >= margin - 1 && j <= h - margin;
            const bool sideRow = (j == margin - 1 || j == h - margin) && i >= margin - 1 && i <= w - margin;
            if (sideColumn || sideRow) setIsoNodeId(cx, cy, id);
            raiseToMove(cx, cy);
        }
}

void BattleMap::setWall(int x, int y, int w, int h, int type, int id) {
    for (int i = -kWallRing; i < w + kWallRing; ++i)
        for (int j = -kWallRing; j < h + kWallRing; ++j) {
            const int cx = x + i, cy = y + j;
            if (!isInGrid(cx, cy)) continue;
            if (i >= 0 && i < w && j >= 0 && j < h) {
                setIsoType(cx, cy, type);
                setIsoNodeId(cx, cy, id);
            } else {
                raiseToMove(cx, cy);
            }
        }
}

std::vector<int> BattleMap::getCellBoundInRange(int from, int centre, int radius, bool side) const {
    const int cx = centre % width, cy = centre / width;
    int x0 = cx - radius, x1 = cx + radius, y0 = cy - radius, y1 = cy + radius;
    if (side) {
        const int dx = cx - from % width, dy = cy - from / width;
        if (dx - dy > 0 && dx + dy <= 0)
            y0 = y1 = cy + radius;
        else if (dx - dy > 0)
            x0 = x1 = cx - radius;
        else if (dx + dy > 0)
            y0 = y1 = cy - radius;
        else
            x0 = x1 = cx + radius;
    }
    std::vector<int> cells;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (isInGrid(x, y)) cells.push_back(isoToCell(x, y));
    if (cells.empty()) cells.push_back(centre);
    return cells;
}
