#include "Game/GUIs/ClanWar/ClanWarScreens.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/City/BaseLayouts.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/ClanWar/ClanWarLeft.h"
#include "Game/GUIs/ClanWar/ClanWarDonateGUI.h"
#include "Game/GUIs/ClanWar/ClanWarInfoGUI.h"

void ClanWarScreens::showClanWarMap(const DataWarClans&, bool enemy) {
    hideClanWarMap();
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    if (!screen) return;
    showMembersMap(enemy);
    left = engine::RefPtr<ClanWarLeft>(ClanWarLeft::create());
    if (left) screen->addChild(left.get(), kPanelsZOrder);
}

void ClanWarScreens::hideClanWarMap() {
    hideMembersMap();
    if (!left) return;
    left->removeFromParentAndCleanup(true);
    left = engine::RefPtr<ClanWarLeft>();
}

void ClanWarScreens::showWarPanels(bool shown) {
    if (left) left->setVisible(shown);
}

void ClanWarScreens::showMapSide(bool enemy, bool animated) {
    ClanWarMgr::getInstance()->isShowingMyClan = !enemy;
    if (!map) return;
    if (enemy)
        map->showEnemy(animated);
    else
        map->showClan();
}

void ClanWarScreens::showWarBadge() {
    if (CityScreens* city = CityScreens::getCurInstance())
        if (CityGuiLeft* panel = city->getCityGuiLeft()) panel->showNotify(CityGuiLeft::kClanWarButtonName);
}

void ClanWarScreens::saveWarBaseLayout(int slot, const std::vector<DataBaseHouse>& buildings,
                                       const std::vector<DefenceMode>& directions) {
    BaseLayouts::getInstance()->saveData(slot, buildings);
    for (const DefenceMode& d : directions) SortBuildingGUI::changeDirect(slot, d.buildingId, d.mode);
}

// ---- the map of the members and their panels

void ClanWarScreens::showMembersMap(bool enemy) {
    map = engine::RefPtr<ClanMapGUI>(ClanMapGUI::create());
    if (!map) return;
    map->showGUI();
    map->loadClan();
    if (enemy) map->showEnemy(false);
}

void ClanWarScreens::hideMembersMap() {
    if (ClanWarDonateGUI::getCurInstance()) ClanWarDonateGUI::destroy();
    if (ClanWarInfoGUI::getCurInstance()) ClanWarInfoGUI::destroy();
    if (!map) return;
    map->removeFromParentAndCleanup(true);
    map = engine::RefPtr<ClanMapGUI>();
}

void ClanWarScreens::updateClan() {
    if (!map) return;
    if (map->isShowingEnemy())
        map->updateEnemy();
    else
        map->updateClan();
}

void ClanWarScreens::updateDonation(const DataWarClansTownhall& member) {
    ClanWarDonateGUI* donate = ClanWarDonateGUI::getCurInstance();
    if (!donate) return;
    if (!donate->isOnScreen()) {
        ClanWarDonateGUI::destroy();
        return;
    }
    if (donate->getMember().userId == member.userId) donate->updateGui(member);
}

void ClanWarScreens::stopDonationWait() { ClanWarDonateGUI::stopWait(); }

void ClanWarScreens::markInfoUnderAttack(bool attacked, const std::string& attacker) {
    ClanWarInfoGUI* info = ClanWarInfoGUI::getCurInstance();
    if (info && info->isOnScreen()) info->markUnderAttack(attacked, attacker);
}

ClanMapGUI* ClanWarScreens::currentMap() {
    auto* screens = dynamic_cast<ClanWarScreens*>(&ClanWarView::get());
    return screens ? screens->getMap() : nullptr;
}
