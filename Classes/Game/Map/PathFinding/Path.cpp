/*
 * Keeps a path's nodes in order and answers by index or by cell; the two methods that add a single
 * node skip null.
 */
#include "Game/Map/PathFinding/Path.h"

AStarNode* Path::getPoint(int i) const {
    if (i < 0 || i >= getLength()) return nullptr;
    return way[static_cast<std::size_t>(i)];
}

bool Path::contains(int x, int y) const {
    for (const AStarNode* node : way)
        if (node->x == x && node->y == y) return true;
    return false;
}

void Path::addToStart(AStarNode* node) {
    if (node) way.insert(way.begin(), node);
}

void Path::appendPoint(AStarNode* node) {
    if (node) way.push_back(node);
}
