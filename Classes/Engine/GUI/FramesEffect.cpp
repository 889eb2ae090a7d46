#include "Engine/GUI/FramesEffect.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/effects/EffectRegistrySource.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <cstdio>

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
    if (frameCount < 1) {
        engine::log("FramesEffect: %s has %d frames", directory.c_str(), frameCount);
        return;
    }
    changeFrame(getImageName());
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
    char name[32];
    std::snprintf(name, sizeof name, currentFrame < 10 ? "/0%d.png" : "/%d.png", currentFrame);
    return directory + name;
}

void FramesEffect::changeFrame(const std::string& name) {
    if (sprite) {
        // A frame missing from the cache keeps the last good one on show (the cache logs it).
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            sprite->setDisplayFrame(frame);
        return;
    }
    // The first missing frame is complained about aloud; later ones only in the log.
    if (spriteMissing && !engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name)) {
        engine::log("FramesEffect: no frame %s", name.c_str());
        return;
    }
    sprite = CScaleSprite::createWithSpriteFrameName(name);
    spriteMissing = sprite == nullptr;
    if (!sprite) return;
    sprite->retain();
    addChild(sprite);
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
    changeFrame(getImageName());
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
    if (getParent()) removeFromParentAndCleanup(true);
}

void FramesEffect::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " dir=\"" + directory + "\" next=" + std::to_string(currentFrame) + "/" + std::to_string(frameCount) +
           " cycles=" + std::to_string(cycles) + "/" + std::to_string(wantedCycles);
    if (effectId >= 0) out += " id=" + std::to_string(effectId);
}
