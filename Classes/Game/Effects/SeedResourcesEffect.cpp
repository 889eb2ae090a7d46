/*
 * Keeps one icon and restarts its scale pulse on request, measuring the gap between pulses in city
 * ticks rather than real time.
 */
#include "Game/Effects/SeedResourcesEffect.h"

#include "Game/City/CityMgr.h"
#include "engine/actions/Actions.h"

SeedResourcesEffect::~SeedResourcesEffect() {
    if (target) target->release();
}

void SeedResourcesEffect::create(engine::Node* node) {
    if (node == target) return;
    // Retained before the old icon is released, so the new one cannot be freed in between.
    if (node) node->retain();
    if (target) target->release();
    target = node;
}

void SeedResourcesEffect::runEffect() {
    CityMgr* city = CityMgr::getCurInstance();
    const int tick = city ? city->getTickCount() : 0;
    // After a pulse at tick 100, calls up to tick 129 are ignored and tick 130 pulses again.
    if (tick - lastPulseTick <= kTicksBetweenPulses) return;
    lastPulseTick = tick;
    if (!target) return;
    target->stopAllActions();
    target->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.2f, 1.25f),
        engine::ScaleTo::create(0.1f, 1.1f),
        engine::ScaleTo::create(0.17f, 1.2f),
        engine::ScaleTo::create(0.1f, 1.0f),
        engine::ScaleTo::create(0.15f, 1.05f),
        engine::ScaleTo::create(0.1f, 1.0f),
    }));
}
