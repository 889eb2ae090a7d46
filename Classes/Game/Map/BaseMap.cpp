/*
 * Keeps a square grid in three parallel arrays (type, object, building), all indexed by x + y *
 * width, and converts between cell indexes, cell coordinates and isometric map points. setGrid
 * empties the arrays and loadMapData fills them, so a new geometry needs both calls in that order.
 * Type changes are passed on to the search graph when there is one, because path finding reads the
 * graph's nodes and not the arrays. Accessors taking coordinates check the grid and then go
 * through the index versions, which check the array itself.
 */
#include "Game/Map/BaseMap.h"

#include "Game/Map/PathFinding/AStar.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "engine/nodes/SpriteBatchNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

BaseMap* BaseMap::create() { return engine::create<BaseMap>(); }

// A virtual call in a constructor runs the version of BaseMap, not an override. A derived map that
// builds a graph in initMapFinder must therefore load its data again once it is constructed.
BaseMap::BaseMap() { loadMapData(); }

BaseMap::~BaseMap() {
    for (engine::SpriteBatchNode* batch : batchNodes) batch->release();
}

void BaseMap::setGrid(int side, int borderCells, double ox, double oy, double halfW, double halfH) {
    // A negative side counts as 0. From here until loadMapData the arrays are empty, so each cell
    // reads as IS_HOUSE even where isInGrid is true.
    width = height = side > 0 ? side : 0;
    border = borderCells;
    originX = ox;
    originY = oy;
    halfWidth = halfW;
    halfHeight = halfH;
    reset();
}

void BaseMap::loadMapData(const std::vector<int>*) {
    // Both sides are widened before the multiplication, so the product is not formed in int. The
    // default side of 44 gives 1936 cells.
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    cellTypes.assign(cells, CAN_BUILD);
    cellObjects.assign(cells, nullptr);
    cellBuildings.assign(cells, nullptr);
    // Must come after the arrays are filled, as buildGraph copies the cell types into the nodes.
    initMapFinder(width, height);
}

// Without an override areaMap and finder stay null: getIsoNode gives null and pathTo an empty way.
void BaseMap::initMapFinder(int, int) {}

