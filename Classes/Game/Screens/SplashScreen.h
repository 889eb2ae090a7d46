#pragma once
#include "Engine/GUI/framework/Screen.h"

// Screen 0: the splash picture, which fades and hands over to the preload screen.
class SplashScreen : public fr::Screen {
public:
    static SplashScreen* create();
    bool init() override;
    void fadeOutDone();
    std::string typeName() const override { return "SplashScreen"; }
};
