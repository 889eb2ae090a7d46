#pragma once
// The nodes of a found way, from the first step to the last (the start is not in it).
#include "Game/Map/PathFinding/AStarNode.h"

#include <utility>
#include <vector>

class Path {
public:
    int getLength() const { return static_cast<int>(way.size()); }
    // Null outside the list.
    AStarNode* getPoint(int i) const;
    const std::vector<AStarNode*>& getWay() const { return way; }
    bool contains(int x, int y) const;
    void addToStart(AStarNode* node);
    void appendPoint(AStarNode* node);
    // Takes the way, first step first, as it is.
    void setWay(std::vector<AStarNode*> steps) { way = std::move(steps); }
    // Leaves the path as it is.
    void reverse() {}
    void clearWay() { way.clear(); }

private:
    std::vector<AStarNode*> way; // not owned: the area map's nodes
};
