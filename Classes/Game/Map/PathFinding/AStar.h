#pragma once
// The grid A* search of a map. Every order below (neighbours, heap, heuristic choice) decides
// the way a unit walks and so what a replay shows: keep them as they are.
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/Map/PathFinding/BinaryHeap.h"
#include "Game/Map/PathFinding/Heuristics.h"
#include "Game/Map/PathFinding/Path.h"

#include <memory>
#include <string>
#include <vector>

class AStar {
public:
    // Searches `map` (not owned).
    explicit AStar(AreaMap* map);
    virtual ~AStar();
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    // The way from the start to the goal, or null when there is none (or the start or the goal
    // lies outside the grid). `filter` is unused.
    std::unique_ptr<Path> findShortestPath(int startX, int startY, int goalX, int goalY, int mode, bool filter,
                                           bool firstHeuristic, bool limitExpansions, bool exactGoal, int kind);
    // Appends an estimate; the searcher owns it.
    void addHeuristic(IAStartHeuristic* heuristic);
    // A free node near the goal, or null.
    AStarNode* findTempGoalNode(int x, int y, int goalX, int goalY, int mode);
    // "path :" and each node's column and row.
    std::string tracePath(const Path* path) const;

    // The index of the estimate a search with these arguments uses.
    int heuristicIndex(bool firstHeuristic, int kind) const;
    int getHeuristicCount() const { return static_cast<int>(heuristics.size()); }
    const IAStartHeuristic* getHeuristic(int index) const;
    // Expansions of the last search (nodes popped).
    int getLastExpansions() const { return lastExpansions; }

    // Where the search reads the battle's logic tick and whether the own city is shown; the
    // game's by default.
    virtual unsigned currentTick() const;
    virtual bool inOwnCity() const;

    // On (the default), a goal the map's regions show out of reach is answered none without a
    // search; off, every search runs (tests compare its order of expansion).
    void setSkipUnreachable(bool on) { skipUnreachable = on; }

    static constexpr int kExpansionLimit = 5000;
    static constexpr int kTempGoalRings = 6;

private:
    // Clears the last search's closed flags and numbers the search that starts.
    void resetTouched();
    // The current estimate from the node to the stored goal; 0 without one.
    double estimate(const AStarNode* node) const;

    AreaMap* map;
    BinaryHeap heap;
    int mode = 0;
    IAStartHeuristic* current = nullptr;
    std::vector<std::unique_ptr<IAStartHeuristic>> heuristics;
    std::vector<AStarNode*> closedNodes; // the nodes the last search closed
    unsigned searchNumber = 0;           // this search's, from the map: marks the nodes it opened
    std::vector<AStarNode*> trail;       // a found way from its last step back
    int lastExpansions = 0;
    bool skipUnreachable = true;
};
