#pragma once
#include "Engine/GUI/framework/Screen.h"

// Screen 1: reads the launch configuration, loads what the game needs and starts it.
class PreloadScreen : public fr::Screen {
public:
    static PreloadScreen* create();
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "PreloadScreen"; }
};
