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
    // Reads the node's total as it is now; the heap keeps that key until update or remove.
    void push(AStarNode* node);
    // Removes and returns the root; null when empty.
    AStarNode* pop();
    // After a node's total changed: takes the new total and sinks it (never towards the root);
    // the root stays.
    void update(AStarNode* node);
    void remove(AStarNode* node);
    int getLength() const { return static_cast<int>(items.size()); }
    void clear();
    // The nodes of the array, root first (tests read the order).
    std::vector<AStarNode*> getItems() const;

private:
    // The key sits beside its node so that comparisons read the array alone.
    struct Entry {
        double total;
        AStarNode* node;
    };
    // Places `entry` at i and records the position in its node.
    void put(std::size_t i, const Entry& entry);
    // Carry `moving` from the hole at i up (while strictly below the parent) or down (to a child
    // strictly below it, the first child first) and put it where it stops.
    void moveUp(std::size_t i, Entry moving);
    void sink(std::size_t i, Entry moving);
    // The node's position, -1 when it is not in the heap.
    int indexOf(const AStarNode* node) const;

    std::vector<Entry> items;
};
