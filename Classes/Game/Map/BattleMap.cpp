/*
 * Marks buildings and walls on the battle grid, lists the cells around a target and turns touches
 * into taps. The touch handlers note where the finger is and pass the touch on to the pinch layer
 * that is this map's parent. They share holding, repeating and holdTime with update, which turns a
 * resting finger into repeated taps. Single and repeated taps both go through onTap to the current
 * BattleMgr.
 */
#include "Game/Map/BattleMap.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/PathFinding/AStar.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/Map/PathFinding/Heuristics.h"
#include "engine/touch/Touch.h"

BattleMap* BattleMap::create() {
    BattleMap* map = engine::create<BattleMap>();
    if (map) map->loadMapData();
    return map;
}

BattleMap* BattleMap::current() {
    MapMgr* maps = MapMgr::getCurInstance();
    return maps ? maps->getBattleMap() : nullptr;
}

BattleMap::BattleMap() {
    // Three battle cells span one city cell each way, so the half sizes of a cell are divided by
    // the same number.
    setGrid(kSide, kBorder, MapMgr::MaxOffsetX, MapMgr::MaxOffsetY, MapMgr::MaxHalfWidth / kCellsPerCityCell,
            MapMgr::MaxHalfHeight / kCellsPerCityCell);
}

engine::Vec2 BattleMap::isoToPoint(int x, int y) const {
    engine::Vec2 point = BaseMap::isoToPoint(x, y);
    point.y = static_cast<float>(point.y + halfHeight);
    return point;
}

void BattleMap::initMapFinder(int w, int h) {
    // The graph comes first, since the finder is handed the bare areaMap pointer. That graph has
    // to live as long as the finder works on it.
    buildGraph(w, h);
    finder = std::make_unique<AStar>(areaMap.get());
    // The order is the contract: a unit's tick picks one of these.
    finder->addHeuristic(new TempHeuristics(this));
    finder->addHeuristic(new IAStartHeuristic1());
    finder->addHeuristic(new IAStartHeuristic2());
    finder->addHeuristic(new ClosesHeuristic());
    // The repeated classes hold places of their own. Counted from 0, this is number 4, and leaving
    // out a repeat would shift every estimate after it.
    finder->addHeuristic(new IAStartHeuristic1());
    finder->addHeuristic(new IAStartHeuristic2());
    finder->addHeuristic(new ClosesHeuristic());
    finder->addHeuristic(new IAStartHeuristic2());
    finder->addHeuristic(new ClosesHeuristic());
    finder->addHeuristic(new IAStartHeuristic1());
}

void BattleMap::raiseToMove(int x, int y) {
    // Only ever raises: a cell that already has a higher type keeps it, so the ring of one
    // building does not overwrite its neighbour.
    if (isInGrid(x, y) && getIsoType(x, y) < CAN_MOVE) setIsoType(x, y, CAN_MOVE);
}

void BattleMap::setBuilding(int x, int y, int w, int h, int type, int margin, int id, int ring) {
    for (int i = -ring; i < w + ring; ++i)
        for (int j = -ring; j < h + ring; ++j) {
            const int cx = x + i, cy = y + j;
            if (!isInGrid(cx, cy)) continue;
            // With w = h = 9, margin 1 and ring 2, i runs from -2 to 10: 1 to 7 is the inner part,
            // 0 and 8 are the outline, the rest is only raised.
            if (i >= margin && i < w - margin && j >= margin && j < h - margin) {
                setIsoType(cx, cy, type);
                setIsoNodeId(cx, cy, id);
                continue;
            }
            // Both tests include the corners, so the outline closes. With margin 0 it lies at -1
            // and w, which the loops reach only if ring is at least 1.
            const bool sideColumn = (i == margin - 1 || i == w - margin) && j >= margin - 1 && j <= h - margin;
            const bool sideRow = (j == margin - 1 || j == h - margin) && i >= margin - 1 && i <= w - margin;
            if (sideColumn || sideRow) setIsoNodeId(cx, cy, id);
            raiseToMove(cx, cy);
        }
}

