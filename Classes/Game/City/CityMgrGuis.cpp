/*
 * Switches the game between its places and drives the panels, shop and dialogs that go with them.
 * A switch runs through setState: it stores the new state, lets the HUD change its panels, runs
 * the state's handler from a table, and gives the HUD the last word. The handlers reset battle or
 * city data and load the matching map background, and they get the state being left because some
 * act on it. Most other methods hand their call to CityHudView or DialogsView. Open popups are
 * kept in popupDialogs, which hideAllPopup empties in one go.
 */
#include "Game/City/CityMgr.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <array>

namespace {
// Above this many seconds an attack's warning shows 0.
constexpr long long kLongestShownAttack = 240;
// The god altar, whose hit points the world map takes along.
constexpr const char* kHolyAltar = "KQB_3";
// The goat manager's state in which no goat may be dropped now (the button is disabled).
constexpr int kGoatNoDrop = 1;

CityHudView& hud() { return CityHudView::get(); }

// Null when there is no map manager yet, and also when the current map is missing or of another
// class. Callers have to test the result.
CityMap* cityMap() {
    MapMgr* maps = MapMgr::getCurInstance();
    return maps ? dynamic_cast<CityMap*>(maps->getCityMap()) : nullptr;
}

// Does nothing without a city map, so the state handlers can call it without a test of their own.
void loadBackground(int kind) {
    // Every switch of place makes the picture batches anew.
    if (CityMap* map = cityMap()) map->loadResMapByType(kind, true);
}

void resetBattle() { BattleMgr::getInstance()->resetData(); }

void resetCity() { GameDataMgr::getInstance()->resetDataCity(); }

// What each game state does of its own on entry, once the speed is back to 1, the state is stored
// and the screens have taken the state's panels down or up (CityHudView::enterState); the
// screens' last word (stateEntered) follows.
struct StateEntry {
    // A state has at most one row, since the lookup in setState stops at the first match.
    int state;
    void (*enter)(int previous);
};

void enterOwnCity(int) {
    CityMap* map = cityMap();
    // The reload is skipped when the home background is already up, which spares rebuilding the
    // batches, for example on the way back from a visit.
    if (map && map->getResMapType() != CityMap::kHomeCity) loadBackground(CityMap::kHomeCity);
}

void enterAttack(int) { resetBattle(); }

void enterVisit(int previous) {
    // Only the world map's background is replaced here; coming from any other state, the visit
    // keeps the one that is showing.
    if (previous == GameState::kWorldMap) loadBackground(CityMap::kHomeCity);
}

void enterSinglePlayerMap(int previous) {
    enterAttack(previous);
    loadBackground(CityMap::kSinglePlayerMap);
}

void enterLayoutEditor(int) {
    // A building selected before the switch must not stay selected in the editor.
    if (CityMap* map = cityMap()) map->setSelectedBuilding(nullptr);
}

void enterWorldMap(int) {
    // Taken before the city goes: the altar is part of it.
    WorldMapMgr* world = WorldMapMgr::getInstance();
    // Zeroed first, so that a city without the altar does not keep the share of an earlier entry.
    world->uraniumShare = 0;
    if (auto* altar = dynamic_cast<KQBarrack*>(GameDataMgr::getInstance()->getBuilding(kHolyAltar))) {
        world->holyHitPoints = altar->getCurHitPoition();
        world->uraniumShare = altar->altar.percentUranium;
    }
    resetCity();
    if (RangeMap* range = MapMgr::getInstance()->getRangeMap()) range->setActive(false);
    loadBackground(CityMap::kWorldMap);
    // This path does not reset the battle as the attack states do; it only sets the battle's
    // state.
    BattleMgr::getInstance()->battleState = GameState::kResultShown;
}

void enterIslandAttack(int) {
    resetBattle();
    loadBackground(CityMap::kIsland);
}

void enterClanWarMap(int previous) {
    // Only the own city is kept for the way back.
    if (previous == GameState::kOwnCity) ClanWarMgr::getInstance()->saveDataBuilding();
    // Runs whatever the previous state was, and must follow the save, which would otherwise find
    // the city data already reset.
    resetCity();
}

void enterScouting(int) {
    ClanWarMgr::getInstance()->hideClanWarMap();
    loadBackground(CityMap::kDungeon);
}

void enterClanWarAttack(int) {
    ClanWarMgr::getInstance()->hideClanWarMap();
    resetBattle();
    loadBackground(CityMap::kDungeon);
}

// The same three steps as enterClanWarAttack, except that here the battle is reset after the
// background has been loaded.
void enterClanWarReplay(int) {
    ClanWarMgr::getInstance()->hideClanWarMap();
    loadBackground(CityMap::kDungeon);
    resetBattle();
}

// States kGoingHome, kResultShown, kBeforeLogin, 3 and any other only store the value.
constexpr std::array<StateEntry, 15> kStateEntries = {{
    {GameState::kOwnCity, enterOwnCity},
    {GameState::kAttack, enterAttack},
    {GameState::kVisit, enterVisit},
    {GameState::kReplay, enterAttack},
    {GameState::kSinglePlayer, enterSinglePlayerMap},
    {GameState::kLayoutEditing, enterLayoutEditor},
    {GameState::kRockMaze, enterAttack},
    {GameState::kWorldMap, enterWorldMap},
    {GameState::kIsland, enterIslandAttack},
    {GameState::kClanWarMap, enterClanWarMap},
    {GameState::kScouting, enterScouting},
    {GameState::kClanWarAttack, enterClanWarAttack},
    {GameState::kClanWarReplay, enterClanWarReplay},
    {GameState::kFriendly, enterAttack},
    {GameState::kIslandList, enterAttack},
}};
} // namespace

