#pragma once
// What the city's walkers (troops and heroes) do alike with their figure on the fine grid: each
// holds its own figure, mover and effects and calls these, so the two keep their own bases.
#include "engine/base/Types.h"

#include <string>

class AttachedEffects;
class Avatar;
class BaseMoving;
class BattleMap;
namespace engine {
class Node;
}

namespace city_walker {

// A walking speed scaled to an int; 0 for NaN, the int's ends for what lies beyond them.
int clampToInt(double value);
// Shadow and figure join the fine map (each once), and the mover stands on that fine cell.
void placeOnFineMap(Avatar& figure, BattleMap& map, const engine::Vec2& cell, BaseMoving& mover, int depth);
// The mover is at that fine cell at once, with nothing left to walk.
void standOn(BaseMoving& mover, int cell);
// The figure and its effects follow the mover's point.
void follow(Avatar* figure, const AttachedEffects& effects, const engine::Vec2& at);
// The figure is shown only while its box is on screen.
void showIfOnScreen(Avatar* figure);
// A looping effect of that name beside the figure, drawn over it by `depth`; none when one of that
// name hangs there already.
void hangEffect(AttachedEffects& effects, Avatar* figure, const std::string& name, int frames,
                const engine::Vec2& offset, int depth, float opacity, const engine::Vec2& at);
// The figure's sprite, or the figure itself without one; null without a figure.
engine::Node* pictureOf(Avatar* figure);

} // namespace city_walker
