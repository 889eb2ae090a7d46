/*
 * Creates a particle system from a file, sets it up and hangs it on a parent, returning an effect
 * object that keeps a reference to it. The parent and the particles are both settled before the
 * effect is allocated, so a failure leaves nothing half made.
 */
#include "Engine/GUI/framework/effects/ParticleEffect.h"

#include "Engine/GUI/framework/LayerMgr.h"
#include "engine/base/Log.h"

ParticleEffect* ParticleEffect::create(const std::string& file, engine::Node* parent) {
    // The layer stack only when the caller gives no parent: it is usually not set at all.
    if (parent == nullptr && layerMgr != nullptr) parent = layerMgr->getLayerByIndex(kDefaultLayer);
    if (parent == nullptr) {
        engine::log("ParticleEffect: no parent and no layer %d for %s", kDefaultLayer, file.c_str());
        return nullptr;
    }
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(file);
    if (system == nullptr) {
        engine::log("ParticleEffect: no particles from %s", file.c_str());
        return nullptr;
    }
    auto* effect = new ParticleEffect();
    effect->autorelease();
    // The effect's own reference keeps getParticleSystem usable after the system has taken itself
    // off the parent.
    effect->particle = system;
    system->setPosition(engine::Vec2(0, 0));
    system->setAutoRemoveOnFinish(true);
    system->setBlendAdditive(true);
    system->setPositionType(engine::ParticleSystem::PositionType::FREE);
    parent->addChild(system, 0, kTag);
    return effect;
}
