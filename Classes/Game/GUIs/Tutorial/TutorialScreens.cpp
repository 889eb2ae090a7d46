/*
 * Connects the tutorial's steps to the live user interface. Speech goes to one shared overlay
 * layer, while panels and buttons are looked up in the current city screens and dialogs.
 * attachOverlay has to come before any speech, because without an overlay the show calls return
 * false and the hide and reset calls do nothing. The lookups keep no pointer between calls and
 * give null when the screen or widget is absent, so a caller must test the result and can ask
 * again later.
 */
#include "Game/GUIs/Tutorial/TutorialScreens.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/BuildingInfoPopup.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/GUIs/Tutorial/TutorialGUI.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/Node.h"

namespace {

constexpr int kGameScreen = 2;

// The one overlay, held (one reference) from a tutorial's start to its end; the tutorial
// manager's end and a process reset let it go. Never a static object: it must not outlive the
// engine at exit.
TutorialGUI*& overlay() {
    static TutorialGUI* held = nullptr;
    return held;
}
// The pointer is cleared first, so code that runs during the removal or the release already finds
// no overlay. Leaving the parent gives up the parent's reference, and release() then gives up the
// one taken in attachOverlay. A second call finds null and returns.
void letGo() {
    TutorialGUI* o = overlay();
    if (!o) return;
    overlay() = nullptr;
    if (o->getParent()) o->removeFromParent();
    o->release();
}
const engine::ResetStep resetOverlay("TutorialScreens::overlay", [] { letGo(); });

// The current instance is asked for on each call, so a rebuilt city screen is picked up and none
// of these helpers holds on to an old one. Without a city screen they all give null.
CityScreens* city() { return CityScreens::getCurInstance(); }
CityGuiLeft* left() { return city() ? city()->getCityGuiLeft() : nullptr; }
CityGUIRight* right() { return city() ? city()->getCityGUIRight() : nullptr; }
ShopGUI* shop() { return city() ? city()->getShopGUI() : nullptr; }

bool onScreen(const engine::Node* node) { return node && node->isRunning() && node->isVisible(); }

// Finds a button by the file name of its picture, so the names passed by target() must match those
// the bar uses. A bar that exists but is not running counts as having no buttons.
engine::Node* barButton(const char* frame) {
    ObjectDialog* bar = ObjectDialog::getCurInstance();
    return bar && bar->isRunning() ? bar->getButton(frame) : nullptr;
}

// The training screen's buttons while its window shows.
TrainTroopGUI* troops() {
    TrainDialogGUI* window = TrainDialogGUI::getCurInstance();
    if (!window || !window->isShowing() || !window->isRunning()) return nullptr;
    return TrainTroopGUI::getCurInstance();
}

engine::Node* shownOrNull(engine::Node* node) { return onScreen(node) ? node : nullptr; }

// Rows count from 0. With three rows shown, row 2 is the last valid one, and row 3 or -1 gives
// null instead of reading past the list.
engine::Node* shopRow(const std::vector<CustomExt::UIWidget*>& rows, int row) {
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return nullptr;
    return layout_widgets::hostedButton(rows[static_cast<size_t>(row)], "button");
}

} // namespace

TutorialGUI* TutorialScreens::getOverlay() const { return overlay(); }

bool TutorialScreens::hasOverlay() const { return getOverlay() != nullptr; }

// The overlay is created on the first call and reused afterwards. A later call moves it to the
// present game screen, taking it off its old parent first because a node can have only one. Its
// own reference keeps it alive between the two. With no game screen it stays held but without a
// parent, and hasOverlay() still returns true.
void TutorialScreens::attachOverlay() {
    if (!overlay()) {
        overlay() = TutorialGUI::create();
        if (overlay()) overlay()->retain();
    }
    TutorialGUI* o = getOverlay();
    if (!o) return;
    if (o->getParent()) o->removeFromParent();
    if (engine::Node* screen = gameScreen()) screen->addChild(o, TutorialGUI::kZOrder);
}

void TutorialScreens::dropOverlay() { letGo(); }

// False has two meanings here and in the next two methods: there is no overlay, or the overlay
// returned null, as it does when that key is already on screen.
bool TutorialScreens::showGuid(const std::string& key) { return getOverlay() && getOverlay()->showGuid(key); }
bool TutorialScreens::showGoblin(const std::string& key) { return getOverlay() && getOverlay()->showGoblin(key); }
bool TutorialScreens::showInputName(const std::string& key) { return getOverlay() && getOverlay()->showInputName(key); }

void TutorialScreens::hideAll() {
    if (TutorialGUI* o = getOverlay()) o->hideAll();
}

