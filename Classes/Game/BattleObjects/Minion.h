#pragma once
// The minion ("DAR_1"): flies over everything and spits at ground and air; its shot leaves at
// once and shows on tick 8.
#include "Game/BattleObjects/TroopObject.h"

class Minion : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr int kBulletKind = 15;
    // Per direction 1..8: the mouth's offset (times the map scale).
    static const engine::Vec2 P_BULLET[8];
    Minion();
    std::string typeName() const override { return "Minion"; }
    void loop() override;
    // The base's shot with no delay: the flight starts as the attack does.
    void createBullet() override;
    DPoint getSourcePoint() override;
};
