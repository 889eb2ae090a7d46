/*
 * Plays a numbered run of sprite frames on one sprite, stepped by calls to loop(). create() resets
 * the counters and shows frame 0, play() also places and registers the effect, and loop() advances
 * it until the wanted cycles are done and then calls destroy(). A frame is looked for in this
 * effect's own list, then in the lists shared by its directory, and last in the sprite frame cache
 * by name. Remembered frames count only while the cache's revision stays the same, remembered
 * misses only while its generation does.
 */
#include "Engine/GUI/FramesEffect.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/effects/EffectRegistrySource.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <unordered_map>

// What the effects of one directory found, shared by all of them: a battle plays the same few
// sparks and hits thousands of times, each effect showing each frame once. Frame names are built
// once; a frame found stays the one of its name while the frame cache's revision stays, a name
// found missing stays missing while its generation stays.
struct EffectDirectoryFrames {
    std::vector<std::string> names;
    // Plain pointers with no reference taken, so foundAsOf must match the current revision before
    // one is used.
    std::vector<engine::SpriteFrame*> found;
    unsigned long long foundAsOf = 0;
    std::vector<char> missing;
    unsigned long long missingAsOf = 0;
};

namespace {
EffectDirectoryFrames* sharedFramesOf(const std::string& directory) {
    // Never freed, so the entries outlive the effects that point at them. An unordered_map keeps
    // its elements in place when it grows, which is why an effect can hold on to the pointer.
    static auto* table = new std::unordered_map<std::string, EffectDirectoryFrames>();
    return &(*table)[directory];
}
} // namespace

FramesEffect::~FramesEffect() {
    // Released behind the registry's back: it must not keep a dangling entry.
    if (registry) registry->forget(this);
    if (sprite) {
        sprite->removeFromParentAndCleanup(true);
        sprite->release();
    }
}

void FramesEffect::create(const std::string& dir, int frames, int cyclesWanted) {
    directory = dir;
    frameCount = frames;
    wantedCycles = cyclesWanted;
    currentFrame = 0;
    cycles = 0;
    tickCounter = 0;
    frameDelay = 1.0;
    // Both lists go by frame index, and the same index in a new directory means another picture. A
    // sprite left from an earlier create() is kept and given the new frame.
    missingFrames.clear();
    foundFrames.clear();
    shared = sharedFramesOf(directory);
    if (frameCount < 1) {
        engine::log("FramesEffect: %s has %d frames", directory.c_str(), frameCount);
        return;
    }
    showFrame(currentFrame);
}

void FramesEffect::play(engine::Node* parent, const std::string& dir, int frames, const engine::Vec2& point,
                        int cyclesWanted) {
    create(dir, frames, cyclesWanted);
    setPosition(point);
    if (!parent) {
        engine::log("FramesEffect: %s played on no parent", directory.c_str());
        return;
    }
    parent->addChild(this, kPlayZOrder);
    if (GameEffect* effects = EffectRegistrySource::get().gameEffect()) effects->addEffect(this);
}

FramesEffect* FramesEffect::playOnce(engine::Node* parent, const std::string& dir, int frames,
                                     const engine::Vec2& point, GameEffect* effects) {
    auto* effect = new FramesEffect();
    effect->setName(dir);
    effect->play(parent, dir, frames, point, 1);
    // Also reached when the parent was null, as play() then returns before registering. With no
    // effects either, the first reference stays with the caller.
    if (!effect->getRegistry() && effects) effects->addEffect(effect);
    return effect;
}

std::string FramesEffect::getImageName() const {
    // "%s/0%d.png" below 10, "%s/%d.png" from there, built without a format: it runs on every step.
    std::string name;
    // Sixteen covers the slash, up to ten digits and the suffix, so one allocation is enough.
    // Frame 7 ends in /07.png, frame 12 in /12.png.
    name.reserve(directory.size() + 16);
    name += directory;
    name += currentFrame < 10 ? "/0" : "/";
    name += std::to_string(currentFrame);
    name += ".png";
    return name;
}

void FramesEffect::changeFrame(const std::string& name) { showFrameNamed(name, false); }

const std::string& FramesEffect::frameName(int index) {
    // getImageName() builds from currentFrame, so the name for another index must not land in a
    // shared slot.
    if (!shared || index < 0 || index != currentFrame) {
        unsharedName = getImageName();
        return unsharedName;
    }
    const auto slot = static_cast<size_t>(index);
    if (shared->names.size() <= slot) shared->names.resize(slot + 1);
    if (shared->names[slot].empty()) shared->names[slot] = getImageName();
    return shared->names[slot];
}

