#include "Game/Screens/MenuScreen.h"

#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "engine/base/Director.h"

namespace {
constexpr unsigned kTouchUpInside = 32;
}

MenuScreen* MenuScreen::create() { return engine::create<MenuScreen>(); }

bool MenuScreen::init() {
    if (!fr::Screen::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (CScaleSprite* background = CScaleSprite::create("bg/menu.png")) {
        fr::setFullScreen(background);
        background->setPosition(visible.width / 2, visible.height / 2);
        addChild(background);
    }
    if (fr::Button* play = fr::Button::createWithPicture("", "btn_play.png")) {
        play->setName("play");
        play->setPosition(visible.width / 2, visible.height / 2);
        play->addTargetWithActionForControlEvents(this, control_selector(MenuScreen::onPlay), kTouchUpInside);
        addChild(play);
    }
    if (fr::Button* highScore = fr::Button::createWithPicture("", "btn_highscore.png")) {
        highScore->setName("highscore");
        highScore->setPosition(visible.width / 2, visible.height / 3);
        highScore->addTargetWithActionForControlEvents(this, control_selector(MenuScreen::onHighScore), kTouchUpInside);
        addChild(highScore);
    }
    setKeypadEnabled(true);
    return true;
}

void MenuScreen::onPlay(engine::Ref*, unsigned) { fr::GuiMgr::shared()->viewScreenById(2, -1, true); }

void MenuScreen::keyBackClicked() { engine::Director::getInstance()->end(); }
