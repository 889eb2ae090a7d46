/*
 * Clamps the requested number and starts that many independent SeedEffect particles, keeping no
 * pointer to them.
 */
#include "Game/Effects/EffectHarvestResources.h"

#include "Game/Effects/SeedEffect.h"

#include <algorithm>

void EffectHarvestResources::create(int kind, int particles, int atX, int atY) {
    type = kind;
    // A request for 10 gives 6, and -2 gives 0.
    count = std::clamp(particles, 0, kMaxCount);
    x = atX;
    y = atY;
    createEffect();
}

void EffectHarvestResources::createEffect() {
    // Each particle holds itself through its flight.
    for (int i = 0; i < count; ++i) (new SeedEffect())->create(type, x, y, true);
}
