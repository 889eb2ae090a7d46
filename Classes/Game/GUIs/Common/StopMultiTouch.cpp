/*
 * Sits on the current screen at touch priority -10000 and claims a touch in ccTouchBegan only
 * while touched is above 0. show and hide both reset that mark, so setTouched has to come after
 * show.
 */
#include "Game/GUIs/Common/StopMultiTouch.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"

namespace {
constexpr int kTouchPriority = -10000;
} // namespace

bool StopMultiTouch::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    return true;
}

void StopMultiTouch::show() {
    removeFromParentAndCleanup(true);
    touched = 0;
    if (fr::Screen* screen = fr::GuiMgr::shared()->getCurrentScreen()) screen->addChild(this);
}

void StopMultiTouch::hide() {
    touched = 0;
    removeFromParentAndCleanup(true);
}

bool StopMultiTouch::ccTouchBegan(engine::Touch*, engine::Event*) { return touched > 0; }
