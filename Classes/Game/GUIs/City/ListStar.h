#pragma once
// The row of level stars the training, research and spell pages (and the army bar) put under a
// troop or building.
namespace engine {
class Node;
}

// A node as wide as its stars, one star per level (none below 1), unanchored. With a maxWidth
// other than 0 that is narrower than the row, the row is scaled down to it.
engine::Node* createListStar(int count, int maxWidth);
