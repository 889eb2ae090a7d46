#pragma once
#include "Engine/GUI/framework/Screen.h"

// The shared logic counters of the main loop.
extern int m_uFrames;      // logic runs since the last reset
extern float m_fAccumDt;   // frame time accounted to those runs
extern int loopCount;      // 0..9; per-object work runs on the tick equal to its index modulo 10

// Screen 2, where the game is played. Its update is the main loop: the logic runs about 30
// times a second whatever the frame rate.
class GameScreen : public fr::Screen {
public:
    static GameScreen* create();
    bool init() override;

    // Sets the managers up; once, when the game starts.
    void initGame();
    // Starts the main loop (every frame).
    void startUpdate();
    void update(float dt) override;
    void updateMemWP() {}
    void countLoop(float dt);
    // Re-arms the local notifications in the own city, then ends the director.
    void exit();
    void keyBackClicked() override;

    float getPendingTime() const { return pendingTime; }
    std::string typeName() const override { return "GameScreen"; }

private:
    float pendingTime = 1.f / 30;
};
