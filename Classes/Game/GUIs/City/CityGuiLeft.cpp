#include "Game/GUIs/City/CityGuiLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

void CityGuiLeft::initGUI() {
    makeTutorialButtons(kTutorialButtons);
    if (attackButton) return;
    engine::Sprite* picture = engine::Sprite::create(kAttackPicture);
    if (!picture) {
        // Without its picture the button is still there to be pressed.
        picture = engine::Sprite::create();
        picture->setContentSize(engine::Size(kAttackButtonSize, kAttackButtonSize));
    }
    attackButton = fr::Button::create(picture);
    if (!attackButton) {
        engine::log("CityGuiLeft: the attack button cannot be made");
        return;
    }
    attackButton->setName(kAttackButtonName);
    const engine::Size size = attackButton->getContentSize();
    attackButton->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    attackButton->addTargetWithActionForControlEvents(this, control_selector(CityGuiLeft::onAttack),
                                                      engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    buttons->addChild(attackButton);
}

void CityGuiLeft::onAttack(engine::Ref*, unsigned) {
    CityMgr* city = CityMgr::getCurInstance();
    GuiFindMatch* screen = city ? city->getGuiFindMatch() : nullptr;
    if (!screen) {
        engine::log("CityGuiLeft: no attack screen");
        return;
    }
    screen->show();
}

void CityGuiLeft::sendFindMatch() { MatchSearch::getInstance()->send(0, 0); }
