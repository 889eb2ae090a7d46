#pragma once
// The warning that another player is attacking the city, with the time the attack has run.
#include "engine/nodes/Layer.h"

class WarningGui : public engine::Layer {
public:
    static WarningGui* create() { return engine::create<WarningGui>(); }
    std::string typeName() const override { return "WarningGui"; }

    virtual void initGui() {}
    // Seconds the attack has run when the warning went up.
    virtual void setAttackingTime(long long seconds) { attackingTime = seconds; }
    long long getAttackingTime() const { return attackingTime; }

protected:
    long long attackingTime = 0;
};
