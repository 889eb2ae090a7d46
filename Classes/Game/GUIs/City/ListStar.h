#pragma once
// The row of level stars the city and clan screens put under a troop or building.
namespace engine {
class Node;
}

// A node as wide as its stars, one star per level (none below 1); flag 0 is the plain row.
engine::Node* createListStar(int level, int flag);
