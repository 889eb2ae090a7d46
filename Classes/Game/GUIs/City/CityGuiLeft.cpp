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

// ---- the ranking window's tabs (opened by the top-left panel) ----

#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"

namespace {
// A ranking page of the tabbed window, named as its page.
engine::Node* rankingPage(const char* name) {
    engine::Node* page = engine::Node::create();
    page->setName(name);
    return page;
}
} // namespace

void CityGuiLeft::showFarmGoldTab() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(rankingPage("TopFarmTab"));
    ServerCommunication::getInstance()->sendGetTopFarm();
}

void CityGuiLeft::showRankTab() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(rankingPage("RankTab"));
    ServerCommunication::getInstance()->sendGetRank(0);
    ServerCommunication::getInstance()->sendGetRank(1);
}

void CityGuiLeft::showClanRankTab() {
    // The tournament's window has no screen yet: asked for, logged.
    engine::log("tournament window from the cached data asked for");
    ClanGUI* window = ClanGUI::getCurInstance();
    if (!window) return;
    window->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([] {
                                                    if (ClanGUI* open = ClanGUI::getCurInstance()) open->closeDialog();
                                                })}));
}
