#include "Game/Map/PathFinding/AStar.h"

#include "Game/Battle/BattleMeter.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "engine/base/Log.h"

#include <utility>

namespace {
// Sorts by the temporary-goal key: middle pivot, partition from both ends, recursion on the left
// side and a loop on the right one. Which of equal keys comes first follows from these steps,
// and the first node is the goal a unit walks to.
void quickSort(std::vector<AStarNode*>& list, int low, int high) {
    while (low < high) {
        const double pivot = list[static_cast<std::size_t>((low + high) / 2)]->sortKey;
        int i = low;
        int j = high;
        while (i <= j) {
            while (list[static_cast<std::size_t>(i)]->sortKey < pivot) ++i;
            while (list[static_cast<std::size_t>(j)]->sortKey > pivot) --j;
            if (i <= j) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (low < j) quickSort(list, low, j);
        low = i;
    }
}
} // namespace

AStar::AStar(AreaMap* searched) : map(searched) {}

AStar::~AStar() = default;

unsigned AStar::currentTick() const {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    return battle ? static_cast<unsigned>(battle->getTick()) : 0u;
}

bool AStar::inOwnCity() const { return GameDataMgr::gameState == GameState::kOwnCity; }

void AStar::addHeuristic(IAStartHeuristic* heuristic) {
    if (heuristic) heuristics.emplace_back(heuristic);
}

const IAStartHeuristic* AStar::getHeuristic(int index) const {
    if (index < 0 || index >= getHeuristicCount()) return nullptr;
    return heuristics[static_cast<std::size_t>(index)].get();
}

int AStar::heuristicIndex(bool firstHeuristic, int kind) const {
    const unsigned n = static_cast<unsigned>(heuristics.size());
    // With one estimate (or none) there is nothing to choose, and nothing to divide by.
    if (firstHeuristic || inOwnCity() || n <= 1) return 0;
    const unsigned tick = currentTick();
    if (kind > 1) return static_cast<int>(1u + tick % (n - 1u));
    return static_cast<int>(tick % n);
}

void AStar::resetTouched() {
    // Only the closed flags are cleared in the nodes: a node opened by an earlier search carries
    // an earlier number, so the opened nodes need no walk, and the open list is emptied without
    // one (a node's heap index counts only while the list holds it). Cost and parent are left:
    // a search sets both on a node before anything reads them (the start's parent is cleared
    // when it starts).
    for (AStarNode* node : closedNodes) node->closed = false;
    closedNodes.clear();
    searchNumber = map->nextSearchNumber();
    heap.releaseAll();
}

inline double AStar::estimate(const AStarNode* node) const {
    return current ? current->getEstimatedDistToGoal(node->x, node->y, map->goalX, map->goalY) : 0;
}

std::unique_ptr<Path> AStar::findShortestPath(int startX, int startY, int goalX, int goalY, int searchMode, bool,
                                              bool firstHeuristic, bool limitExpansions, bool exactGoal, int kind) {
    const BattleMeterScope meter(BattleMeter::PATH);
    lastExpansions = 0;
    if (!map) return nullptr;
    AStarNode* start = map->getNode(startX, startY);
    AStarNode* goal = map->getNode(goalX, goalY);
    // Stored before the outside check, so a search that cannot start leaves nothing of the last.
    map->setStart(startX, startY);
    map->setGoal(goalX, goalY);
    mode = searchMode;
    const int goalBuilding = goal ? goal->buildingId : -1;
    map->goalBuildingId = goalBuilding;
    if (!start || !goal) return nullptr;

    const int chosen = heuristicIndex(firstHeuristic, kind);
    current = chosen >= 0 && chosen < getHeuristicCount() ? heuristics[static_cast<std::size_t>(chosen)].get()
                                                          : nullptr;

    resetTouched();
    // A goal outside every region the start touches would cost a search of all of them.
    if (skipUnreachable && !map->mayReach(start, goal, mode)) return nullptr;
    int expansions = 0;

    start->distanceFromStart = 0;
    start->parent = nullptr;
    start->heuristicDistanceFromGoal = estimate(start);
    start->openedBy = searchNumber;
    heap.push(start);

    for (;;) {
        if (heap.getLength() == 0) return nullptr;
        if (limitExpansions) {
            if (expansions > kExpansionLimit - 1) return nullptr;
            ++expansions;
        }
        AStarNode* node = heap.pop();
        ++lastExpansions;

        // Any cell of the goal building will do, unless the goal cell itself is asked for.
        const bool atGoal = node == goal || (!exactGoal && goalBuilding >= 0 && node->buildingId == goalBuilding);
        if (atGoal) {
            auto path = std::make_unique<Path>();
            if (node == start) {
                path->appendPoint(start);
                return path;
            }
            // One walk back into a list kept between searches; the way is made from it at its size.
            trail.clear();
            for (AStarNode* step = node; step->parent; step = step->parent) trail.push_back(step);
            path->setWay(std::vector<AStarNode*>(trail.rbegin(), trail.rend()));
            return path;
        }

        node->closed = true;
        closedNodes.push_back(node);
        const double reached = node->distanceFromStart;
        const unsigned inside = map->neighborMask(node);
        for (int k = 0; k < AreaMap::kNeighbors; ++k) {
            if (!(inside & (1u << k))) continue;
            AStarNode* const next = map->neighbor(node, k);
            if (next->closed) continue;
            // The goal building's own cells can always be entered, or no unit would reach it.
            const bool ofGoalBuilding = goalBuilding >= 0 && next->buildingId == goalBuilding;
            if (next->isObstacle(mode) && !ofGoalBuilding) continue;
            const double cost = reached + AreaMap::kStepCost[k];
            const bool wasOpened = next->openedBy == searchNumber;
            if (wasOpened && !(cost < next->distanceFromStart)) continue;
            next->distanceFromStart = cost;
            next->parent = node;
            next->heuristicDistanceFromGoal = estimate(next);
            if (wasOpened) {
                heap.update(next);
            } else {
                next->openedBy = searchNumber;
                heap.push(next);
            }
        }
    }
}

AStarNode* AStar::findTempGoalNode(int x, int y, int goalX, int goalY, int searchMode) {
    if (!map || !map->getNode(x, y)) return nullptr;
    AStarNode* goal = map->getNode(goalX, goalY);
    if (!goal) return nullptr;
    for (int r = 1; r <= kTempGoalRings; ++r) {
        std::vector<AStarNode*> ring = map->getNodeRange(goal, r, searchMode);
        if (ring.empty()) continue;
        for (AStarNode* node : ring) node->sortKey = map->getDistBetween(goal, node);
        quickSort(ring, 0, static_cast<int>(ring.size()) - 1);
        return ring.front();
    }
    return nullptr;
}

std::string AStar::tracePath(const Path* path) const {
    std::string text = "path :";
    if (!path) return text;
    for (int i = 0; i < path->getLength(); ++i) {
        const AStarNode* node = path->getPoint(i);
        if (i > 0) text += ",";
        text += "(" + std::to_string(node->x) + "," + std::to_string(node->y) + ")";
    }
    engine::log("%s", text.c_str());
    return text;
}
