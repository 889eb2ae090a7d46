#include "Game/Map/PathFinding/AreaMap.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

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
    openedBy = 0;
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

unsigned AreaMap::nextSearchNumber() {
    if (++searches == 0) {
        // Once in 2^32 searches the numbers start again, from a clean grid.
        for (AStarNode* node : nodes) node->openedBy = 0;
        searches = 1;
    }
    return searches;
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
    const int was = node->type;
    node->type = type;
    for (Regions& r : regions) {
        if (r.version != version) continue;
        const bool wasOpen = was <= r.mode;
        if (wasOpen == (type <= r.mode)) continue;
        if (!wasOpen) {
            join(r, node);
        } else if (r.label[static_cast<std::size_t>(node - storage.data())] != 0) {
            // The cell may split its region: labelled again when a search asks. An unknown
            // region's cell touches no known one.
            r.version = version - 1;
        }
    }
}

void AreaMap::setBuildingId(AStarNode* node, int id) {
    if (!node || node->buildingId == id) return;
    const int was = node->buildingId;
    node->buildingId = id;
    int roots[kNeighbors];
    for (Regions& r : regions) {
        if (r.version != version) continue;
        const int count = takers(r, node, roots);
        if (count == 0) continue;
        // Another cell of the region may give the old id as well: the lists keep no counts.
        if (was >= 0) {
            r.version = version - 1;
            continue;
        }
        for (int i = 0; i < count; ++i) {
            std::vector<int>& list = r.entered[static_cast<std::size_t>(roots[i] - 1)];
            const auto at = std::lower_bound(list.begin(), list.end(), id);
            if (at == list.end() || *at != id) list.insert(at, id);
        }
    }
}

int AreaMap::takers(Regions& r, const AStarNode* node, int (&roots)[kNeighbors]) const {
    const AStarNode* const first = storage.data();
    if (!node->isObstacle(r.mode)) {
        const int own = r.label[static_cast<std::size_t>(node - first)];
        if (own == 0) return 0;
        roots[0] = rootOf(r, own);
        return 1;
    }
    int count = 0;
    const unsigned inside = neighborMask(node);
    for (int k = 0; k < kNeighbors; ++k) {
        if (!(inside & (1u << k))) continue;
        const AStarNode* const near = neighbor(node, k);
        if (near->isObstacle(r.mode)) continue;
        const int label = r.label[static_cast<std::size_t>(near - first)];
        if (label == 0) continue;
        const int root = rootOf(r, label);
        if (std::find(roots, roots + count, root) == roots + count) roots[count++] = root;
    }
    return count;
}

void AreaMap::join(Regions& r, AStarNode* node) {
    const AStarNode* const first = storage.data();
    const unsigned inside = neighborMask(node);
    int roots[kNeighbors];
    int count = 0;
    bool unknownBeside = false;
    for (int k = 0; k < kNeighbors; ++k) {
        if (!(inside & (1u << k))) continue;
        const AStarNode* const near = neighbor(node, k);
        if (near->isObstacle(r.mode)) continue;
        const int label = r.label[static_cast<std::size_t>(near - first)];
        if (label == 0) {
            unknownBeside = true;
            continue;
        }
        const int root = rootOf(r, label);
        if (std::find(roots, roots + count, root) == roots + count) roots[count++] = root;
    }
    // Only unknown regions meet here: the joined one stays unknown until a search asks.
    if (count == 0) return;
    // The root with the longest list takes the others in.
    int root = roots[0];
    for (int i = 1; i < count; ++i)
        if (r.entered[static_cast<std::size_t>(roots[i] - 1)].size() >
            r.entered[static_cast<std::size_t>(root - 1)].size())
            root = roots[i];
    joinedIds.clear();
    for (int i = 0; i < count; ++i) {
        if (roots[i] == root) continue;
        r.up[static_cast<std::size_t>(roots[i] - 1)] = root;
        std::vector<int>& taken = r.entered[static_cast<std::size_t>(roots[i] - 1)];
        joinedIds.insert(joinedIds.end(), taken.begin(), taken.end());
        std::vector<int>().swap(taken);
    }
    r.label[static_cast<std::size_t>(node - first)] = root;
    // The blocked cells beside it now border the region. Its own id is in the list already: as
    // a blocked cell it bordered the regions it joins.
    for (int k = 0; k < kNeighbors; ++k) {
        if (!(inside & (1u << k))) continue;
        const AStarNode* const near = neighbor(node, k);
        if (near->isObstacle(r.mode)) {
            if (near->buildingId >= 0) joinedIds.push_back(near->buildingId);
        } else if (unknownBeside && r.label[static_cast<std::size_t>(near - first)] == 0) {
            // A known region stays whole: the unknown one it now meets is labelled with it.
            flood(r, near, root, joinedIds);
        }
    }
    addIds(r.entered[static_cast<std::size_t>(root - 1)], joinedIds, mergedIds);
}

void AreaMap::addIds(std::vector<int>& list, std::vector<int>& more, std::vector<int>& scratch) {
    // Most cells opened beside a region bring nothing new.
    more.erase(std::remove_if(more.begin(), more.end(),
                              [&list](int id) { return std::binary_search(list.begin(), list.end(), id); }),
               more.end());
    if (more.empty()) return;
    std::sort(more.begin(), more.end());
    more.erase(std::unique(more.begin(), more.end()), more.end());
    scratch.clear();
    std::merge(list.begin(), list.end(), more.begin(), more.end(), std::back_inserter(scratch));
    list.swap(scratch);
    more.clear();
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
        r.up.clear();
        r.entered.clear();
    }
    return r;
}

int AreaMap::rootOf(Regions& r, int label) {
    // Halving the way on each look-up keeps chains of joins short.
    for (;;) {
        int& up = r.up[static_cast<std::size_t>(label - 1)];
        if (up == label) return label;
        up = r.up[static_cast<std::size_t>(up - 1)];
        label = up;
    }
}

int AreaMap::regionOf(Regions& r, const AStarNode* node) const {
    const int own = r.label[static_cast<std::size_t>(node - storage.data())];
    if (own != 0) return rootOf(r, own);
    const int label = static_cast<int>(r.entered.size()) + 1;
    r.entered.emplace_back();
    r.up.push_back(label);
    std::vector<int>& entered = r.entered.back();
    flood(r, node, label, entered);
    std::sort(entered.begin(), entered.end());
    entered.erase(std::unique(entered.begin(), entered.end()), entered.end());
    return label;
}

void AreaMap::flood(Regions& r, const AStarNode* node, int label, std::vector<int>& entered) const {
    const AStarNode* const first = storage.data();
    const int mode = r.mode;
    r.label[static_cast<std::size_t>(node - first)] = label;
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
        return label != 0 && std::find(begin, end, rootOf(r, label)) != end;
    }
    // Once inside, the building's cells may join regions on the way to an exact goal cell: the
    // search decides.
    return std::any_of(begin, end, [&r, building](int label) {
        const std::vector<int>& entered = r.entered[static_cast<std::size_t>(label - 1)];
        return std::binary_search(entered.begin(), entered.end(), building);
    });
}
