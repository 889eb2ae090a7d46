#pragma once
// The registry of running frame effects, stepped once per logic tick by the game's logic loops.
// A registered effect's first reference belongs to the registry: removeEffect and clearAll take
// the effect off the stage and release it.
#include <cstddef>
#include <vector>

class FramesEffect;

class GameEffect {
public:
    GameEffect() = default;
    GameEffect(const GameEffect&) = delete;
    GameEffect& operator=(const GameEffect&) = delete;
    ~GameEffect();

    // Appends the effect, giving it the next id when it has none (an id it has is kept); an effect
    // already registered (here or in another registry) is refused with a log line.
    void addEffect(FramesEffect* effect);
    // Steps, in registration order, every effect whose parent is there and visible.
    void loop();
    // The index of the effect with that id (binary search on the increasing ids), or -1.
    int getIndexEffect(int id) const;
    // Takes the entry with that id out of the list; its reference goes back to the caller.
    void removeEffectByIds(int id);
    // The same by the effect itself, whatever its id.
    void forget(FramesEffect* effect);
    // Unregisters, destroys and releases the effect. One that is not registered is only
    // destroyed: its reference is not the registry's to release.
    void removeEffect(FramesEffect* effect);
    // Destroys and releases every registered effect; ids start again from 0.
    void clearAll();

    // The registered effects in registration order.
    std::vector<FramesEffect*> getEffects() const;
    size_t size() const;
    int getNextId() const { return nextId; }

private:
    friend class FramesEffect;
    struct Entry {
        int id;
        FramesEffect* effect; // null once taken out while the list is walked
    };
    // An effect the walk still visits; `order` is its place in registration order.
    struct Step {
        unsigned long long order;
        FramesEffect* effect; // null once taken out or set aside while the list is walked
    };
    void erase(size_t index);
    void compact();
    // A finished effect (off the stage) is set aside by the walk, so a long battle does not visit
    // thousands of them a tick; put back in its place when it is added to a parent again.
    void setAside(size_t step);
    void putBack(FramesEffect* effect);
    void unstep(FramesEffect* effect);

    int nextId = 0;
    unsigned long long nextOrder = 0;
    std::vector<Entry> entries;
    std::vector<Step> stepping;  // the registered effects not set aside, in registration order
    std::vector<size_t> cursors; // the place of each loop under way, outermost first
    // Taken out during a walk, still in the list: each list is compacted only when it has gaps (most
    // ticks set a finished effect aside and take nothing out of the thousands of entries).
    bool entryGaps = false;
    bool stepGaps = false;
};
