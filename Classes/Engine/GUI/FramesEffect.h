#pragma once
// A frame-by-frame animation of the sprite frames "<directory>/00.png", "<directory>/01.png", ...
// advanced by the game's logic ticks (one frame every frameDelay x 4 ticks), not by the frame clock.
#include "engine/nodes/Node.h"

#include <string>

namespace engine {
class Sprite;
}

class FramesEffect : public engine::Node {
public:
    ~FramesEffect() override;
    // Stores the arguments and shows frame 0 at once; wantedCycles -1 plays for ever.
    void create(const std::string& directory, int frameCount, int wantedCycles);
    std::string getImageName() const;
    void changeFrame(const std::string& name);
    void updatefps(double delay) { frameDelay = delay; }
    // One logic tick.
    void loop();
    // Off the stage; the effect itself lives on.
    void destroy();

    engine::Sprite* getSprite() const { return sprite; }
    int getCurrentFrame() const { return currentFrame; }
    int getCycles() const { return cycles; }
    std::string typeName() const override { return "FramesEffect"; }

protected:
    engine::Sprite* sprite = nullptr; // one reference
    int frameCount = 0;
    int wantedCycles = 0;
    int currentFrame = 0;
    int cycles = 0;
    int effectId = -1;
    std::string directory;
    int tickCounter = 0;
    double frameDelay = 1.0;
};
