#include "Engine/GUI/PopupEndGame.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "engine/base/Log.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/Sprite.h"

PopupEndGame* PopupEndGame::create() { return engine::create<PopupEndGame>(); }

bool PopupEndGame::init() {
    if (!fr::Popup::init()) return false;
    // The game's common sprite and button factories make exactly these: a plain sprite of the
    // file and a button over a scaled sprite of the picture.
    engine::Sprite* bg = engine::Sprite::create(kBackground);
    if (!bg) {
        // Without its art the popup is still there to show and hide, only empty.
        engine::log("PopupEndGame: %s not found", kBackground);
        return true;
    }
    bg->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bg->setPosition(engine::Vec2(contentSize_.width / 2, contentSize_.height / 2));
    addChild(bg);

    const float width = bg->getContentSize().width;
    const struct {
        const char* picture;
        float x;
        engine::SEL_ControlHandler action;
    } buttons[] = {
        {kReplayPicture, 0.75f, control_selector(PopupEndGame::onReplayAction)},
        {kMenuPicture, 0.25f, control_selector(PopupEndGame::onBackToMenuAction)},
    };
    for (const auto& b : buttons) {
        fr::Button* button = fr::Button::createWithPicture("", b.picture);
        if (!button) {
            engine::log("PopupEndGame: %s not found", b.picture);
            continue;
        }
        button->setPosition(engine::Vec2(b.x * width, 0));
        button->addTargetWithActionForControlEvents(this, b.action, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        bg->addChild(button);
    }
    return true;
}

void PopupEndGame::onReplayAction(engine::Ref*, unsigned) {
    hide();
    fr::GuiMgr::shared()->getScreen(2);
}

void PopupEndGame::onBackToMenuAction(engine::Ref*, unsigned) {
    hide();
    fr::GuiMgr::shared()->getScreen(2);
}
