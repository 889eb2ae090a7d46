#include "Game/Map/PathFinding/BinaryHeap.h"

#include <cstddef>

namespace {
double totalAt(const std::vector<AStarNode*>& items, std::size_t i) { return items[i]->getTotalDistFromGoal(); }
} // namespace

void BinaryHeap::swapAt(std::size_t a, std::size_t b) {
    AStarNode* first = items[a];
    items[a] = items[b];
    items[b] = first;
    items[a]->heapIndex = static_cast<int>(a);
    items[b]->heapIndex = static_cast<int>(b);
}

void BinaryHeap::moveUp(std::size_t i) {
    // Only a strictly smaller total passes its parent: equal totals keep their places.
    while (i > 0) {
        const std::size_t up = (i + 1) / 2 - 1;
        if (!(totalAt(items, i) < totalAt(items, up))) break;
        swapAt(i, up);
        i = up;
    }
}

void BinaryHeap::sink(std::size_t i) {
    const std::size_t size = items.size();
    for (;;) {
        const std::size_t first = 2 * i + 1;
        const std::size_t second = 2 * i + 2;
        std::size_t chosen = i;
        if (first < size && totalAt(items, first) < totalAt(items, i)) chosen = first;
        if (second < size && totalAt(items, second) < totalAt(items, chosen)) chosen = second;
        if (chosen == i) return;
        swapAt(i, chosen);
        i = chosen;
    }
}

int BinaryHeap::indexOf(const AStarNode* node) const {
    const int at = node->heapIndex;
    if (at >= 0 && static_cast<std::size_t>(at) < items.size() && items[static_cast<std::size_t>(at)] == node)
        return at;
    return -1;
}

void BinaryHeap::push(AStarNode* node) {
    if (!node) return;
    items.push_back(node);
    node->heapIndex = static_cast<int>(items.size() - 1);
    moveUp(items.size() - 1);
}

AStarNode* BinaryHeap::pop() {
    if (items.empty()) return nullptr;
    AStarNode* root = items.front();
    AStarNode* last = items.back();
    items.pop_back();
    root->heapIndex = -1;
    if (!items.empty()) {
        items.front() = last;
        last->heapIndex = 0;
        sink(0);
    }
    return root;
}

void BinaryHeap::update(AStarNode* node) {
    if (!node) return;
    // Sinking only, and never the root: a lowered total stays where it was. Replays depend on
    // the paths this gives, so it is not a textbook decrease-key.
    const int at = indexOf(node);
    if (at > 0) sink(static_cast<std::size_t>(at));
}

void BinaryHeap::remove(AStarNode* node) {
    if (!node) return;
    for (int at = indexOf(node); at >= 0; at = indexOf(node)) {
        const std::size_t i = static_cast<std::size_t>(at);
        AStarNode* last = items.back();
        items.pop_back();
        node->heapIndex = -1;
        if (i >= items.size()) break; // it was the last one
        items[i] = last;
        last->heapIndex = at;
        if (last->getTotalDistFromGoal() < node->getTotalDistFromGoal())
            moveUp(i);
        else
            sink(i);
    }
}

void BinaryHeap::clear() {
    for (AStarNode* node : items) node->heapIndex = -1;
    items.clear();
}