// Drops the old searcher before the graph is replaced and makes no new one, so pathTo finds
// nothing until the derived class sets finder.
void BaseMap::buildGraph(int w, int h) {
    finder.reset();
    areaMap = std::make_unique<AreaMap>(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (AStarNode* node = areaMap->getNode(x, y)) {
                areaMap->setType(node, getIsoType(x, y));
                areaMap->setBuildingId(node, -1);
            }
}

void BaseMap::reset() {
    cellTypes.clear();
    cellObjects.clear();
    cellBuildings.clear();
}

// Unlike reset, this keeps the arrays at their size, so the grid can be used at once without
// loadMapData.
void BaseMap::clearMap() {
    std::fill(cellTypes.begin(), cellTypes.end(), CAN_BUILD);
    std::fill(cellObjects.begin(), cellObjects.end(), nullptr);
    std::fill(cellBuildings.begin(), cellBuildings.end(), nullptr);
    if (areaMap) areaMap->clearMap();
}

namespace {
// Compares with the array's real size and not with width * height, so an emptied array rejects
// every index.
template <class T> bool inside(const std::vector<T>& cells, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < cells.size();
}
} // namespace

int BaseMap::getCellType(int index) const {
    // IS_HOUSE has the same value as CANT_MOVE, so the outside reads as blocked on city and battle
    // grids alike.
    return inside(cellTypes, index) ? cellTypes[static_cast<std::size_t>(index)] : IS_HOUSE;
}
int BaseMap::getIsoType(int x, int y) const { return isInGrid(x, y) ? getCellType(isoToCell(x, y)) : IS_HOUSE; }
void BaseMap::setCellType(int index, int type) {
    // Past this test the array is filled, which means width is above 0 and the divisions below are
    // defined.
    if (!inside(cellTypes, index)) return;
    cellTypes[static_cast<std::size_t>(index)] = type;
    // The search reads the node's copy of the type.
    if (AStarNode* node = getIsoNode(index % width, index / width)) areaMap->setType(node, type);
}
void BaseMap::setIsoType(int x, int y, int type) {
    if (isInGrid(x, y)) setCellType(isoToCell(x, y), type);
}
MapObject* BaseMap::getCellObj(int index) const {
    return inside(cellObjects, index) ? cellObjects[static_cast<std::size_t>(index)] : nullptr;
}
MapObject* BaseMap::getIsoObj(int x, int y) const { return isInGrid(x, y) ? getCellObj(isoToCell(x, y)) : nullptr; }
void BaseMap::setCellObj(int index, MapObject* object) {
    if (inside(cellObjects, index)) cellObjects[static_cast<std::size_t>(index)] = object;
}
void BaseMap::setIsoObj(int x, int y, MapObject* object) {
    if (isInGrid(x, y)) setCellObj(isoToCell(x, y), object);
}
BuildingObject* BaseMap::getCellBuildingObj(int index) const {
    return inside(cellBuildings, index) ? cellBuildings[static_cast<std::size_t>(index)] : nullptr;
}
BuildingObject* BaseMap::getIsoBuildingObj(int x, int y) const {
    return isInGrid(x, y) ? getCellBuildingObj(isoToCell(x, y)) : nullptr;
}
void BaseMap::setCellBuildingObj(int index, BuildingObject* building) {
    if (inside(cellBuildings, index)) cellBuildings[static_cast<std::size_t>(index)] = building;
}
void BaseMap::setIsoBuildingObj(int x, int y, BuildingObject* building) {
    if (isInGrid(x, y)) setCellBuildingObj(isoToCell(x, y), building);
}

// With origin 0 and half cells of 1, cell (3, 1) lies at point (2, 4): x grows with the column and
// shrinks with the row, y grows with both.
engine::Vec2 BaseMap::isoToPoint(int x, int y) const {
    return engine::Vec2(static_cast<float>(originX + (x - y) * halfWidth),
                        static_cast<float>(originY + (x + y) * halfHeight));
}

engine::Vec2 BaseMap::pointToIso(const engine::Vec2& point) const {
    // Undoes isoToPoint: a is column minus row and b is column plus row, so half their sum is the
    // column and half their difference the row. Point (2.5, 4.7) gives 3.6 and 1.1, hence cell (3,
    // 1).
    const double a = (point.x - originX) / halfWidth;
    const double b = (point.y - originY) / halfHeight;
    return engine::Vec2(static_cast<float>(std::trunc((b + a) / 2)), static_cast<float>(std::trunc((b - a) / 2)));
}

int BaseMap::pointToCell(const engine::Vec2& point) const {
    const engine::Vec2 iso = pointToIso(point);
    // Tested as floats first: a point far off the map (or a map of no cell size) gives values
    // no int holds.
    if (!(iso.x >= 0 && iso.y >= 0 && iso.x < width && iso.y < height)) return -1;
    return isoToCell(static_cast<int>(iso.x), static_cast<int>(iso.y));
}

engine::Vec2 BaseMap::cellToIso(int index) const {
    // A grid without cells gives (0, 0) and avoids a division by zero. On a side of 44, index 47
    // is cell (3, 1).
    if (width <= 0) return engine::Vec2();
    return engine::Vec2(static_cast<float>(index % width), static_cast<float>(index / width));
}

engine::Vec2 BaseMap::cellToPoint(int index) const {
    const engine::Vec2 iso = cellToIso(index);
    return isoToPoint(static_cast<int>(iso.x), static_cast<int>(iso.y));
}

namespace {
int sign(int v) { return (v > 0) - (v < 0); }

// Direction codes by the signs of the column and row differences, [dx + 1][dy + 1].
constexpr int kDirBySigns[3][3] = {
    {5, 6, 7}, // dx -1: dy -1, 0, +1
    {4, 1, 8}, // dx 0 (the same cell is 1)
    {3, 2, 1}, // dx +1
};

// The slope dx / dy of a step as a double. A step along a row (dy == 0) gives +inf or -inf by
// the sign of dx, as the IEEE quotient does; a zero step (a cell repeated) gives NaN, which
// equals nothing, so such a point is always kept.
double slope(int dx, int dy) {
    if (dy != 0) return static_cast<double>(dx) / dy;
    if (dx > 0) return std::numeric_limits<double>::infinity();
    if (dx < 0) return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}
} // namespace

int BaseMap::getDirToCell(int from, int to) const {
    if (width <= 0) return 1;
    // Only the signs count, not the distance. On a side of 44, from 47 (3, 1) to 90 (2, 2) the
    // signs are -1 and +1, which is code 7.
    const int dx = sign(to % width - from % width);
    const int dy = sign(to / width - from / width);
    return kDirBySigns[dx + 1][dy + 1];
}

AStarNode* BaseMap::getIsoNode(int x, int y) const { return areaMap ? areaMap->getNode(x, y) : nullptr; }

void BaseMap::setIsoNodeId(int x, int y, int id) {
    // A node can only come from an existing areaMap, so the pointer needs no test of its own.
    if (AStarNode* node = getIsoNode(x, y)) areaMap->setBuildingId(node, id);
}

std::vector<int> BaseMap::pathTo(int from, int to, int mode, bool firstHeuristic, bool limitExpansions, bool exactGoal,
                                 int kind) {
    std::vector<int> cells;
    // Both ends must be cells of the loaded grid; this also keeps width from being 0 in the
    // divisions below.
    if (!finder || !inside(cellTypes, from) || !inside(cellTypes, to)) return cells;
    const std::unique_ptr<Path> path = finder->findShortestPath(from % width, from / width, to % width, to / width,
                                                                mode, false, firstHeuristic, limitExpansions, exactGoal,
                                                                kind);
    if (!path) return cells;
    cells.reserve(static_cast<std::size_t>(path->getLength()));
    // The nodes are turned into plain cell indexes, so the caller holds nothing of the path, which
    // is freed on return.
    for (const AStarNode* node : path->getWay()) cells.push_back(isoToCell(node->x, node->y));
    return cells;
}

std::vector<int> BaseMap::optimizePath(const std::vector<int>& list) const {
    if (list.size() <= 2 || width <= 0) return list;
    std::vector<int> kept{list.front()};
    for (std::size_t i = 1; i + 1 < list.size(); ++i) {
        const int prev = list[i - 1], at = list[i], next = list[i + 1];
        // Compares the step into the cell with the step out of it. On a side of 44, the way 0, 1,
        // 2, 46 goes right twice and then down a row: cell 1 has equal slopes and is dropped, cell
        // 2 has infinity against 0 and is kept, leaving 0, 2, 46.
        const double in = slope(at % width - prev % width, at / width - prev / width);
        const double out = slope(next % width - at % width, next / width - at / width);
        if (!(in == out)) kept.push_back(at);
    }
    kept.push_back(list.back());
    return kept;
}