bool FramesEffect::hasFrame(int index, const std::string& name) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!shared || index < 0) return frames->hasSpriteFrame(name);
    const auto slot = static_cast<size_t>(index);
    if (shared->foundAsOf == engine::SpriteFrameCache::revision() && slot < shared->found.size() && shared->found[slot])
        return true;
    if (shared->missingAsOf != engine::SpriteFrameCache::generation()) {
        shared->missing.clear();
        shared->missingAsOf = engine::SpriteFrameCache::generation();
    }
    if (slot < shared->missing.size() && shared->missing[slot]) return false;
    if (frames->hasSpriteFrame(name)) return true;
    if (shared->missing.size() <= slot) shared->missing.resize(slot + 1, 0);
    shared->missing[slot] = 1;
    return false;
}

// True means the answer is known, not that the frame exists: a known miss returns true with frame
// left null. Unlike hasFrame() it never asks the frame cache by name.
bool FramesEffect::knownFrame(int index, engine::SpriteFrame*& frame) {
    frame = nullptr;
    if (!shared || index < 0) return false;
    const auto slot = static_cast<size_t>(index);
    if (shared->foundAsOf == engine::SpriteFrameCache::revision() && slot < shared->found.size() &&
        shared->found[slot]) {
        frame = shared->found[slot];
        return true;
    }
    return shared->missingAsOf == engine::SpriteFrameCache::generation() && slot < shared->missing.size() &&
           shared->missing[slot];
}

void FramesEffect::noteFrame(int index, engine::SpriteFrame* frame) {
    if (!shared || index < 0) return;
    const auto slot = static_cast<size_t>(index);
    if (frame) {
        const unsigned long long revision = engine::SpriteFrameCache::revision();
        // A new revision voids the stored pointers, so the whole list is dropped before the new
        // one goes in; updating the stamp alone would make old pointers look current.
        if (shared->foundAsOf != revision) {
            shared->found.clear();
            shared->foundAsOf = revision;
        }
        if (shared->found.size() <= slot) shared->found.resize(slot + 1, nullptr);
        shared->found[slot] = frame;
        return;
    }
    const unsigned long long generation = engine::SpriteFrameCache::generation();
    if (shared->missingAsOf != generation) {
        shared->missing.clear();
        shared->missingAsOf = generation;
    }
    if (shared->missing.size() <= slot) shared->missing.resize(slot + 1, 0);
    shared->missing[slot] = 1;
}

// With a sprite on show only its frame is swapped; without one the sprite is made from the frame
// and added as a child. When it returns false the picture stays as it was.
bool FramesEffect::showFrameNamed(const std::string& name, bool quiet, int index) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (quiet && !hasFrame(index, name)) return false;
    if (sprite) {
        // A frame missing from the cache keeps the last good one on show (the cache logs it).
        engine::SpriteFrame* frame = nullptr;
        // An index of -1 becomes a huge slot here, so the uses below stay behind the index >= 0
        // test.
        const auto slot = static_cast<size_t>(index);
        const unsigned long long revision = engine::SpriteFrameCache::revision();
        if (shared && index >= 0) {
            if (shared->foundAsOf != revision) {
                shared->found.clear();
                shared->foundAsOf = revision;
            }
            if (slot < shared->found.size()) frame = shared->found[slot];
        }
        if (!frame) frame = frames->spriteFrameByName(name);
        if (!frame) return false;
        if (shared && index >= 0) {
            if (shared->found.size() <= slot) shared->found.resize(slot + 1, nullptr);
            shared->found[slot] = frame;
        }
        sprite->setDisplayFrame(frame);
        return true;
    }
    // The first missing frame is complained about aloud; later ones only in the log.
    if (spriteMissing && !hasFrame(index, name)) {
        engine::log("FramesEffect: no frame %s", name.c_str());
        return false;
    }
    engine::SpriteFrame* known = nullptr;
    // known is null here when the directory has the frame down as missing.
    if (knownFrame(index, known)) {
        sprite = CScaleSprite::createWithSpriteFrameName(name, known);
    } else {
        sprite = CScaleSprite::createWithSpriteFrameName(name);
        noteFrame(index, sprite ? sprite->displayFrame() : nullptr);
    }
    spriteMissing = sprite == nullptr;
    if (!sprite) return false;
    // The effect's own reference keeps the pointer valid even if the sprite moves to another
    // parent; destroy() or the destructor gives it back.
    sprite->retain();
    addChild(sprite);
    return true;
}

