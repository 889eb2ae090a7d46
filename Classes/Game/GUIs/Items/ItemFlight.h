#pragma once
// An item's icon flying over the game screen to a node: it grows to 110 %, comes back, moves to
// the node's centre and is removed, then the arrival runs. The windows that send items to a node
// of their own (a gift list's inventory button, a reward's targets) fly them with it; the head-up
// display's own flights go through CityHudView.
#include "Game/Items/DataInventoryItem.h"
#include "engine/base/Types.h"

#include <functional>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace item_flight {

// Flying pictures stand over everything on the game screen.
constexpr int kFlightZ = 100000;

// The icon's frame, else its file, else an empty sprite, named by the frame.
engine::Sprite* picture(const DataInventoryItem& item);
// Flies from `start` (world coordinates) to the centre of `target` in moveSeconds; `target` is
// kept until the arrival. False (nothing flies) without a game screen or a target.
bool flyTo(const DataInventoryItem& item, const engine::Vec2& start, engine::Node* target, float moveSeconds,
           std::function<void()> onArrive);

} // namespace item_flight
