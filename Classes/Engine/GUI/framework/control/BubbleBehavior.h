#pragma once
// Squeezes the button's picture on press and bounces it on release, while the button is enabled.
#include "Engine/GUI/framework/control/BaseBehavior.h"

class BubbleBehavior : public BaseBehavior {
public:
    void onTouchBegan(engine::Touch* touch, BaseButton* button) override;
    void onTouchEnded(engine::Touch* touch, BaseButton* button) override;
};
