#pragma once
// The air traps ("TRA_4" the air bomb, "TRA_5" the seeking air mine): they watch the air only;
// when the fuse is out they fly to their target and blow up at it, hitting what is around it or,
// without a blast radius, the target alone.
#include "Game/BattleObjects/Trap.h"

#include <string>

class TrapAir : public Trap {
public:
    // Ticks to the first new plan of the way to a moving target, and between later ones.
    static constexpr int kFirstRepath = 20;
    static constexpr int kRepathEvery = 40;
    // Flying: only obstacles above this cell type stop it; the seek itself is planned with
    // kSeekMode.
    static constexpr int kFlyingPathMode = 3;
    static constexpr int kSeekMode = 10;
    static constexpr double kFlyingSpeed = 180.0;
    // It blows up within this share of a cell (squared) of its goal.
    static constexpr double kArrivalShare = 0.25;

    TrapAir();
    std::string typeName() const override { return "TrapAir"; }

    // Fuse, then the flight and the explosion at the end of it; the trigger slot while waiting.
    void loop() override;
    void beginAttackTarget() override;
    // "TRA_5" never goes for "ARM_8" or "DAR_1".
    bool checkCanAttack(const BattleObject* object, int favourite) const override;
    void loadConfigData() override;
    void explosion() override;

    int repathCountdown = kFirstRepath;

protected:
    // The fuse is out: fly at a living target, or give it up and wait for another.
    void launch();
    // Whether the position lies within the arrival distance of the goal cell's point.
    bool atGoal() const;
};
