#pragma once
// The golem ("DAR_4") and its golemites ("DAR_5"): ground melee for defences. Dying, either hurts
// the enemy ground around it; the golem also breaks into two golemites of its level.
#include "Game/BattleObjects/TroopObject.h"

class Golem : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr const char* kGolemCode = "DAR_4";
    static constexpr const char* kGolemiteCode = "DAR_5";
    // Cells added to "deathDamageRadius" for an attacker's and a defender's golem.
    static constexpr int kAttackerDeathCells = 3;
    static constexpr int kDefenderDeathCells = 1;
    // How far the second golemite may land, in battle cells.
    static constexpr int kSplitRadius = 3;
    static constexpr const char* kDeathEffect = "golemdead";
    static constexpr int kDeathEffectFrames = 7;
    Golem();
    std::string typeName() const override { return "Golem"; }
    void loop() override;
    // The death blow, the golemites of a golem, then the troop death.
    void death() override;
    int getRandomCellCanMove(int cell, int radius) const override;
    // "damageUponDeath" to every enemy ground object within deathRadius().
    void onDealDamageDeath();
    // In map pixels.
    double deathRadius() const;

    // Set as the death begins: an enemy golem killed by this one's blow strikes back, and that
    // blow must not start this death again.
    bool dying = false;
};
