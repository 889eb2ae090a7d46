#pragma once
// The jump spell ("SPE_4"): own-side walkers inside its radius may cross walls for a while; the
// enemy walls inside it are drawn translucent while the spell lives.
#include "Game/BattleObjects/SpellObject.h"

#include <vector>

class JumpSpell : public SpellObject {
public:
    static constexpr int kWallSeeThrough = 100;
    static constexpr int kWallOpaque = 255;

    std::string typeName() const override { return "JumpSpell"; }
    void beginAttackTarget() override;
    // The walls it made translucent are opaque again.
    void destroy() override;
    void deploySpell() override;

    int jumpTicks() const;

private:
    // Ids of the walls made translucent (looked up again when the spell ends).
    std::vector<int> seeThroughWalls;
};
