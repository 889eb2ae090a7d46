#include "Engine/GUI/framework/effects/GameEffect.h"

#include "Engine/GUI/FramesEffect.h"
#include "engine/base/Log.h"

#include <algorithm>

GameEffect::~GameEffect() { clearAll(); }

void GameEffect::addEffect(FramesEffect* effect) {
    if (!effect) {
        engine::log("GameEffect: no effect to add");
        return;
    }
    if (effect->registry) {
        engine::log("GameEffect: effect %d is registered already", effect->effectId);
        return;
    }
    if (effect->effectId < 0) effect->effectId = nextId++;
    effect->registry = this;
    entries.push_back({effect->effectId, effect});
}

void GameEffect::loop() {
    // By index, leaving gaps: an effect's step may end another effect's registration.
    ++walking;
    for (size_t i = 0; i < entries.size(); ++i) {
        FramesEffect* effect = entries[i].effect;
        if (!effect) continue;
        engine::Node* parent = effect->getParent();
        if (parent && parent->isVisible()) effect->loop();
    }
    if (--walking == 0) compact();
}

int GameEffect::getIndexEffect(int id) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    if (it == entries.end() || it->id != id || !it->effect) return -1;
    return static_cast<int>(it - entries.begin());
}

void GameEffect::erase(size_t index) {
    entries[index].effect->registry = nullptr;
    if (walking > 0)
        entries[index].effect = nullptr;
    else
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void GameEffect::compact() {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.effect; }),
                  entries.end());
}

void GameEffect::removeEffectByIds(int id) {
    const int index = getIndexEffect(id);
    if (index >= 0) erase(static_cast<size_t>(index));
}

void GameEffect::forget(FramesEffect* effect) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].effect == effect) {
            erase(i);
            return;
        }
}

void GameEffect::removeEffect(FramesEffect* effect) {
    if (!effect) return;
    if (effect->registry != this) {
        engine::log("GameEffect: effect %d is not registered", effect->effectId);
        effect->destroy();
        return;
    }
    forget(effect);
    effect->destroy();
    effect->release();
}

void GameEffect::clearAll() {
    std::vector<Entry> list;
    list.swap(entries);
    nextId = 0;
    for (const Entry& e : list)
        if (e.effect) e.effect->registry = nullptr;
    for (const Entry& e : list) {
        if (!e.effect) continue;
        e.effect->destroy();
        e.effect->release();
    }
}

std::vector<FramesEffect*> GameEffect::getEffects() const {
    std::vector<FramesEffect*> list;
    for (const Entry& e : entries)
        if (e.effect) list.push_back(e.effect);
    return list;
}

size_t GameEffect::size() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.effect; }));
}
