#include "Game/Map/PathFinding/AreaMap.h"

AStarNode::AStarNode(int nx, int ny) : x(nx), y(ny) {}

AreaMap::AreaMap(int w, int h) : height(h), width(w) {}

AreaMap::~AreaMap() { clear(); }

AStarNode* AreaMap::getNode(int, int) const { return nullptr; }

void AreaMap::clearMap() {}

void AreaMap::clear() {
    for (AStarNode* node : nodes) delete node;
    nodes.clear();
}
