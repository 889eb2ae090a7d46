#pragma once
// A tooltip held beside the cell or icon that a finger presses: its lower-right corner a border
// left of the node at half its height, moved back inside the screen, over the game screen.
namespace engine {
class Node;
}

namespace tooltips {

constexpr int kGameScreen = 2;
constexpr int kTooltipZ = 200000;

// Takes the tooltip off its parent and shows it beside `anchor` (its size already set).
void showBeside(engine::Node* tip, engine::Node* anchor);

} // namespace tooltips
