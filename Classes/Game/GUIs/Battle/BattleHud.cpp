/*
 * Keeps one battle HUD and at most one result screen in a process-wide holder, and forwards calls
 * from the battle code to their panels. initGui makes the HUD hidden and showBattleGuis picks its
 * parts for a game state; the small forwarding methods then look up a panel and do nothing if it
 * is missing. The result screen is made on first use with a layout fixed at creation, so
 * keepResultScreenFor has to run before showResultScreen when the kind of battle may have changed.
 * Detaching a screen leaves it alive, as the holder has its own reference; releaseScreens drops
 * both.
 */
#include "Game/GUIs/Battle/BattleHud.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleGuiEnd.h"
#include "Game/GUIs/Battle/BattleShopTroop.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Battle/BattleTopLeftGui.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/Map/MapMgr.h"
#include "Game/Replay/ReplayMgr.h"

// The screens, one reference each; a process reset destroys the holder with them.
class BattleHudScreens : public ManagerInstance<BattleHudScreens> {
public:
    // Gives back the references taken with retain() in initGui and showResultScreen.
    ~BattleHudScreens() {
        if (gui) gui->release();
        if (result) result->release();
    }

    BattleGui* gui = nullptr;
    BattleGuiEnd* result = nullptr; // or null

private:
    // The constructor and instanceEnding are private, so the base class needs this to reach them.
    friend class ManagerInstance<BattleHudScreens>;
    BattleHudScreens() = default;
    // Detaches the screens while the holder's references still keep them alive; after the
    // destructor's release the pointers may no longer be valid.
    void instanceEnding() {
        if (gui) gui->removeFromParentAndCleanup(true);
        if (result) result->removeFromParentAndCleanup(true);
    }
};

namespace {

using GameState::stateIn;

// Null when there is no GUI manager, so callers test the result before adding a child.
fr::Screen* gameScreen() {
    fr::GuiMgr* guis = fr::GuiMgr::shared();
    return guis ? guis->getScreen(MapMgr::kGameScreenId) : nullptr;
}

// Like the three helpers below, gives null while there is no HUD, which turns the calls built on
// it into no-ops.
BattleTopCenterGui* topCenter() {
    BattleGui* hud = BattleHud::gui();
    return hud ? hud->getTopCenter() : nullptr;
}

BattleTopLeftGui* topLeft() {
    BattleGui* hud = BattleHud::gui();
    return hud ? hud->getTopLeft() : nullptr;
}

BattleBottomRightGui* bottomRight() {
    BattleGui* hud = BattleHud::gui();
    return hud ? hud->getBottomRight() : nullptr;
}

BattleTroopGui* troopBar() {
    BattleGui* hud = BattleHud::gui();
    return hud ? hud->getTroopBar() : nullptr;
}

} // namespace

// Reads the current holder without making one, so asking for the HUD before initGui or after
// releaseScreens gives null.
BattleGui* BattleHud::gui() {
    const BattleHudScreens* screens = BattleHudScreens::getCurInstance();
    return screens ? screens->gui : nullptr;
}

BattleGuiEnd* BattleHud::resultScreen() {
    const BattleHudScreens* screens = BattleHudScreens::getCurInstance();
    return screens ? screens->result : nullptr;
}

// ---- the screens' life -------------------------------------------------------------------------

void BattleHud::initGui() {
    BattleHudScreens* screens = BattleHudScreens::getInstance();
    // A second call changes nothing, even if removeScreens has detached the HUD in between: the
    // pointer stays set until releaseScreens.
    if (screens->gui) return;
    BattleGui* hud = BattleGui::create();
    screens->gui = hud;
    // The holder's own reference keeps the HUD alive when it has no parent.
    hud->retain();
    hud->initGUI();
    if (fr::Screen* screen = gameScreen()) screen->addChild(hud);
    hud->setVisible(false);
}

// Only takes the screens out of the scene. Both pointers stay valid, and showResultScreen attaches
// the result screen again when next needed.
void BattleHud::removeScreens() {
    if (BattleGui* hud = gui()) hud->removeFromParentAndCleanup(true);
    if (BattleGuiEnd* result = resultScreen()) result->removeFromParentAndCleanup(true);
}

void BattleHud::releaseScreens() { BattleHudScreens::destroyInstance(); }

