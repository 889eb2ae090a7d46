/*
 * Builds the reference-counted list of frames that a frame animation plays. The create functions
 * hand out autoreleased objects, while a frame in the list holds a reference until the Animation
 * is destroyed. Frames enter only through addSpriteFrame, so the unit total equals the number of
 * frames.
 */
#include "engine/actions/Animation.h"

#include "engine/textures/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float units) {
    auto* f = new AnimationFrame();
    f->frame_ = frame;
    if (frame) frame->retain();
    f->delayUnits_ = units;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    if (frame_) frame_->release();
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delay;
    a->loops_ = loops;
    return a;
}

Animation::~Animation() {
    for (auto* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    AnimationFrame* f = AnimationFrame::create(frame, 1.f);
    // The new frame is autoreleased; without this retain the list would point at a freed object
    // once the pool is cleared.
    f->retain();
    frames_.push_back(f);
    totalDelayUnits_ += 1.f;
}

bool Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) return false;
    Size s = t->getContentSize();
    addSpriteFrame(SpriteFrame::create(t, Rect(0, 0, s.width, s.height)));
    return true;
}

} // namespace engine
