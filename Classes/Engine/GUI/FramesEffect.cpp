#include "Engine/GUI/FramesEffect.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <cstdio>

FramesEffect::~FramesEffect() {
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
    changeFrame(getImageName());
}

std::string FramesEffect::getImageName() const {
    char name[32];
    std::snprintf(name, sizeof name, currentFrame < 10 ? "/0%d.png" : "/%d.png", currentFrame);
    return directory + name;
}

void FramesEffect::changeFrame(const std::string& name) {
    if (sprite) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            sprite->setDisplayFrame(frame);
        return;
    }
    sprite = CScaleSprite::createWithSpriteFrameName(name);
    if (!sprite) return;
    sprite->retain();
    addChild(sprite);
}

void FramesEffect::loop() {
    if (cycles == wantedCycles) {
        destroy();
        return;
    }
    if (++tickCounter < frameDelay * 4) return;
    changeFrame(getImageName());
    tickCounter = 0;
    if (++currentFrame == frameCount - 1) ++cycles;
    if (frameCount > 0) currentFrame %= frameCount;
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
