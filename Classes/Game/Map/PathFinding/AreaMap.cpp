#include "Game/Map/PathFinding/AreaMap.h"

#include <cstdlib>

AStarNode::AStarNode(int nx, int ny) : x(nx), y(ny) {}

void AStarNode::refresh(int nx, int ny) {
    distanceFromStart = 0;
    heuristicDistanceFromGoal = 0;
    parent = nullptr;
    x = nx;
    y = ny;
    type = 0;
    buildingId = -1;
    isStart = false;
    isGoal = false;
    opened = false;
    closed = false;
    sortKey = 0;
    heapIndex = -1;
    touched = false;
}

AreaMap::AreaMap(int w, int h) : height(h > 0 ? h : 0), width(w > 0 ? w : 0) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    storage.reserve(count);
    nodes.reserve(count);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) storage.emplace_back(x, y);
    for (AStarNode& node : storage) nodes.push_back(&node);
    // The order of each list is the order the search looks at the neighbours in.
    for (AStarNode* node : nodes) {
        const int x = node->x;
        const int y = node->y;
        const bool up = y > 0;
        const bool right = x + 1 < width;
        const bool down = y + 1 < height;
        const bool left = x > 0;
        std::vector<AStarNode*>& list = node->neighbors;
        if (up) list.push_back(at(x, y - 1));
        if (up && right) list.push_back(at(x + 1, y - 1));
        if (right) list.push_back(at(x + 1, y));
        if (right && down) list.push_back(at(x + 1, y + 1));
        if (down) list.push_back(at(x, y + 1));
        if (left && down) list.push_back(at(x - 1, y + 1));
        if (left) list.push_back(at(x - 1, y));
        if (left && up) list.push_back(at(x - 1, y - 1));
    }
}

AreaMap::~AreaMap() { clear(); }

AStarNode* AreaMap::at(int x, int y) const {
    return nodes[static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * static_cast<std::size_t>(height)];
}

AStarNode* AreaMap::getNode(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || nodes.empty()) return nullptr;
    return at(x, y);
}

AStarNode* AreaMap::getNodeByCell(int i) const {
    // Position 0 gives none as well: callers treat cell 0 as "no cell".
    if (i < 1 || static_cast<std::size_t>(i) >= nodes.size()) return nullptr;
    return nodes[static_cast<std::size_t>(i)];
}

double AreaMap::getDistBetween(const AStarNode* a, const AStarNode* b) const {
    if (!a || !b) return 0;
    if (a->x == b->x || a->y == b->y) return 1;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    return dy * dy + dx * dx;
}

double AreaMap::getDistWithNeighbor(const AStarNode* a, const AStarNode* b) const {
    if (!a || !b) return 0;
    return stepCost(a, b);
}

std::vector<AStarNode*> AreaMap::getNodeRange(const AStarNode* node, int r, int mode) const {
    std::vector<AStarNode*> list;
    if (!node || r < 0) return list;
    for (int y = node->y - r; y <= node->y + r; ++y)
        for (int x = node->x - r; x <= node->x + r; ++x) {
            AStarNode* found = getNode(x, y);
            if (found && !found->isObstacle(mode)) list.push_back(found);
        }
    return list;
}

void AreaMap::clearMap() {
    for (AStarNode* node : nodes) node->refresh(node->x, node->y);
}

void AreaMap::clear() {
    nodes.clear();
    storage.clear();
}
