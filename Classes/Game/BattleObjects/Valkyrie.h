#pragma once
// The valkyrie ("DAR_3"): ground melee whose swing hits every enemy ground object around her.
#include "Game/BattleObjects/TroopObject.h"

class Valkyrie : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    // The swing reaches this many cells past the splash: one for a troop target, two otherwise.
    static constexpr int kExtraCellsAtTroop = 1;
    static constexpr int kExtraCells = 2;
    Valkyrie();
    std::string typeName() const override { return "Valkyrie"; }
    void loop() override;
    // The target and every other enemy ground object within swingRadius() of her.
    void onAttack();
    // In map pixels, for the current target.
    double swingRadius() const;
};