void CityMgr::init() {
    initLists();
    initCityGui();
    initShop();
}

void CityMgr::initCityGui() { hud().initCityGui(); }

void CityMgr::showCityGUI(bool show) { hud().showCityGUI(show); }

void CityMgr::showAllCityGUI(bool show) { hud().showAllCityGUI(show); }

void CityMgr::showAllGuis() { hud().showAllGuis(); }

void CityMgr::hideAllGuis() {
    hud().hidePanels();
    hideShopGui();
    if (CityMap* map = cityMap()) map->hideExtraPanel();
    BattleMgr::getInstance()->showGoHome(false);
    // Null spares no dialog: every registered popup is closed.
    hideAllPopup(nullptr);
    hud().hideCityExtras();
}

void CityMgr::showFriendGuis() {
    hud().showVisitParts();
    showDropGoatButton();
    BattleMgr::getInstance()->showGoHome(true);
    initFriendGui();
    hud().showFriendPanel();
}

void CityMgr::initFriendGui() { hud().initFriendGui(); }

void CityMgr::setShowInTutorial(bool show) { hud().setShowInTutorial(show); }

void CityMgr::showDropGoatButton() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    // Without a data manager or a running goat event the button is left as it is.
    if (!data || !data->isGoatEvent()) return;
    // The argument tells whether a goat may be dropped: state 1 passes false, any other state
    // passes true.
    hud().showDropGoatButton(GoatEventMgr::getInstance()->getState() != kGoatNoDrop);
}

void CityMgr::initShop() { hud().initShop(); }

// The shop and the city panels take turns, and the map ignores touches while the shop is open, so
// that a tap meant for the shop cannot reach a building.
void CityMgr::showShop(bool show) {
    CityMap* map = cityMap();
    hud().showShop(show);
    showCityGUI(!show);
    if (map) map->setTouchEnabled(!show);
}

