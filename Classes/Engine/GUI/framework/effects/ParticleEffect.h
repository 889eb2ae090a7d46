#pragma once
// Launches a particle system from a particle file onto a parent, or onto layer 3 of the global
// layer stack when given none. The system removes itself when it has finished.
#include "Engine/GUI/framework/effects/BaseEffect.h"
#include "engine/particles/ParticleSystem.h"

#include <string>

class ParticleEffect : public BaseEffect {
public:
    static constexpr int kTag = 42;
    static constexpr int kDefaultLayer = 3;

    // nullptr, with a log line, when the file cannot be had or there is nowhere to put it.
    static ParticleEffect* create(const std::string& file, engine::Node* parent = nullptr);
    engine::ParticleSystem* getParticleSystem() const { return particle.get(); }

private:
    engine::RefPtr<engine::ParticleSystem> particle;
};
