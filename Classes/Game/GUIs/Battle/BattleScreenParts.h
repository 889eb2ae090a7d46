#pragma once
// What the battle screens share: the battle states they tell apart, and pictures and buttons that
// still stand (and can be tapped) when their picture is missing from the pack.
#include "engine/base/Types.h"

#include <initializer_list>
#include <string>

namespace engine {
class Sprite;
}
namespace fr {
class Button;
}

namespace BattleScreenParts {

// Battle states (GameDataMgr::gameState and BattleMgr::battleState).
constexpr int kStateAttack = 1;
constexpr int kStateReplay = 4;
constexpr int kStateSinglePlayer = 5;
constexpr int kStateRockMaze = 8;
constexpr int kStateIsland = 10;
constexpr int kStateClanWar = 13;
constexpr int kStateClanWarReplay = 14;
constexpr int kStateFriendly = 15;
constexpr int kStateIslandList = 16;

inline bool stateIn(int state, std::initializer_list<int> states) {
    for (int s : states)
        if (s == state) return true;
    return false;
}

inline bool isReplay(int state) { return state == kStateReplay || state == kStateClanWarReplay; }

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