// Gives up a purchase that is still being placed; the shop panel itself is not touched here. A
// selected building that already stands in the city stays where it is and stays selected.
void CityMgr::hideShopGui() {
    CityMap* map = cityMap();
    if (!map) return;
    MapObject* placing = map->getSelectedBuilding();
    if (placing && placing->state == MapObject::kStateNotPlaced) {
        placing->removeFromParentAndCleanup(true);
        // The selection must not go on pointing at the building just removed.
        map->setSelectedBuilding(nullptr);
    }
    map->setPlacingMarker(false);
}

void CityMgr::setState(int state) {
    MapMgr::speed = 1;
    // Has to be taken before the next line overwrites the state. Going from kWorldMap to kVisit,
    // previousState becomes kWorldMap, and that is what makes enterVisit load the home background.
    previousState = GameDataMgr::gameState;
    GameDataMgr::gameState = state;
    hud().enterState(state, previousState);
    const auto entry = std::find_if(kStateEntries.begin(), kStateEntries.end(),
                                    [state](const StateEntry& e) { return e.state == state; });
    // A state without a row skips only this step; both HUD calls still run for it.
    if (entry != kStateEntries.end()) entry->enter(previousState);
    hud().stateEntered(state, previousState);
}

void CityMgr::showTimeToMaintian(int seconds, std::string text) { hud().showMaintenance(seconds, text); }

// Plain pointers are stored and no reference is taken here, so a dialog has to be removed from the
// list before it is destroyed.
void CityMgr::addPopupDialog(engine::Ref* dialog) { popupDialogs.push_back(dialog); }

void CityMgr::removePopupDialog(engine::Ref* dialog) {
    // Takes out every copy of the pointer, should a dialog have been added twice; an unknown
    // dialog changes nothing.
    popupDialogs.erase(std::remove(popupDialogs.begin(), popupDialogs.end(), dialog), popupDialogs.end());
}

void CityMgr::hideAllPopup(engine::Ref* except) {
    std::vector<engine::Ref*> list;
    // The list is moved out before the first dialog closes. Closing may lead back to
    // removePopupDialog, which would otherwise erase from the very vector the loop is walking
    // through.
    list.swap(popupDialogs);
    for (engine::Ref* d : list)
        if (d != except) hud().closePopup(d);
}

// Takes text keys, not finished texts; showMessageBoxCustom is the one for texts that are already
// complete.
void CityMgr::showMessageBox(const std::string& titleKey, const std::string& textKey) {
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(this, titleKey, textKey, false);
    dialogs.setCloseLabel(localizedText("CLOSE"));
}

void CityMgr::showMessageBoxCustom(const std::string& title, const std::string& text) {
    DialogsView& dialogs = DialogsView::get();
    // Started first and filled afterwards, so that the texts set below are the ones that remain.
    dialogs.startDialog(this, "", "", false);
    // Texts of the server or of the player: shown as they are, never looked up.
    dialogs.setMessageTitle(title);
    dialogs.setMessageText(text);
    dialogs.setCloseLabel(localizedText("CLOSE"));
}

void CityMgr::showCommingSoon() { showMessageBox("thongbao", "COMING_SOON"); }

void CityMgr::showNeedJoinClanDialog() { showMessageBox("WORLD_MAP_TEXT", "WORLD_MAP_NO_JOIN_CLAN"); }

void CityMgr::showBeingAttacking(long long elapsed) {
    stopTimeOutForLogin();
    beingAttackedShown = true;
    // 240 seconds are shown as 240, while 241 already gives 0. The log and the warning both use
    // this limited value, not the one passed in.
    beingAttackedTime = elapsed <= kLongestShownAttack ? elapsed : 0;
    engine::log("being attacked: %lld", beingAttackedTime);
    hud().showWarning(beingAttackedTime);
}

void CityMgr::showClanGui(int clanId) { hud().showClanWindow(clanId); }

void CityMgr::showMyClanGui() { hud().showMyClanWindow(); }

void CityMgr::showTrainTroop(ObjectWithTrainDialog* object) { hud().showTrainTroop(object); }

void CityMgr::hideTrainTroop() { hud().hideTrainTroop(); }
