#pragma once
// The pulse of a head-up display icon as particles arrive: at most one pulse per 30 city ticks.
#include "engine/nodes/Node.h"

class SeedResourcesEffect : public engine::Node {
public:
    // Ticks that must pass after a pulse before the next one.
    static constexpr int kTicksBetweenPulses = 29;

    ~SeedResourcesEffect() override;
    // The icon to pulse; a reference is kept so that a freed icon is never pulsed.
    void create(engine::Node* node);
    // Pulses the icon unless the last pulse was at most kTicksBetweenPulses city ticks ago.
    void runEffect();

    engine::Node* getTarget() const { return target; }
    int getLastPulseTick() const { return lastPulseTick; }
    std::string typeName() const override { return "SeedResourcesEffect"; }

private:
    engine::Node* target = nullptr;
    int lastPulseTick = 0;
};
