#include "Engine/GUI/FramesEffect.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/effects/EffectRegistrySource.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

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
    missingFrames.clear();
    foundFrames.clear();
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
    if (!effect->getRegistry() && effects) effects->addEffect(effect);
    return effect;
}

std::string FramesEffect::getImageName() const {
    // "%s/0%d.png" below 10, "%s/%d.png" from there, built without a format: it runs on every step.
    std::string name;
    name.reserve(directory.size() + 16);
    name += directory;
    name += currentFrame < 10 ? "/0" : "/";
    name += std::to_string(currentFrame);
    name += ".png";
    return name;
}

void FramesEffect::changeFrame(const std::string& name) { showFrameNamed(name, false); }

bool FramesEffect::showFrameNamed(const std::string& name, bool quiet) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (quiet && !frames->hasSpriteFrame(name)) return false;
    if (sprite) {
        // A frame missing from the cache keeps the last good one on show (the cache logs it).
        engine::SpriteFrame* frame = frames->spriteFrameByName(name);
        if (!frame) return false;
        sprite->setDisplayFrame(frame);
        return true;
    }
    // The first missing frame is complained about aloud; later ones only in the log.
    if (spriteMissing && !frames->hasSpriteFrame(name)) {
        engine::log("FramesEffect: no frame %s", name.c_str());
        return false;
    }
    sprite = CScaleSprite::createWithSpriteFrameName(name);
    spriteMissing = sprite == nullptr;
    if (!sprite) return false;
    sprite->retain();
    addChild(sprite);
    return true;
}

void FramesEffect::showFrame(int index) {
    // Frames may have come since: those found missing are looked for again, quietly.
    const unsigned long long asOf = engine::SpriteFrameCache::generation();
    if (asOf != missingAsOf) {
        for (auto& entry : missingFrames) entry.second = false;
        missingAsOf = asOf;
    }
    auto it = missingFrames.find(index);
    if (it != missingFrames.end() && it->second) return;
    // An effect steps through the same few frames: each is looked up by name once while the frame
    // cache keeps its frames.
    if (sprite && index >= 0) {
        const unsigned long long revision = engine::SpriteFrameCache::revision();
        if (revision != foundAsOf) {
            foundFrames.clear();
            foundAsOf = revision;
        }
        const auto slot = static_cast<size_t>(index);
        if (slot < foundFrames.size() && foundFrames[slot]) {
            sprite->setDisplayFrame(foundFrames[slot]);
            return;
        }
        if (showFrameNamed(getImageName(), it != missingFrames.end())) {
            if (foundFrames.size() <= slot) foundFrames.resize(slot + 1, nullptr);
            foundFrames[slot] = sprite->displayFrame();
            return;
        }
    } else if (showFrameNamed(getImageName(), it != missingFrames.end())) {
        return;
    }
    missingFrames[index] = true;
}

void FramesEffect::setPosition(const engine::Vec2& point) {
    engine::Node::setPosition(point);
    if (sprite && sprite->getParent() && sprite->getParent() != this) sprite->setPosition(point);
}

void FramesEffect::onAddedToParent() {
    if (registry && setAside) registry->putBack(this);
}

bool FramesEffect::frameDue() { return ++tickCounter >= frameDelay * 4; }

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

void FramesEffect::destroy() {
    if (sprite) {
        sprite->stopAllActions();
        sprite->removeFromParentAndCleanup(true);
        sprite->release();
        sprite = nullptr;
    }
    foundFrames.clear();
    if (getParent()) removeFromParentAndCleanup(true);
}

void FramesEffect::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " dir=\"" + directory + "\" next=" + std::to_string(currentFrame) + "/" + std::to_string(frameCount) +
           " cycles=" + std::to_string(cycles) + "/" + std::to_string(wantedCycles);
    if (effectId >= 0) out += " id=" + std::to_string(effectId);
}
