#pragma once
// One cell of a search graph. The searcher clears the closed flags the last search set before
// each search, and sets cost and parent on a node before reading them; it marks the nodes it
// opens with its number (`opened` is left to other callers). No
// node keeps its neighbours: the area map works them out from the cell (AreaMap::neighbor).
// One cache line each: a search reads and writes several fields of every node it opens.
class alignas(64) AStarNode {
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
    double sortKey = 0;    // the temporary-goal search's key
    int heapIndex = -1;    // position in the open list while it holds the node
    unsigned openedBy = 0; // the number of the last search that opened it (0: none)
};