// ---- the head-up display -----------------------------------------------------------------------

void BattleHud::showBattleGuis(int state, bool hideNext) {
    BattleGui* hud = gui();
    if (!hud) return;
    using namespace GameState;
    // The HUD itself shows in any state; the lists below decide its parts. In kRockMaze, for
    // example, the troop bar and top left panel show, while the clock and the end button stay
    // hidden. In kClanWarAttack the clock and end button show but the top left panel does not.
    hud->setVisible(true);
    hud->setEndButtonEnabled(
        stateIn(state, {kAttack, kSinglePlayer, kRockMaze, kIsland, kClanWarAttack, kFriendly, kIslandList}));
    // The rock maze ends through its own screen.
    hud->setEndButtonVisible(stateIn(state, {kAttack, kSinglePlayer, kIsland, kClanWarAttack, kFriendly, kIslandList}));
    if (BattleTroopGui* bar = troopBar())
        bar->setVisible(
            stateIn(state, {kAttack, kSinglePlayer, kRockMaze, kIsland, kClanWarAttack, kFriendly, kIslandList}));
    if (BattleTopLeftGui* panel = hud->getTopLeft()) {
        panel->setVisible(stateIn(state, {kAttack, kSinglePlayer, kRockMaze, kIsland, kFriendly, kIslandList}));
        panel->showGui(stateIn(state, {kAttack, kFriendly, kIslandList}));
    }
    if (BattleTopCenterGui* clock = topCenter())
        clock->setVisible(stateIn(state, {kAttack, kIsland, kClanWarAttack, kFriendly, kIslandList}));
    // Hidden at the start whatever the state; showDestruction brings it back, so it must be called
    // after this method.
    if (BattleBottomRightGui* panel = bottomRight()) panel->hide();
    // Of all states only kAttack can offer the next button, and hideNext withdraws it there too.
    hud->setNextButtonVisible(state == kAttack && !hideNext);
    // Enabled and pulsing once the description says whether the sword came along.
    hud->showAresSword(state == kIslandList, false);
}

void BattleHud::showBattleGui() {
    if (BattleGui* hud = gui()) hud->showBattleGui();
}

void BattleHud::hideBattleGui() {
    if (BattleGui* hud = gui()) hud->hideBattleGui();
}

void BattleHud::showRockMazeBattleGui() {
    if (BattleGui* hud = gui()) hud->showRockMazeBattleGui();
}

void BattleHud::stepTroopShop() {
    // Steps the shop only while it is open; a missing HUD or shop ends here as well.
    BattleGui* hud = gui();
    if (BattleShopTroop* shop = hud ? hud->getShop() : nullptr)
        if (shop->isOpen()) shop->loop();
}

void BattleHud::showDarkElixir(bool shown) {
    if (BattleGui* hud = gui()) hud->showDarkElixir(shown);
}

// showBattleGuis resets the sword to disabled, so a call that enables it has to come afterwards.
void BattleHud::showAresSword(bool shown, bool enabled) {
    if (BattleGui* hud = gui()) hud->showAresSword(shown, enabled);
}

void BattleHud::setEndButtonEnabled(bool enabled) {
    if (BattleGui* hud = gui()) hud->setEndButtonEnabled(enabled);
}

void BattleHud::setNextButtonVisible(bool visible) {
    if (BattleGui* hud = gui()) hud->setNextButtonVisible(visible);
}

void BattleHud::setHomeButtonVisible(bool visible) {
    if (BattleGui* hud = gui()) hud->setHomeButtonVisible(visible);
}

bool BattleHud::isSearching() const {
    const BattleGui* hud = gui();
    return hud && hud->isSearching();
}

void BattleHud::endGame() {
    if (BattleGui* hud = gui()) hud->endGame();
}

void BattleHud::showOpponent(const std::string& name, int gold, int elixir, int trophiesWin, int trophiesLose,
                             int darkElixir) {
    if (BattleTopLeftGui* panel = topLeft()) {
        panel->setInfo(name, gold, elixir, trophiesWin, trophiesLose, darkElixir);
        panel->checkToShowDarkElixir();
    }
}

void BattleHud::showLoot(int gold, int elixir, int darkElixir) {
    if (BattleGui* hud = gui()) hud->updateLoot(gold, elixir, darkElixir);
}

