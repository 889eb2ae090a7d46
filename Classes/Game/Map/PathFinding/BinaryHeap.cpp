/*
 * Takes a node out of any place in the heap, empties the heap and lists its nodes, with heapIndex
 * set to -1 on each node that leaves.
 */
#include "Game/Map/PathFinding/BinaryHeap.h"

#include <cstddef>

void BinaryHeap::remove(AStarNode* node) {
    if (!node) return;
    const int at = indexOf(node);
    if (at < 0) return;
    const std::size_t i = static_cast<std::size_t>(at);
    Entry last = items.back();
    items.pop_back();
    node->heapIndex = -1;
    if (i >= items.size()) return; // it was the last one
    // The entry that fills the hole takes its node's present total, not the key it was stored
    // with.
    last.total = last.node->getTotalDistFromGoal();
    if (last.total < node->getTotalDistFromGoal())
        moveUp(i, last);
    else
        sink(i, last);
}

void BinaryHeap::clear() {
    for (const Entry& entry : items) entry.node->heapIndex = -1;
    items.clear();
}

std::vector<AStarNode*> BinaryHeap::getItems() const {
    std::vector<AStarNode*> nodes;
    nodes.reserve(items.size());
    for (const Entry& entry : items) nodes.push_back(entry.node);
    return nodes;
}
