#pragma once
// Looping frames effects hung on an owner (a building or a walker), at most one of a name, each
// at its own offset from the owner. The list keeps one reference on each, beside the player
// state's effect registry, which steps them.
#include "engine/base/Types.h"

#include <cstddef>
#include <string>
#include <vector>

class FramesEffect;

class AttachedEffects {
public:
    AttachedEffects() = default;
    AttachedEffects(const AttachedEffects&) = delete;
    AttachedEffects& operator=(const AttachedEffects&) = delete;
    // Only the references go: the owner may be torn down with the map.
    ~AttachedEffects();

    // A new looping effect of that name, registered and listed; null when one of that name is
    // listed already. The owner gives it a parent and a position.
    FramesEffect* add(const std::string& name, int frames, const engine::Vec2& offset, float opacity);
    bool has(const std::string& name) const;
    // Takes off the effects of that name, every one of them for the empty name.
    void remove(const std::string& name);
    const std::vector<FramesEffect*>& effects() const { return list; }
    const engine::Vec2& offsetAt(size_t i) const { return offsets[i]; }

    // The effect leaves the registry (or is destroyed when it is in none), its reference is let
    // go and the pointer cleared.
    static void drop(FramesEffect*& effect);

private:
    std::vector<FramesEffect*> list; // one reference each
    std::vector<engine::Vec2> offsets;
};
