/*
 * Sets up a ground-only defence whose shells leave from a muzzle point looked up by facing.
 */
#include "Game/BattleObjects/Motar.h"

#include "Game/Map/MapMgr.h"

namespace {
// The barrel's mouth by facing 1 to 8.
constexpr int kMuzzle[8][2] = {{0, 115}, {37, 115}, {40, 100}, {20, 85}, {0, 80}, {-20, 85}, {-40, 100}, {-37, 115}};
} // namespace

Motar::Motar() {
    targetLayers = LAYER_GROUND;
    shotDelay = 6;
    bulletType = 3;
}

engine::Vec2 Motar::getSourcePoint() const {
    // Facings outside 1 to 8 have no table row and use a third of the figure's height instead.
    if (direction < 1 || direction > 8) return avatarOrigin() + engine::Vec2(0, avatarHeight() / 3);
    const int* at = kMuzzle[direction - 1];
    return avatarOrigin() +
           engine::Vec2(static_cast<float>(at[0] * MapMgr::scale), static_cast<float>(at[1] * MapMgr::scale));
}
