/*
 * Creates, finds and removes an owner's named effects, each also entered in the player state's
 * effect registry. Two parallel lists hold the effects and their offsets, so an index must mean
 * the same effect in both.
 */
#include "Game/MapObject/AttachedEffects.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Data/GameDataMgr.h"

#include <cstdint>

AttachedEffects::~AttachedEffects() {
    for (FramesEffect* e : list) e->release();
}

FramesEffect* AttachedEffects::add(const std::string& name, int frames, const engine::Vec2& offset, float opacity) {
    if (has(name)) return nullptr;
    auto* effect = new FramesEffect();
    effect->setName(name);
    effect->create(name, frames, -1);
    // An opacity outside 0 to 255, such as -1, leaves the effect's own opacity unchanged.
    if (opacity >= 0 && opacity <= 255) effect->setOpacity(static_cast<uint8_t>(opacity));
    effect->retain();
    list.push_back(effect);
    offsets.push_back(offset);
    GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
    return effect;
}

bool AttachedEffects::has(const std::string& name) const {
    for (const FramesEffect* e : list)
        if (e->getName() == name) return true;
    return false;
}

void AttachedEffects::remove(const std::string& name) {
    std::vector<FramesEffect*> keptEffects;
    std::vector<engine::Vec2> keptOffsets;
    for (size_t i = 0; i < list.size(); ++i) {
        FramesEffect* e = list[i];
        // Effects that stay are copied with their offsets in the old order, which keeps both lists
        // paired.
        if (!name.empty() && e->getName() != name) {
            keptEffects.push_back(e);
            keptOffsets.push_back(offsets[i]);
            continue;
        }
        drop(e);
    }
    list.swap(keptEffects);
    offsets.swap(keptOffsets);
}

void AttachedEffects::drop(FramesEffect*& effect) {
    if (!effect) return;
    if (GameEffect* registry = effect->getRegistry())
        registry->removeEffect(effect);
    else
        effect->destroy();
    // Released last: this reference keeps the effect alive while it leaves the registry or is
    // destroyed.
    effect->release();
    effect = nullptr;
}
