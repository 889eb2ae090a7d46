#pragma once
#include "Engine/GUI/framework/Screen.h"

namespace engine {
class RenderTexture;
}
class LabelBM;

// The shared logic counters of the main loop.
extern int m_uFrames;    // logic runs since the last reset
extern float m_fAccumDt; // frame time accounted to those runs
extern int loopCount;    // 0..9; per-object work runs on the tick equal to its index modulo 10

// Screen 2, where the game is played. Its update is the main loop: the logic runs about 30
// times a second whatever the frame rate.
class GameScreen : public fr::Screen {
public:
    static GameScreen* create();
    ~GameScreen() override;
    bool init() override;

    // Sets the managers up; once, when the game starts.
    void initGame();
    // Starts the main loop (every frame).
    void startUpdate();
    void update(float dt) override;
    // One logic run: the city, battle and replay loops, MapMgr::speed times.
    static void logicStep();
    void updateMemWP() {}
    // Shows the logic rate on the (hidden) frame-rate label once half a second has been counted.
    void countLoop(float dt);
    // Re-arms the local notifications in the own city, then ends the director.
    void exit();
    void keyBackClicked() override;
    // Screenshot of the whole scene, shared through the platform.
    void shareScreen();
    // The platform finished the share.
    void finishShare();

    float getPendingTime() const { return pendingTime; }
    LabelBM* getFrameRateLabel() const { return frameRateLabel; }
    std::string typeName() const override { return "GameScreen"; }

private:
    float pendingTime = 1.f / 30;
    engine::RenderTexture* screenshot = nullptr;
    LabelBM* frameRateLabel = nullptr; // a child
};
