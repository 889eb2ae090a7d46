/*
 * Maps the normalised time of an interval action onto the frames of an Animation. create fixes
 * each frame's start as a fraction of one loop, startWithTarget resets the position, and update
 * moves forward through the frames that are due. The animation and the saved original frame are
 * each held by a reference that the destructor gives back.
 */
#include "engine/actions/Animate.h"

#include "engine/nodes/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->animation_ = animation;
    animation->retain();
    float singleDuration = animation->getDuration();
    // All loops share one duration: 4 frames of 0.1 s with 2 loops give 0.8 s, which update
    // divides again.
    a->initWithDuration(singleDuration * static_cast<float>(animation->getLoops()));
    float accum = 0.f;
    float total = animation->getTotalDelayUnits();
    for (auto* f : animation->getFrames()) {
        // The start is stored before the frame's own delay is added, so 4 equal frames give 0,
        // 0.25, 0.5 and 0.75.
        a->splitTimes_.push_back(total > 0 ? accum / total : 0.f);
        accum += f->getDelayUnits();
    }
    a->autorelease();
    return a;
}

Animate::~Animate() {
    if (animation_) animation_->release();
    if (origFrame_) origFrame_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Starting the same action again drops the frame saved by the earlier start.
    if (origFrame_) {
        origFrame_->release();
        origFrame_ = nullptr;
    }
    if (animation_->getRestoreOriginalFrame()) {
        if (auto* s = dynamic_cast<Sprite*>(target)) {
            origFrame_ = s->displayFrame();
            if (origFrame_) origFrame_->retain();
        }
    }
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    unsigned loops = animation_->getLoops();
    if (t < 1.f) {
        // With 2 loops, t = 0.75 becomes 1.5: loop 1, half way through, so of 4 equal frames 0 to
        // 2 are due.
        t *= static_cast<float>(loops);
        unsigned loopNumber = static_cast<unsigned>(t);
        if (loopNumber > executedLoops_) {
            nextFrame_ = 0;
            ++executedLoops_;
        }
        t = t - static_cast<float>(loopNumber);
    }
    // At the end (t == 1) every frame up to the last is due.
    for (int i = nextFrame_; i < static_cast<int>(frames.size()); ++i) {
        if (splitTimes_[i] <= t || t >= 1.f) {
            sprite->setDisplayFrame(frames[i]->getSpriteFrame());
            nextFrame_ = i + 1;
        } else {
            break;
        }
    }
}

void Animate::stop() {
    if (origFrame_ && animation_->getRestoreOriginalFrame())
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setDisplayFrame(origFrame_);
    ActionInterval::stop();
}

FiniteTimeAction* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back((*it)->getSpriteFrame());
    Animation* a = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return Animate::create(a);
}

} // namespace engine
