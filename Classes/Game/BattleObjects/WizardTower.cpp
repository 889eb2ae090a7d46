#include "Game/BattleObjects/WizardTower.h"

#include "Game/Map/MapMgr.h"

namespace {
// The wizard's hands by facing 1 to 8: a sideways offset and the height as a share of the avatar.
struct Hands {
    int x;
    float share;
};
constexpr Hands kHands[8] = {{0, 5.f / 12}, {20, 5.f / 12}, {20, 1.f / 3},  {35, 1.f / 3},
                             {5, 1.f / 3},  {-15, 1.f / 3}, {-15, 1.f / 3}, {-10, 5.f / 12}};
} // namespace

WizardTower::WizardTower() {
    targetLayers = LAYER_BOTH;
    shotDelay = 18;
    bulletType = 8;
}

engine::Vec2 WizardTower::getSourcePoint() const {
    const Hands& h = kHands[direction >= 1 && direction <= 8 ? direction - 1 : 4];
    return avatarOrigin() + engine::Vec2(static_cast<float>(h.x * MapMgr::scale), avatarHeight() * h.share);
}
