#pragma once
// The search graph of a map: one node per cell, x-major (the node of (x, y) is at y + x * height).
#include "Game/Map/PathFinding/AStarNode.h"

#include <memory>
#include <vector>

class AreaMap {
public:
    AreaMap(int width, int height);
    ~AreaMap();
    AreaMap(const AreaMap&) = delete;
    AreaMap& operator=(const AreaMap&) = delete;

    // Null outside the grid.
    AStarNode* getNode(int x, int y) const;
    // The node at position i of the node list for 1 <= i < width * height, else null.
    AStarNode* getNodeByCell(int i) const;
    AStarNode* getStartNode() const { return getNode(startX, startY); }
    AStarNode* getGoalNode() const { return getNode(goalX, goalY); }
    // 1 when the nodes share a column or a row, else dy^2 + dx^2.
    double getDistBetween(const AStarNode* a, const AStarNode* b) const;
    // 1 for a straight neighbour, 2 for a diagonal one.
    double getDistWithNeighbor(const AStarNode* a, const AStarNode* b) const;
    // The same for two nodes known to be neighbours (the search's step).
    static double stepCost(const AStarNode* a, const AStarNode* b) { return (a->x == b->x || a->y == b->y) ? 1 : 2; }
    // The nodes inside the grid within r of `node` that are not obstacles for `mode`, row by row
    // from y-r to y+r, each row from x-r to x+r.
    std::vector<AStarNode*> getNodeRange(const AStarNode* node, int r, int mode) const;
    // Every node refreshed: types 0, no buildings.
    void clearMap();
    // Frees the nodes.
    void clear();
    void deleteMap() { clear(); }

    void setStart(int x, int y) {
        startX = x;
        startY = y;
    }
    void setGoal(int x, int y) {
        goalX = x;
        goalY = y;
    }

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    const std::vector<AStarNode*>& getNodes() const { return nodes; }

    int height = 0;
    int width = 0;
    int startX = 0, startY = 0;
    int goalX = 0, goalY = 0;
    int goalBuildingId = -1;

private:
    // The node of a cell known to be inside.
    AStarNode* at(int x, int y) const;

    std::vector<AStarNode> storage; // every node in one block, never moved after construction
    std::vector<AStarNode*> nodes;  // into storage
};
