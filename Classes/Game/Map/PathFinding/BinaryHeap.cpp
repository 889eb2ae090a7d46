#include "Game/Map/PathFinding/BinaryHeap.h"

#include <cstddef>

// Inline: the core is position independent, so an out-of-line member could not be inlined.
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
        const std::size_t first = 2 * i + 1;
        const std::size_t second = 2 * i + 2;
        std::size_t chosen = i;
        double least = moving.total;
        if (first < size && items[first].total < least) {
            chosen = first;
            least = items[first].total;
        }
        if (second < size && items[second].total < least) chosen = second;
        if (chosen == i) break;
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

void BinaryHeap::push(AStarNode* node) {
    if (!node) return;
    // The new entry is carried in hand from a hole at the end (not stored and read back).
    items.emplace_back();
    moveUp(items.size() - 1, Entry{node->getTotalDistFromGoal(), node});
}

AStarNode* BinaryHeap::pop() {
    if (items.empty()) return nullptr;
    AStarNode* root = items.front().node;
    const Entry last = items.back();
    items.pop_back();
    root->heapIndex = -1;
    if (!items.empty()) sink(0, last);
    return root;
}

void BinaryHeap::update(AStarNode* node) {
    if (!node) return;
    // Sinking only, and never the root: a lowered total stays where it was. Replays depend on
    // the paths this gives, so it is not a textbook decrease-key.
    const int at = indexOf(node);
    if (at < 0) return;
    Entry& entry = items[static_cast<std::size_t>(at)];
    entry.total = node->getTotalDistFromGoal();
    if (at > 0) sink(static_cast<std::size_t>(at), entry);
}

void BinaryHeap::remove(AStarNode* node) {
    if (!node) return;
    const int at = indexOf(node);
    if (at < 0) return;
    const std::size_t i = static_cast<std::size_t>(at);
    Entry last = items.back();
    items.pop_back();
    node->heapIndex = -1;
    if (i >= items.size()) return; // it was the last one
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
