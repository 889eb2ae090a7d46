/*
 * Shows splash.jpg over the full screen, holds it, fades it and then asks the GUI manager for
 * screen 1. A single action sequence drives both the timing and the hand-over, so the start-up
 * moves on only if some node runs that sequence.
 */
#include "Game/Screens/SplashScreen.h"

#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

SplashScreen* SplashScreen::create() { return engine::create<SplashScreen>(); }

bool SplashScreen::init() {
    if (!fr::Screen::init()) return false;
    auto* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size visible = director->getVisibleSize();
    setPosition(origin);
    // The hand-over comes about 1.3 seconds after the sequence starts: 0.8 of waiting plus 0.5 of
    // fading. The fade stops at opacity 50, not 0, so the picture is still faintly there when the
    // screens change.
    auto* sequence =
        engine::Sequence::create({engine::DelayTime::create(0.8f), engine::FadeTo::create(0.5f, 50),
                                  engine::CallFunc::create(this, callfunc_selector(SplashScreen::fadeOutDone))});
    CScaleSprite* picture = CScaleSprite::create("splash.jpg");
    if (picture) {
        picture->setName("splash");
        fr::setFullScreen(picture);
        picture->setPosition(visible.width / 2, visible.height / 2);
        addChild(picture);
        picture->runAction(sequence);
    } else {
        // Without the picture the start-up must still go on to the preload screen.
        engine::log("SplashScreen: splash.jpg missing");
        runAction(sequence);
    }
    return true;
}

void SplashScreen::fadeOutDone() { fr::GuiMgr::shared()->viewScreenById(1, -1, true); }
