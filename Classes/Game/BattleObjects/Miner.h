#pragma once
// The miner ("ARM_17"): ground melee that burrows while it walks: hidden, out of every enemy's
// reach, with two dust emitters following it; it surfaces to attack.
#include "Game/BattleObjects/TroopObject.h"

namespace engine {
class ParticleSystem;
}

class Miner : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr const char* kDust = "particles/miner.plist";
    static constexpr const char* kSmallDust = "particles/mini_miner.plist";
    Miner();
    ~Miner() override;
    std::string typeName() const override { return "Miner"; }
    void loop() override;
    // Surfaces: the figure shows and the emitters go, then the base's attack start.
    void beginAttackTarget() override;
    void destroy() override;
    bool isDigging() const { return dust != nullptr || smallDust != nullptr; }

    engine::ParticleSystem* dust = nullptr;      // one reference, or none
    engine::ParticleSystem* smallDust = nullptr; // one reference, or none

private:
    void dig();
    void removeEmitters();
};
