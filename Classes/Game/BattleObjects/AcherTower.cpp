#include "Game/BattleObjects/AcherTower.h"

#include "Game/Map/MapMgr.h"

namespace {
// The archer stands this high over the plate; higher still when turned sideways.
constexpr double kArcherHeight = 75;
constexpr double kSidewaysRaise = 15;
} // namespace

AcherTower::AcherTower() {
    targetLayers = LAYER_BOTH;
    shotDelay = 6;
    bulletType = 0;
}

engine::Vec2 AcherTower::getSourcePoint() const {
    const bool sideways = direction != 1 && direction != 5;
    const double raise = kArcherHeight + (sideways ? kSidewaysRaise : 0);
    return plateOrigin() + engine::Vec2(0, static_cast<float>(raise * MapMgr::scale));
}