void BattleHud::showRoseSeeds() {
    if (BattleTopLeftGui* panel = topLeft()) panel->updateRoseSeed();
}

void BattleHud::showGoatFood() {
    if (BattleTopLeftGui* panel = topLeft()) panel->updateFoodReceive();
}

void BattleHud::showTheme() {
    if (BattleTopCenterGui* clock = topCenter()) clock->updateEffectTheme();
}

void BattleHud::showCountdown(int kind) {
    if (BattleTopCenterGui* clock = topCenter()) clock->showStart(kind);
}

void BattleHud::showCountdownTime(long long seconds) {
    if (BattleTopCenterGui* clock = topCenter()) clock->showTime(seconds);
}

// Holds until the next showBattleGuis, which sets the clock's visibility again from the state.
void BattleHud::setCountdownVisible(bool visible) {
    if (BattleTopCenterGui* clock = topCenter()) clock->setVisible(visible);
}

void BattleHud::showDestruction() {
    if (BattleBottomRightGui* panel = bottomRight()) panel->show();
}

void BattleHud::showPercent(int percent) {
    if (BattleBottomRightGui* panel = bottomRight()) panel->updatePercent(percent);
}

void BattleHud::playStarEffect(int star) {
    if (BattleBottomRightGui* panel = bottomRight()) panel->playEffectStar(star);
}

void BattleHud::showStar(int star) {
    if (BattleBottomRightGui* panel = bottomRight()) panel->showStar(star);
}

void BattleHud::showArmy(const std::vector<TroopStruct>& army) {
    // Passes the address of the caller's vector; no copy is made here.
    if (BattleTroopGui* bar = troopBar()) bar->setInfoTroop(&army);
}

void BattleHud::subTroop(const std::string& code, int n) {
    if (BattleTroopGui* bar = troopBar()) bar->subTroop(code, n);
}

void BattleHud::showOlympusPack() {
    if (BattleTroopGui* bar = troopBar()) bar->setOlympusPackTroop();
}

// ---- the result screen ---------------------------------------------------------------------------

void BattleHud::keepResultScreenFor(int state) {
    BattleHudScreens* screens = BattleHudScreens::getCurInstance();
    BattleGuiEnd* result = screens ? screens->result : nullptr;
    // A screen of the right kind is kept for reuse. With a kept layout of kind 1, a state whose
    // kind is 10 drops the screen, while another state of kind 1 leaves it alone.
    if (!result || result->getLayoutKind() == BattleGuiEnd::kindFor(state)) return;
    result->removeFromParentAndCleanup(true);
    result->release();
    // Cleared so that showResultScreen makes a new screen with the other layout instead of using a
    // released one.
    screens->result = nullptr;
}

void BattleHud::showResultScreen(int state) {
    BattleHudScreens* screens = BattleHudScreens::getInstance();
    const int kind = BattleGuiEnd::kindFor(state);
    // The layout is loaded only here. An existing screen is not checked against the kind, and the
    // filling below expects the matching layout.
    if (!screens->result) {
        BattleGuiEnd* made = BattleGuiEnd::create();
        // Nothing has been stored yet, so the next call tries again.
        if (!made) return;
        screens->result = made;
        made->retain();
        if (kind == BattleGuiEnd::KIND_RES_ISLAND)
            made->initGuiResIsland();
        else if (kind == BattleGuiEnd::KIND_ISLAND)
            made->initGuiIsland();
        else
            made->initGui();
    }
    BattleGuiEnd* result = screens->result;
    // A screen that is still attached must not be added twice. Without a game screen it is filled
    // unattached, and a later call attaches it.
    if (!result->getParent())
        if (fr::Screen* screen = gameScreen()) screen->addChild(result, kResultScreenZ);
    if (kind == BattleGuiEnd::KIND_RES_ISLAND)
        result->setResultResIsland();
    else if (kind == BattleGuiEnd::KIND_ISLAND)
        result->setResultIsland();
    else
        result->setInfo();
}

// The screen stays attached and held, so the next showResultScreen refills it without loading the
// layout again.
void BattleHud::hideResultScreen() {
    if (BattleGuiEnd* result = resultScreen()) result->setVisible(false);
}
