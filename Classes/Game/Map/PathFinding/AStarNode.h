#pragma once
// One cell of a search graph. The search fields are reset by the searcher before each search
// (only on the nodes the last search touched).
#include <vector>

class AStarNode {
public:
    AStarNode(int x, int y);

    // cost + estimate: the heap's key.
    double getTotalDistFromGoal() const { return distanceFromStart + heuristicDistanceFromGoal; }
    // The cell blocks a search of `mode` when its type is above the mode.
    bool isObstacle(int mode) const { return type > mode; }
    // Back to the constructed state at (x, y): type 0, no building, no parent, flags clear.
    void refresh(int x, int y);

    double distanceFromStart = 0;
    double heuristicDistanceFromGoal = 0;
    AStarNode* parent = nullptr;
    int x = 0;
    int y = 0;
    int type = 0;
    int buildingId = -1;
    bool isStart = false; // set by the constructor, not read by the search
    bool isGoal = false;  // set by the constructor, not read by the search
    bool opened = false;
    bool closed = false;
    std::vector<AStarNode*>
        neighbors;        // (x, y-1), (x+1, y-1), (x+1, y), (x+1, y+1), (x, y+1), (x-1, y+1), (x-1, y), (x-1, y-1)
    double sortKey = 0;   // the temporary-goal search's key
    int heapIndex = -1;   // position in the open list, -1 when not in it
    bool touched = false; // in the searcher's list of nodes to reset
};
