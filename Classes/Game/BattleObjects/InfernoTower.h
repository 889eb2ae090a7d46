#pragma once
// The single inferno tower ("DEF_9"): a beam on one target whose damage grows by a tenth, compounded,
// with every shot in a row at that same target.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class FramesEffect;
class Lightning;

class InfernoTower : public BuildingDefenses {
public:
    // Growth per shot in a row, and the streak it stops growing at: from there on the damage of
    // any positive base is beyond an int and clamped, so a longer streak changes nothing.
    static constexpr double kGrowth = 1.1;
    static constexpr int kMaxStreak = 240;
    static constexpr int kHitFrames = 2;
    static constexpr float kHitScale = 1.2f;

    InfernoTower();
    ~InfernoTower() override;
    std::string typeName() const override { return "InfernoTower"; }

    // trunc(damage x 1.1^streak), the power by repeated multiplication in double (the same on
    // every build), clamped to an int; the streak is capped at kMaxStreak.
    static int streakDamage(int damage, int streak);

    void loop() override;
    void beginAttackTarget() override;
    void destroy() override;
    // The common shot with the streak's damage.
    void createBullet() override;
    void showBullet() override;
    engine::Vec2 getSourcePoint() const override;

    void genLightning(const engine::Vec2& from, const engine::Vec2& to, int frame);
    void replayLightning();
    void destroyLightning();

    int getStreak() const { return streak; }
    int getLastTargetId() const { return lastTargetId; }
    Lightning* getLaser() const { return laser; }
    FramesEffect* getCoreGlow() const { return coreGlow; }

private:
    void removeCoreGlow();

    Lightning* laser = nullptr; // one reference, or none
    int lastTargetId = -1;
    int streak = 0;
    int laserFrame = 0;
    FramesEffect* coreGlow = nullptr; // one reference, or none
    engine::Vec2 laserFrom, laserTo;
};
