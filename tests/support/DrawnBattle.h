#pragma once
// A battle as a player watches it: the game screen made and shown on a view of the phone's size,
// the battle entered on its maps through the headless runner (the neutral views: no head-up
// display), so that Director::drawFrame paints the battle map on the city map's camera. For the
// drawing tests and the render benchmark.
#include "engine/base/Types.h"
#include "support/HeadlessBattle.h"

#include <optional>
#include <utility>

namespace testing_support {

// The game screen on a fresh `width` x `height` view, then the battle entered (HeadlessBattle::enter)
// and one frame stepped so that the scene runs. Call stageProcess (or an AppFixture) first.
void enterDrawnBattle(const HeadlessBattleInput& input, int width, int height);

// Where a point of the battle map lands in a frame drawDrawnBattle paints: (column, row), the top row
// first as the frame buffer keeps them; nothing without a battle map.
std::optional<std::pair<int, int>> framePixelOf(const engine::Vec2& battleMapPoint);

// The battle map's point of a battle cell (its middle), as the simulation places the cell.
engine::Vec2 battleCellPoint(int cell);

} // namespace testing_support
