#pragma once
// The open list: an array-backed binary min-heap on the node's total (cost + estimate). The
// rules for moving nodes decide ties, and ties decide which way a unit walks, so they are kept
// exactly: up only on a strictly smaller total, the first child before the second, and an
// update that only ever sinks.
#include "Game/Map/PathFinding/AStarNode.h"

#include <cstddef>
#include <vector>

class BinaryHeap {
public:
    void push(AStarNode* node);
    // Removes and returns the root; null when empty.
    AStarNode* pop();
    // After a node's total changed: sinks it (never towards the root); the root stays.
    void update(AStarNode* node);
    void remove(AStarNode* node);
    int getLength() const { return static_cast<int>(items.size()); }
    void clear();
    // The array, root first (tests read the order).
    const std::vector<AStarNode*>& getItems() const { return items; }

private:
    void swapAt(std::size_t a, std::size_t b);
    void moveUp(std::size_t i);
    void sink(std::size_t i);
    // The node's position, -1 when it is not in the heap.
    int indexOf(const AStarNode* node) const;

    std::vector<AStarNode*> items;
};
