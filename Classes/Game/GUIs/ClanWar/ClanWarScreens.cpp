/*
 * Puts the war's map and the panels over it on the game screen, and passes the war's updates to
 * whichever of them exists. Two references carry the state, `map` and `mainGui`; each is empty
 * while its part is off, and the calls that need one test it first. Opening a form of the panels
 * removes the form before it, so one set at most is held. The donation, info, history and ranking
 * dialogs are not held here but reached through their own current instances.
 */
#include "Game/GUIs/ClanWar/ClanWarScreens.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/City/BaseLayouts.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/ClanWar/ClanWarDonateGUI.h"
#include "Game/GUIs/ClanWar/ClanWarHistory.h"
#include "Game/GUIs/ClanWar/ClanWarInfoGUI.h"
#include "Game/GUIs/ClanWar/ClanWarPanels.h"

// Rebuilds both parts even when the map is already open. The clan argument is not read: the side
// comes from `enemy` alone. The turn to the enemy is made last because showMembersMap() loads the
// own clan.
void ClanWarScreens::showClanWarMap(const DataWarClans&, bool enemy) {
    hideClanWarMap();
    showMembersMap();
    ClanWarMainGui* panels = showPanels(ClanWarMainGui::kMapForm);
    if (!enemy) return;
    // The panels' side buttons follow the side, and turn the map with them.
    if (panels)
        panels->showEnemyMapWithAnimation(false);
    else
        showMapSide(true, false);
}

// The scout and battle forms answer false here although hasPanels() is true for them.
bool ClanWarScreens::isClanWarMapShown() const { return mainGui && mainGui->getForm() == ClanWarMainGui::kMapForm; }

void ClanWarScreens::hideClanWarMap() {
    hideMembersMap();
    removePanels();
}

void ClanWarScreens::showWarPanels(bool shown) {
    if (mainGui) mainGui->setVisible(shown);
}

void ClanWarScreens::showMapSide(bool enemy, bool animated) {
    // The map sets the side itself as it turns; without one the manager still follows.
    if (!map) {
        ClanWarMgr::getInstance()->isShowingMyClan = !enemy;
        return;
    }
    // `animated` matters only for the turn to the enemy; the way back takes no flag.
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
    // The modes go one by one under the same slot as the buildings saved above; an empty
    // `directions` changes none.
    for (const DefenceMode& d : directions) SortBuildingGUI::changeDirect(slot, d.buildingId, d.mode);
}

// ---- the panels over the war map

ClanWarMainGui* ClanWarScreens::showPanels(ClanWarMainGui::Form form, int userId) {
    // The old panels go before the screen is looked up, so a null result also means that none are
    // left.
    removePanels();
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    if (!screen) return nullptr;
    ClanWarMainGui* panels = ClanWarMainGui::create();
    if (!panels) return nullptr;
    // Set before the form is built, so hasPanels() is already true while the init calls below run.
    mainGui.reset(panels);
    // `userId` counts for the battle form alone, and a form that is neither scout nor battle gets
    // the main panels.
    if (form == ClanWarMainGui::kScoutForm)
        panels->initScoutGUI();
    else if (form == ClanWarMainGui::kBattleForm)
        panels->initBattleGUI(userId);
    else
        panels->initMainGUI();
    screen->addChild(panels, kPanelsZOrder);
    return panels;
}

void ClanWarScreens::removePanels() {
    if (!mainGui) return;
    // Detached first, while the reference can still reach them; after the reset there would be
    // nothing to call.
    mainGui->removeFromParentAndCleanup(true);
    mainGui.reset();
}

void ClanWarScreens::showScoutGUI() { showPanels(ClanWarMainGui::kScoutForm); }

void ClanWarScreens::setScoutInfo(const std::string& name, const std::string& clanName, int emblem) {
    if (mainGui && mainGui->getTopLeft()) mainGui->getTopLeft()->setScoutInfo(name, clanName, emblem);
}

void ClanWarScreens::showBattleGUI(int userId) { showPanels(ClanWarMainGui::kBattleForm, userId); }

void ClanWarScreens::showBoardText(const std::string& key) {
    if (mainGui) mainGui->showBoardText(key);
}

void ClanWarScreens::updateTopCenter() {
    if (mainGui && mainGui->getTopCenter()) mainGui->getTopCenter()->updateGUI();
}

namespace {
// A list page on the stage shows the new list; one off the stage goes, to be built from it.
template <class Page> void refreshOrDrop() {
    Page* page = Page::getCurInstance();
    // With no page at all this also ends in destroy().
    if (page && page->isRunning())
        page->updateGui();
    else
        Page::destroy();
}
} // namespace

void ClanWarScreens::updateHistory() { refreshOrDrop<ClanWarHistory>(); }

void ClanWarScreens::updateRanking() { refreshOrDrop<ClanWarRank>(); }

void ClanWarScreens::registerSuccess() {
    if (mainGui) mainGui->registerSuccess();
}

// ---- the map of the members and their panels

void ClanWarScreens::showMembersMap() {
    map = engine::RefPtr<ClanMapGUI>(ClanMapGUI::create());
    // Without a map the panels can still open, and showMapSide() then only tells the manager which
    // side is shown.
    if (!map) return;
    map->showGUI();
    map->loadClan();
}

void ClanWarScreens::hideMembersMap() {
    // Both dialogs are closed before the map is tested, so they go even when no map is open.
    if (ClanWarDonateGUI::getCurInstance()) ClanWarDonateGUI::destroy();
    if (ClanWarInfoGUI::getCurInstance()) ClanWarInfoGUI::destroy();
    if (!map) return;
    map->removeFromParentAndCleanup(true);
    map = engine::RefPtr<ClanMapGUI>();
}

void ClanWarScreens::updateClan() {
    if (!map) return;
    // Only the side on show is refreshed.
    if (map->isShowingEnemy())
        map->updateEnemy();
    else
        map->updateClan();
}

void ClanWarScreens::updateDonation(const DataWarClansTownhall& member) {
    ClanWarDonateGUI* donate = ClanWarDonateGUI::getCurInstance();
    if (!donate) return;
    // A donation dialog that has left the screen is dropped whichever member the update is for.
    if (!donate->isOnScreen()) {
        ClanWarDonateGUI::destroy();
        return;
    }
    // One on the screen ignores updates for members other than its own.
    if (donate->getMember().userId == member.userId) donate->updateGui(member);
}

void ClanWarScreens::stopDonationWait() { ClanWarDonateGUI::stopWait(); }

void ClanWarScreens::markInfoUnderAttack(bool attacked, const std::string& attacker) {
    ClanWarInfoGUI* info = ClanWarInfoGUI::getCurInstance();
    if (info && info->isOnScreen()) info->markUnderAttack(attacked, attacker);
}

ClanMapGUI* ClanWarScreens::currentMap() {
    // Null has two causes: the installed view is not of this class, or it is but has no map open.
    auto* screens = dynamic_cast<ClanWarScreens*>(&ClanWarView::get());
    return screens ? screens->getMap() : nullptr;
}