void BattleMap::setWall(int x, int y, int w, int h, int type, int id) {
    // Unlike a building, a wall has no margin and its ring gets no id. A 1 by 1 wall visits 7 by 7
    // cells: one typed, 48 at most raised.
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
    // Undoes x + y * width: at width 132, cell 270 is x = 6, y = 2.
    const int cx = centre % width, cy = centre / width;
    int x0 = cx - radius, x1 = cx + radius, y0 = cy - radius, y1 = cy + radius;
    if (side) {
        // The two diagonals through the centre split the grid into four sectors, and the one
        // holding `from` picks the edge. From (10, 10) to centre (20, 12), dx = 10 and dy = 2, so
        // the edge is x = 20 - radius. If `from` is the centre itself, the last branch applies.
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

// ---- taps ------------------------------------------------------------------------------------

CLayerPinchZoom* BattleMap::cityLayer() const { return dynamic_cast<CLayerPinchZoom*>(getParent()); }

bool BattleMap::nearStart() const {
    const float dx = currentPoint.x - startPoint.x, dy = currentPoint.y - startPoint.y;
    // Squares are compared to spare the root. A finger 6 across and 8 up gives exactly 100 and
    // still counts as near.
    return dx * dx + dy * dy <= kTapSlackSquared;
}

void BattleMap::ccTouchesBegan(const std::vector<engine::Touch*>& list, engine::Event* event) {
    if (!list.empty()) {
        startPoint = currentPoint = list.front()->getLocation();
        if (list.size() > 1) secondPoint = list[1]->getLocation();
        holdTime = 0;
        holding = true;
    }
    if (CLayerPinchZoom* city = cityLayer()) city->ccTouchesBegan(list, event);
}

void BattleMap::ccTouchesMoved(const std::vector<engine::Touch*>& list, engine::Event* event) {
    if (!list.empty()) {
        currentPoint = list.front()->getLocation();
        if (list.size() > 1) secondPoint = list[1]->getLocation();
        // Straying restarts the wait for repeats. Once repeats run they follow the finger, because
        // update taps at currentPoint without asking nearStart.
        if (!repeating && !nearStart()) holdTime = 0;
    }
    // Repeating taps hold the camera still.
    if (repeating) return;
    if (CLayerPinchZoom* city = cityLayer()) city->ccTouchesMoved(list, event);
}

void BattleMap::ccTouchesEnded(const std::vector<engine::Touch*>& list, engine::Event* event) {
    if (list.size() == 1) {
        currentPoint = list.front()->getLocation();
        if (nearStart()) onTap(currentPoint);
    }
    holding = false;
    repeating = false;
    holdTime = 0;
    // Passed on after a tap as well, because the pinch layer gives back here the touch references
    // it took when they began.
    if (CLayerPinchZoom* city = cityLayer()) city->ccTouchesEnded(list, event);
}

void BattleMap::ccTouchesCancelled(const std::vector<engine::Touch*>& list, engine::Event* event) {
    holding = false;
    repeating = false;
    holdTime = 0;
    if (CLayerPinchZoom* city = cityLayer()) city->ccTouchesCancelled(list, event);
}

void BattleMap::update(float dt) {
    if (holding && !repeating && nearStart()) {
        holdTime += dt;
        // The first repeated tap needs this wait plus one kRepeatSeconds, so it comes a little
        // over 0.6 seconds after the finger went down.
        if (holdTime > kHoldSeconds) {
            repeating = true;
            holdTime = 0;
        }
    } else if (holding && repeating) {
        holdTime += dt;
        if (holdTime > kRepeatSeconds) {
            // Starting again from zero allows one tap a frame at most, however long the frame was.
            holdTime = 0;
            onTap(currentPoint);
        }
    }
    BaseMap::update(dt);
}

void BattleMap::onTap(const engine::Vec2& point) {
    // The battle decides whether a tap deploys in this state.
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->onClickMap(convertToNodeSpace(point));
}
