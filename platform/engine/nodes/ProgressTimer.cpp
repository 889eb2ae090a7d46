/*
 * Holds a sprite and a percentage for a progress display. The sprite is kept by reference and not
 * added as a child, so it gets no stage callbacks from the timer.
 */
#include "engine/nodes/ProgressTimer.h"

#include "engine/nodes/Sprite.h"

#include <cstdio>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!init()) return false;
    if (sprite) {
        sprite->retain();
        sprite_ = sprite;
        // The size is copied once; later changes to the sprite's size do not reach the timer.
        setContentSize(sprite->getContentSize());
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    // Out-of-range input is pulled to the nearest end: -5 becomes 0 and 130 becomes 100.
    percentage_ = percentage < 0.f ? 0.f : percentage > 100.f ? 100.f : percentage;
}

void ProgressTimer::describe(std::string& out) const {
    Node::describe(out);
    char buffer[32];
    // Rounded for display only: 42.6 prints as 43, while the stored value keeps its fraction.
    std::snprintf(buffer, sizeof buffer, " percent=%.0f", percentage_);
    out += buffer;
}

} // namespace engine
