#pragma once
// The dragon ("ARM_9"): flies to the nearest target of any kind but walls, ground or air, and
// breathes fire with splash, shown on tick 10.
#include "Game/BattleObjects/TroopObject.h"

class Dragon : public TroopObject {
public:
    static constexpr int kHitTick = 10;
    static constexpr int kBulletKind = 12;
    // Per direction 1..8: the mouth's offset (times the map scale).
    static const engine::Vec2 P_BULLET[8];
    Dragon();
    std::string typeName() const override { return "Dragon"; }
    void findTarget() override;
    void loop() override;
    void showBullet() override;
    DPoint getSourcePoint() override;
};
