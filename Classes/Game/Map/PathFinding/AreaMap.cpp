#include "Game/Map/PathFinding/AreaMap.h"

#include <algorithm>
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
    markChanged();
}

void AreaMap::clear() {
    nodes.clear();
    storage.clear();
    regions.clear();
    markChanged();
}

void AreaMap::setType(AStarNode* node, int type) {
    if (!node || node->type == type) return;
    node->type = type;
    markChanged();
}

void AreaMap::setBuildingId(AStarNode* node, int id) {
    if (!node || node->buildingId == id) return;
    node->buildingId = id;
    markChanged();
}

const AreaMap::Regions& AreaMap::regionsOf(int mode) const {
    Regions* found = nullptr;
    for (Regions& r : regions)
        if (r.mode == mode) found = &r;
    if (!found) {
        regions.emplace_back();
        found = &regions.back();
        found->mode = mode;
        found->version = version - 1;
    }
    Regions& r = *found;
    if (r.version == version) return r;
    r.version = version;
    r.label.assign(storage.size(), 0);
    r.entered.clear();
    int next = 0;
    for (const AStarNode& seed : storage) {
        if (seed.isObstacle(mode) || labelOf(r, &seed) != 0) continue;
        const int label = ++next;
        queue.clear();
        queue.push_back(const_cast<AStarNode*>(&seed));
        r.label[static_cast<std::size_t>(&seed - storage.data())] = label;
        for (std::size_t head = 0; head < queue.size(); ++head)
            for (AStarNode* near : queue[head]->neighbors) {
                int& at = r.label[static_cast<std::size_t>(near - storage.data())];
                if (at != 0 || near->isObstacle(mode)) continue;
                at = label;
                queue.push_back(near);
            }
    }
    // A building's cells are open to a search for it whatever their type, so a search enters
    // the building from any region that holds one of its cells or touches one.
    for (const AStarNode& node : storage) {
        if (node.buildingId < 0) continue;
        std::vector<int>& into = r.entered[node.buildingId];
        auto note = [&into](int label) {
            if (label != 0 && std::find(into.begin(), into.end(), label) == into.end()) into.push_back(label);
        };
        note(labelOf(r, &node));
        for (const AStarNode* near : node.neighbors) note(labelOf(r, near));
    }
    return r;
}

bool AreaMap::mayReach(const AStarNode* start, const AStarNode* goal, int mode) const {
    if (!start || !goal || start == goal) return true;
    const int building = goal->buildingId;
    // The search steps from the start (open or not) to its open neighbours and its goal
    // building's cells; from there on it stays in those neighbours' regions until it enters
    // the building.
    if (building >= 0) {
        if (start->buildingId == building) return true;
        for (const AStarNode* near : start->neighbors)
            if (near->buildingId == building) return true;
    }
    const Regions& r = regionsOf(mode);
    int own[9];
    int count = 0;
    if (const int label = labelOf(r, start)) {
        own[count++] = label;
    } else {
        for (const AStarNode* near : start->neighbors)
            if (const int label = labelOf(r, near)) own[count++] = label;
    }
    auto owned = [&own, count](int label) { return label != 0 && std::find(own, own + count, label) != own + count; };
    if (building < 0) return owned(labelOf(r, goal));
    auto entry = r.entered.find(building);
    if (entry == r.entered.end()) return false;
    // Once inside, the building's cells may join regions on the way to an exact goal cell: the
    // search decides.
    return std::any_of(entry->second.begin(), entry->second.end(), owned);
}
