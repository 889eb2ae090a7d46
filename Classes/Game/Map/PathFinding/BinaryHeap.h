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
    // Empties the list without a walk: the listed nodes keep their last heapIndex, which no
    // operation trusts without finding the node there (the searcher's reset).
    void releaseAll() { items.clear(); }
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

// In the header and inline: the search pushes and pops per node, and the core is position
// independent, so an out-of-line member stays a call.
inline void BinaryHeap::put(std::size_t i, const Entry& entry) {
    items[i] = entry;
    entry.node->heapIndex = static_cast<int>(i);
}

// Both moves carry the entry in hand and shift the others into the hole: the same places as
// swapping at every level, with one write per level.
inline void BinaryHeap::moveUp(std::size_t i, const Entry moving) {
    // Only a strictly smaller total passes its parent: equal totals keep their places.
    while (i > 0) {
        const std::size_t up = (i + 1) / 2 - 1;
        if (!(moving.total < items[up].total)) break;
        put(i, items[up]);
        i = up;
    }
    put(i, moving);
}

inline void BinaryHeap::sink(std::size_t i, const Entry moving) {
    const std::size_t size = items.size();
    for (;;) {
        std::size_t chosen = 2 * i + 1;
        if (chosen >= size) break;
        // The second child only when strictly below the first: the first child first on a tie.
        if (chosen + 1 < size && items[chosen + 1].total < items[chosen].total) ++chosen;
        if (!(items[chosen].total < moving.total)) break;
        put(i, items[chosen]);
        i = chosen;
    }
    put(i, moving);
}

inline int BinaryHeap::indexOf(const AStarNode* node) const {
    const int at = node->heapIndex;
    if (at >= 0 && static_cast<std::size_t>(at) < items.size() && items[static_cast<std::size_t>(at)].node == node)
        return at;
    return -1;
}

inline void BinaryHeap::push(AStarNode* node) {
    if (!node) return;
    // The new entry is carried in hand from a hole at the end (not stored and read back).
    items.emplace_back();
    moveUp(items.size() - 1, Entry{node->getTotalDistFromGoal(), node});
}

inline AStarNode* BinaryHeap::pop() {
    if (items.empty()) return nullptr;
    AStarNode* root = items.front().node;
    const Entry last = items.back();
    items.pop_back();
    root->heapIndex = -1;
    if (!items.empty()) sink(0, last);
    return root;
}

inline void BinaryHeap::update(AStarNode* node) {
    if (!node) return;
    // Sinking only, and never the root: a lowered total stays where it was. Replays depend on
    // the paths this gives, so it is not a textbook decrease-key.
    const int at = indexOf(node);
    if (at < 0) return;
    Entry& entry = items[static_cast<std::size_t>(at)];
    entry.total = node->getTotalDistFromGoal();
    if (at > 0) sink(static_cast<std::size_t>(at), entry);
}
