#pragma once
// The healer ("ARM_8"): flies after wounded ground allies and heals around them; never buildings.
// It hovers beside a healthy ally until someone is hurt.
#include "Game/BattleObjects/TroopObject.h"

class Healer : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr int kBulletKind = 7;
    static constexpr int kLevels = 3;
    // Per level, per direction 1..8: the hands' offset (times the map scale).
    static const engine::Vec2 P_BULLET[kLevels * 8];
    Healer();
    std::string typeName() const override { return "Healer"; }
    bool isHealer() const override { return true; }
    void findTarget() override;
    void loop() override;
    void beginAttackTarget() override;
    void create(const std::string& name) override;
    // The base's bullet carrying "healsPerAttack".
    void createBullet() override;
    DPoint getSourcePoint() override;
};
