#pragma once
// A title screen with a play and a high-score button. The screen factory has no id for it, so
// the game never shows it.
#include "Engine/GUI/framework/Screen.h"

class MenuScreen : public fr::Screen {
public:
    static MenuScreen* create();
    bool init() override;
    void onPlay(engine::Ref* sender, unsigned event);
    void onHighScore(engine::Ref*, unsigned) {}
    void keyBackClicked() override;
    std::string typeName() const override { return "MenuScreen"; }
};
