#include "Game/GUIs/City/CityGuiLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

void CityGuiLeft::initGUI() {
    makeTutorialButtons(kTutorialButtons);
    if (attackButton) return;
    attackButton = makeButton(kAttackPicture, kAttackButtonSize, kAttackButtonName,
                              control_selector(CityGuiLeft::onAttack));
    if (!attackButton) return;
    const engine::Size size = attackButton->getContentSize();
    attackButton->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}

void CityGuiLeft::onAttack(engine::Ref*, unsigned) {
    CityScreens* city = CityScreens::getCurInstance();
    GuiFindMatch* screen = city ? city->getGuiFindMatch() : nullptr;
    if (!screen) {
        engine::log("CityGuiLeft: no attack screen");
        return;
    }
    screen->show();
}

void CityGuiLeft::sendFindMatch() { MatchSearch::getInstance()->send(0, 0); }
