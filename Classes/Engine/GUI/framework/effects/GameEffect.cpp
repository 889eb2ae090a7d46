/*
 * Keeps registered effects in two lists: entries holds them all until they are taken out, while
 * stepping holds just those the tick still visits, sorted by registryOrder. During a walk,
 * removals only null their slots, so the indexes in cursors stay right, and the outermost loop
 * compacts the lists when it ends. An effect without a parent leaves stepping but stays registered
 * until putBack returns it to its old place.
 */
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
    // Separate from the id, because an effect may come back with an old id: one with id 2 added
    // after id 5 still goes last. Growing orders keep stepping sorted for the binary searches.
    effect->registryOrder = nextOrder++;
    effect->setAside = false;
    entries.push_back({effect->effectId, effect});
    stepping.push_back({effect->registryOrder, effect});
}

void GameEffect::loop() {
    // By place, leaving gaps: an effect's step may end another effect's registration.
    const size_t depth = cursors.size();
    // Each nested loop has its own cursor. It is reached by index, since a nested push may move
    // the vector, and the size is read anew each round, so effects added during the walk are
    // stepped in the same tick.
    cursors.push_back(0);
    for (; cursors[depth] < stepping.size(); ++cursors[depth]) {
        const size_t i = cursors[depth];
        FramesEffect* effect = stepping[i].effect;
        if (!effect) continue;
        engine::Node* parent = effect->getParent();
        if (!parent)
            setAside(i);
        else if (parent->isVisible())
            effect->loop();
    }
    cursors.pop_back();
    // An inner loop must not compact: the outer cursors would then point at the wrong effects.
    if (cursors.empty()) compact();
}

void GameEffect::setAside(size_t step) {
    stepping[step].effect->setAside = true;
    stepping[step].effect = nullptr;
    stepGaps = true;
}

void GameEffect::putBack(FramesEffect* effect) {
    effect->setAside = false;
    auto at = std::lower_bound(stepping.begin(), stepping.end(), effect->registryOrder,
                               [](const Step& s, unsigned long long order) { return s.order < order; });
    // With orders 0, 2, 5, putting back 3 gives place 2. A cursor at 2, busy with 5, moves to 3;
    // otherwise 5 would be stepped twice.
    const size_t place = static_cast<size_t>(at - stepping.begin());
    stepping.insert(at, {effect->registryOrder, effect});
    // A walk under way keeps its place: one put back behind it waits for the next tick.
    for (size_t& cursor : cursors)
        if (place <= cursor) ++cursor;
}

void GameEffect::unstep(FramesEffect* effect) {
    if (effect->setAside) return;
    // Nulled slots keep their order, so the search works in a list with gaps.
    auto at = std::lower_bound(stepping.begin(), stepping.end(), effect->registryOrder,
                               [](const Step& s, unsigned long long order) { return s.order < order; });
    if (at == stepping.end() || at->effect != effect) return;
    if (!cursors.empty()) {
        at->effect = nullptr;
        stepGaps = true;
    } else {
        stepping.erase(at);
    }
}

int GameEffect::getIndexEffect(int id) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    // An entry taken out during a walk keeps its id but has no effect, and counts as not found.
    if (it == entries.end() || it->id != id || !it->effect) return -1;
    return static_cast<int>(it - entries.begin());
}

void GameEffect::erase(size_t index) {
    FramesEffect* effect = entries[index].effect;
    unstep(effect);
    // Cleared so that addEffect accepts the effect again. The reference is not released here; that
    // is up to the caller.
    effect->registry = nullptr;
    effect->setAside = false;
    if (!cursors.empty()) {
        entries[index].effect = nullptr;
        entryGaps = true;
    } else {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void GameEffect::compact() {
    if (entryGaps)
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.effect; }),
                      entries.end());
    if (stepGaps)
        stepping.erase(std::remove_if(stepping.begin(), stepping.end(), [](const Step& s) { return !s.effect; }),
                       stepping.end());
    entryGaps = false;
    stepGaps = false;
}

void GameEffect::removeEffectByIds(int id) {
    const int index = getIndexEffect(id);
    if (index >= 0) erase(static_cast<size_t>(index));
}

void GameEffect::forget(FramesEffect* effect) {
    // Entries are in id order as they were numbered; one added again under an older id is not.
    auto at = std::lower_bound(entries.begin(), entries.end(), effect->effectId,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    if (at != entries.end() && at->effect == effect) {
        erase(static_cast<size_t>(at - entries.begin()));
        return;
    }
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
    // Unregistered before destroy, so anything destroy sets off no longer finds it here. The
    // release comes last because it may delete the effect.
    forget(effect);
    effect->destroy();
    effect->release();
}

void GameEffect::clearAll() {
    std::vector<Entry> list;
    // The entries move to a local list, so calls back into the registry during destroy can't
    // disturb the loops below. Emptying stepping also ends a walk under way, whose cursor is then
    // past the end.
    list.swap(entries);
    stepping.clear();
    nextId = 0;
    // All are detached before the first destroy: if that leads to removeEffect on a later one, it
    // is only destroyed there, and its single release stays with the loop below.
    for (const Entry& e : list)
        if (e.effect) {
            e.effect->registry = nullptr;
            e.effect->setAside = false;
        }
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
