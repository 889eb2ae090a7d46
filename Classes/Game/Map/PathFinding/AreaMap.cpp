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
}

AreaMap::AreaMap(int w, int h) : height(h > 0 ? h : 0), width(w > 0 ? w : 0) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    storage.reserve(count);
    nodes.reserve(count);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) storage.emplace_back(x, y);
    for (AStarNode& node : storage) nodes.push_back(&node);
    const std::ptrdiff_t column = height;
    const std::ptrdiff_t steps[kNeighbors] = {-1, column - 1, column, column + 1, 1, 1 - column, -column, -column - 1};
    std::copy(steps, steps + kNeighbors, step);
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

std::vector<AStarNode*> AreaMap::getNeighbors(const AStarNode* node) const {
    std::vector<AStarNode*> list;
    if (!node) return list;
    const unsigned inside = neighborMask(node);
    for (int k = 0; k < kNeighbors; ++k)
        if (inside & (1u << k)) list.push_back(neighbor(node, k));
    return list;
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

AreaMap::Regions& AreaMap::regionsOf(int mode) const {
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
    if (r.version != version) {
        r.version = version;
        r.label.assign(storage.size(), 0);
        r.entered.clear();
    }
    return r;
}

int AreaMap::regionOf(Regions& r, const AStarNode* node) const {
    const AStarNode* const first = storage.data();
    int& own = r.label[static_cast<std::size_t>(node - first)];
    if (own != 0) return own;
    const int mode = r.mode;
    const int label = static_cast<int>(r.entered.size()) + 1;
    r.entered.emplace_back();
    std::vector<int>& entered = r.entered.back();
    own = label;
    queue.clear();
    queue.push_back(const_cast<AStarNode*>(node));
    // A building's id is taken once per flood, not once per cell of it and beside it.
    if (++floodStamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0u);
        floodStamp = 1;
    }
    const auto enter = [this, &entered](int id) {
        if (id < 0) return;
        const std::size_t i = static_cast<std::size_t>(id);
        if (i < kMaxStampedId) {
            if (stamps.size() <= i) stamps.resize(i + 1, 0);
            if (stamps[i] == floodStamp) return;
            stamps[i] = floodStamp;
        }
        entered.push_back(id);
    };
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const AStarNode* at = queue[head];
        enter(at->buildingId);
        const unsigned inside = neighborMask(at);
        for (int k = 0; k < kNeighbors; ++k) {
            if (!(inside & (1u << k))) continue;
            AStarNode* const near = neighbor(at, k);
            int& seen = r.label[static_cast<std::size_t>(near - first)];
            if (seen != 0) continue;
            if (near->isObstacle(mode)) {
                // A building's cells are open to a search for it whatever their type.
                enter(near->buildingId);
                continue;
            }
            seen = label;
            queue.push_back(near);
        }
    }
    std::sort(entered.begin(), entered.end());
    entered.erase(std::unique(entered.begin(), entered.end()), entered.end());
    return label;
}

bool AreaMap::mayReach(const AStarNode* start, const AStarNode* goal, int mode) const {
    if (!start || !goal || start == goal) return true;
    const int building = goal->buildingId;
    const unsigned inside = neighborMask(start);
    // The search steps from the start (open or not) to its open neighbours and its goal
    // building's cells; from there on it stays in those neighbours' regions until it enters
    // the building.
    if (building >= 0) {
        if (start->buildingId == building) return true;
        for (int k = 0; k < kNeighbors; ++k)
            if ((inside & (1u << k)) && neighbor(start, k)->buildingId == building) return true;
    }
    Regions& r = regionsOf(mode);
    int own[9];
    int count = 0;
    if (!start->isObstacle(mode)) {
        own[count++] = regionOf(r, start);
    } else {
        for (int k = 0; k < kNeighbors; ++k)
            if ((inside & (1u << k)) && !neighbor(start, k)->isObstacle(mode))
                own[count++] = regionOf(r, neighbor(start, k));
    }
    const int* const begin = own;
    const int* const end = own + count;
    if (building < 0) {
        // The goal's label is known when it lies in one of the start's regions.
        if (goal->isObstacle(mode)) return false;
        const int label = r.label[static_cast<std::size_t>(goal - storage.data())];
        return std::find(begin, end, label) != end;
    }
    // Once inside, the building's cells may join regions on the way to an exact goal cell: the
    // search decides.
    return std::any_of(begin, end, [&r, building](int label) {
        const std::vector<int>& entered = r.entered[static_cast<std::size_t>(label - 1)];
        return std::binary_search(entered.begin(), entered.end(), building);
    });
}
