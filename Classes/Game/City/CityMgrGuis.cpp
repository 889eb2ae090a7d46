#include "Game/City/CityMgr.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Loading/MaintainGui.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

void CityMgr::init() {
    initLists();
    if (!loadingGui) {
        loadingGui = LoadingGui::create();
        if (loadingGui) loadingGui->retain();
    }
    // Over the maps of the game screen.
    if (loadingGui && !loadingGui->getParent())
        if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(2)) screen->addChild(loadingGui, 100000);
}

void CityMgr::showTimeToMaintian(int seconds, std::string text) {
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(2);
    if (!screen) return;
    // A later notice replaces the banner rather than running a second count-down over it.
    while (engine::Node* old = screen->getChildByName("MaintainGui")) old->removeFromParentAndCleanup(true);
    MaintainGui* banner = MaintainGui::create();
    if (!banner) return;
    banner->setName("MaintainGui");
    screen->addChild(banner);
    banner->setTimeRemain(seconds, text);
}

void CityMgr::setState(int state) { GameDataMgr::gameState = state; }

void CityMgr::addPopupDialog(engine::Ref* dialog) { popupDialogs.push_back(dialog); }

void CityMgr::removePopupDialog(engine::Ref* dialog) {
    popupDialogs.erase(std::remove(popupDialogs.begin(), popupDialogs.end(), dialog), popupDialogs.end());
}

void CityMgr::hideAllPopup(engine::Ref* except) {
    std::vector<engine::Ref*> list;
    list.swap(popupDialogs);
    for (engine::Ref* d : list) {
        if (d == except) continue;
        if (auto* dialog = dynamic_cast<BasePopupDialog*>(d)) {
            dialog->remove();
        } else if (auto* node = dynamic_cast<engine::Node*>(d)) {
            node->removeFromParentAndCleanup(true);
        }
    }
}

void CityMgr::showBeingAttacking(long long elapsed) {
    stopTimeOutForLogin();
    beingAttackedShown = true;
    beingAttackedTime = elapsed < 241 ? elapsed : 0;
    engine::log("being attacked: %lld", beingAttackedTime);
}