void TutorialScreens::resetGUI() {
    if (TutorialGUI* o = getOverlay()) o->resetGUI();
}

void TutorialScreens::hideChatPanel() {
    if (ChatGui* chat = city() ? city()->getChatGui() : nullptr) chat->setVisible(false);
}

void TutorialScreens::showRightPanel(bool show) {
    if (CityGUIRight* panel = right()) panel->setVisible(show);
}

void TutorialScreens::showLeftPanel(bool show) {
    if (CityGuiLeft* panel = left()) panel->setVisible(show);
}

void TutorialScreens::setLeftPanelPermit(bool permit) {
    if (CityGuiLeft* panel = left()) panel->setShowPermit(permit);
}

void TutorialScreens::showLeftButtons(bool show) {
    if (CityGuiLeft* panel = left()) panel->showButton(show);
}

// Gives the node the tutorial's arrow should point at, or null when it can't be found now. Only
// the two shop cases use row, and both count within the rows the shop shows at that moment, so the
// right tab has to be open first. The upgrade and training buttons must also be visible and
// running to be returned.
engine::Node* TutorialScreens::target(Target which, int row) {
    switch (which) {
    case Target::ShopButton: return right() ? right()->getShopButton() : nullptr;
    case Target::AchievementButton: return right() ? right()->getAchievementButton() : nullptr;
    case Target::AttackButton: return left() ? left()->getAttackButton() : nullptr;
    case Target::ShopRow: return shop() ? shopRow(shop()->getShownRows(), row) : nullptr;
    case Target::ShopResRow: return shop() ? shopRow(shop()->getShownRows(), row) : nullptr;
    case Target::BarAccept: return barButton("accept.png");
    case Target::BarQuickFinish: return barButton("quick_finish.png");
    case Target::BarUpgrade: return barButton("upgrade_icon.png");
    case Target::BarTrain: return barButton("train_icon.png");
    case Target::InfoUpgradeAccept: {
        BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance();
        return popup ? shownOrNull(popup->getUpgradeButton()) : nullptr;
    }
    case Target::TrainFirstTroop: return troops() ? shownOrNull(troops()->getTroopButton(0)) : nullptr;
    case Target::TrainQuickFinish: return troops() ? shownOrNull(troops()->getQuickFinishButton()) : nullptr;
    case Target::MatchFirstPoint: {
        GuiFindMatch* match = city() ? city()->getGuiFindMatch() : nullptr;
        return match ? match->getFirstPointButton() : nullptr;
    }
    case Target::BuyResDialogButton: {
        BuyResDialog* dialog = BuyResDialog::getCurInstance();
        return dialog ? dialog->getAcceptButton() : nullptr;
    }
    }
    return nullptr;
}

bool TutorialScreens::isShown(Screen which) const {
    switch (which) {
    case Screen::Shop: return onScreen(shop());
    case Screen::BuildingInfo: {
        BuildingInfoGUI* info = BuildingInfoGUI::getCurInstance();
        return info && info->isShowing();
    }
    case Screen::MatchScreen: return city() && onScreen(city()->getGuiFindMatch());
    case Screen::BuyResDialog: return onScreen(BuyResDialog::getCurInstance());
    }
    return false;
}

engine::Node* TutorialScreens::gameScreen() { return fr::GuiMgr::shared()->getScreen(kGameScreen); }

// Picks the shop tab that holds the building type: DEF_1 opens the defence tab, BAR_1 the army
// tab, and any other type the resource tab. The shop's own button handlers are called directly,
// with a null sender and event 0.
void TutorialScreens::openShopTabFor(const std::string& type) {
    ShopGUI* s = shop();
    if (!s) return;
    if (type == "DEF_1")
        s->showDefBuilding(nullptr, 0);
    else if (type == "BAR_1")
        s->showArmyBuilding(nullptr, 0);
    else
        s->showResBuilding(nullptr, 0);
}

void TutorialScreens::openShopBuyRes() {
    if (ShopGUI* s = shop()) s->showBuyRes(nullptr, 0);
}

void TutorialScreens::shopScrollTo(int row) {
    if (ShopGUI* s = shop()) s->scrollTo(row);
}

void TutorialScreens::shopResEnableOnly(int row) {
    if (ShopGUI* s = shop()) s->shopResEnableOnly(row);
}

void TutorialScreens::hideShopBack() {
    if (ShopGUI* s = shop()) layout_widgets::setShown(s->getFrame(), "back", false);
}

void TutorialScreens::closeTrainWindow() {
    if (TrainDialogGUI* window = TrainDialogGUI::getCurInstance(); window && window->isShowing()) window->closeDialog();
}
