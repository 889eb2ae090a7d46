#pragma once
// Hera ("ARM_14"): flies, shoots ground and air; her passive skill stuns defences near the
// target and her ability heals every object of her side.
#include "Game/BattleObjects/GodObject.h"

class Hera : public GodObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr int kBulletKind = 14;
    // Ticks the ability's mark stays on every healed object.
    static constexpr int kHealMarkTicks = 45;
    static const engine::Vec2 P_BULLET[8];

    Hera();
    std::string typeName() const override { return "Hera"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void beginAttackTarget() override;
    void setResponeCell(int cell) override;
    void activeSkill() override;
    void showBullet() override;
    DPoint getSourcePoint() override;
    // The stun of defences near the target.
    void castSkill() override;
    void destroy() override;

    // Ticks until the ability's mark goes; 0 when none.
    int healMarkTicks = 0;

private:
    void removeHealMarks();
};