// Say frame 3 is absent. The first try is not quiet and marks it kKnownMissing, so later steps
// return early and the previous frame stays on show. Once the generation changes the mark becomes
// kMissedBefore, and the next try looks again without complaint.
void FramesEffect::showFrame(int index) {
    // Frames may have come since: those found missing are looked for again, quietly.
    const unsigned long long asOf = engine::SpriteFrameCache::generation();
    if (asOf != missingAsOf) {
        for (char& entry : missingFrames)
            if (entry == kKnownMissing) entry = kMissedBefore;
        missingAsOf = asOf;
    }
    const auto slot = static_cast<size_t>(index);
    const char missed = index >= 0 && slot < missingFrames.size() ? missingFrames[slot] : kNotMissed;
    if (missed == kKnownMissing) return;
    const bool quiet = missed != kNotMissed;
    // An effect steps through the same few frames: each is looked up by name once while the frame
    // cache keeps its frames.
    if (sprite && index >= 0) {
        const unsigned long long revision = engine::SpriteFrameCache::revision();
        if (revision != foundAsOf) {
            foundFrames.clear();
            foundAsOf = revision;
        }
        if (slot < foundFrames.size() && foundFrames[slot]) {
            sprite->setDisplayFrame(foundFrames[slot]);
            return;
        }
        if (showFrameNamed(frameName(index), quiet, index)) {
            if (foundFrames.size() <= slot) foundFrames.resize(slot + 1, nullptr);
            // Later cycles take the frame from here without building its name.
            foundFrames[slot] = sprite->displayFrame();
            return;
        }
    } else if (showFrameNamed(frameName(index), quiet, index)) {
        return;
    }
    if (index < 0) return;
    if (missingFrames.size() <= slot) missingFrames.resize(slot + 1, kNotMissed);
    missingFrames[slot] = kKnownMissing;
}

void FramesEffect::setPosition(const engine::Vec2& point) {
    engine::Node::setPosition(point);
    // A child sprite moves with this node; one under another parent has to be moved itself.
    if (sprite && sprite->getParent() && sprite->getParent() != this) sprite->setPosition(point);
}

void FramesEffect::onAddedToParent() {
    if (registry && setAside) registry->putBack(this);
}

// Counts the tick as well as testing it, so it must run once per tick; loop() resets the counter.
// A delay of 1.0 is due on the 4th tick, 0.5 on the 2nd, and 0.3 (1.2 ticks) also on the 2nd.
bool FramesEffect::frameDue() { return ++tickCounter >= frameDelay * 4; }

// With 3 frames, one cycle and a delay of 1.0, frames 0, 1 and 2 are shown on ticks 4, 8 and 12,
// the cycle is counted on tick 12, and the effect is destroyed on tick 16. With wantedCycles -1
// the first test does not match, as cycles counts up from 0.
void FramesEffect::loop() {
    if (cycles == wantedCycles || frameCount < 1) {
        // The last frame keeps its full time before the effect goes; with no cycle wanted only
        // the frame shown at creation was asked for.
        if (wantedCycles == 0 || frameCount < 1 || frameDue()) destroy();
        return;
    }
    if (!frameDue()) return;
    showFrame(currentFrame);
    tickCounter = 0;
    // A cycle ends once its last frame has been shown.
    if (++currentFrame == frameCount) {
        currentFrame = 0;
        ++cycles;
    }
}

// A second call changes nothing: the sprite is null by then and the effect has no parent.
void FramesEffect::destroy() {
    if (sprite) {
        sprite->stopAllActions();
        sprite->removeFromParentAndCleanup(true);
        sprite->release();
        sprite = nullptr;
    }
    foundFrames.clear();
    // Comes last because it gives up the parent's reference; no member is touched after it.
    if (getParent()) removeFromParentAndCleanup(true);
}

void FramesEffect::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " dir=\"" + directory + "\" next=" + std::to_string(currentFrame) + "/" + std::to_string(frameCount) +
           " cycles=" + std::to_string(cycles) + "/" + std::to_string(wantedCycles);
    if (effectId >= 0) out += " id=" + std::to_string(effectId);
}
