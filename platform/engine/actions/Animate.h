#pragma once
// Plays a frame animation on a sprite: each frame is shown when its share of the time starts.
#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

#include <vector>

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // nullptr for no animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* reverse() const override;

    Animation* getAnimation() const { return animation_; }
    // Frame index shown last (-1 before the first).
    int getCurrentFrameIndex() const { return nextFrame_ - 1; }

private:
    Animation* animation_ = nullptr;
    std::vector<float> splitTimes_;
    int nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    SpriteFrame* origFrame_ = nullptr;
};

} // namespace engine
