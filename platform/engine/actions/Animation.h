#pragma once
// A frame animation: sprite frames, each shown for a number of delay units.
#include "engine/base/Ref.h"
#include "engine/textures/Texture2D.h"

#include <string>
#include <vector>

namespace engine {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return frame_; }
    float getDelayUnits() const { return delayUnits_; }

private:
    SpriteFrame* frame_ = nullptr;
    float delayUnits_ = 1.f;
};

class Animation : public Ref {
public:
    static Animation* create();
    // Each frame one unit of `delayPerUnit` seconds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture of a file; false when it cannot be had.
    bool addSpriteFrameWithFileName(const std::string& file);
    const std::vector<AnimationFrame*>& getFrames() const { return frames_; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // One loop's seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool r) { restoreOriginalFrame_ = r; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    std::vector<AnimationFrame*> frames_;
    float totalDelayUnits_ = 0.f;
    float delayPerUnit_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
