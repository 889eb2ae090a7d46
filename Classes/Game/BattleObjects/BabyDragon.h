#pragma once
// The baby dragon ("ARM_16"): a small dragon that animates itself and grows enraged when no other
// flyer of its side is near: damage times "dmgScale", interval divided by it.
#include "Game/BattleObjects/Dragon.h"

class BabyDragon : public Dragon {
public:
    static constexpr int kHitTick = 14;
    static constexpr int kBulletKind = 18;
    // checkEnrage runs when list index and tick agree modulo this.
    static constexpr int kEnrageSlot = 20;
    // Company counts within this many times its range.
    static constexpr double kCompanyRange = 1.5;
    static constexpr float kEnragedScale = 1.2f;
    static constexpr float kEnrageTime = 0.5f;
    static const engine::Vec2 P_BULLET[8];
    BabyDragon();
    std::string typeName() const override { return "BabyDragon"; }
    void loop() override;
    DPoint getSourcePoint() override;
    void checkEnrage();
    // The scale the enraged state uses: "dmgScale", 1 when the configuration gives none.
    int enrageScale() const;

    bool enraged = false;
    // The calm figures both states are derived from, so that cycles never drift.
    int calmDamage = 0;
    int calmInterval = 0;
    // The figures set at enraging: what differs from them on calming is a buff's, and stays.
    int enragedDamage = 0;
    int enragedInterval = 0;
};
