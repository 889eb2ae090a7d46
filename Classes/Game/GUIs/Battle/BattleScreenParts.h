#pragma once
// What the battle screens share: pictures and buttons that still stand (and can be tapped) when
// their picture is missing from the pack.
#include "engine/base/Types.h"

#include <string>

namespace engine {
class Sprite;
}
namespace fr {
class Button;
}

namespace BattleScreenParts {

// The bonus the result screen adds to a resource taken: trunc(taken × percent / 100), 0 when the
// percentage is not above 0.
int lootBonus(int taken, double percent);

// The line the battle's theme shows: its localised buff and strength ("" without a theme).
std::string themeText(int theme);

// The size of a button drawn as a plain box.
extern const engine::Size kPlainButtonSize;

// The picture's sprite, or an empty one (drawn as nothing) so places and actions still work.
engine::Sprite* spriteOrEmpty(const std::string& file);
// A button of kPlainButtonSize over an empty box.
fr::Button* plainButton();
// A button over the picture, or the plain box when the picture is missing.
fr::Button* buttonOrBox(const std::string& picture);

} // namespace BattleScreenParts
