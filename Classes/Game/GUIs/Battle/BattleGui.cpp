#include "Game/GUIs/Battle/BattleGui.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/GUIs/Event/OlympusBattleGui.h"
#include "Game/GUIs/Loading/LoadingGui.h"

namespace {
constexpr int kPanelZ = 2;
} // namespace

bool BattleGui::init() { return engine::Layer::init(); }

void BattleGui::initGUI() {
    // The loot panel and the buttons come with their own screens.
    if (!troopBar) {
        troopBar = BattleTroopGui::create();
        troopBar->initGui();
        addChild(troopBar);
    }
    if (!olympusPanel) {
        olympusPanel = OlympusBattleGui::create();
        addChild(olympusPanel);
    }
    if (!topCenter) {
        topCenter = BattleTopCenterGui::create();
        addChild(topCenter, kPanelZ);
    }
    if (!bottomRight) {
        bottomRight = BattleBottomRightGui::create();
        addChild(bottomRight);
        bottomRight->setVisible(false);
    }
}

void BattleGui::showBattleGui() {
    setVisible(true);
    searching = false;
    ending = false;
}

void BattleGui::hideBattleGui() {
    if (topCenter) topCenter->reset();
    setVisible(false);
}

void BattleGui::hideNormalGui() {
    if (topCenter) topCenter->setVisible(false);
}

void BattleGui::endGame() {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->finishedWithResult = true;
    CityMgr* city = CityMgr::getCurInstance();
    if (LoadingGui* loading = city ? city->getLoadingGui() : nullptr) {
        loading->closeCloudWithCallBack(callfunc_selector(BattleGui::returnHome), this);
        return;
    }
    battle->returnHome();
}

void BattleGui::returnHome() { BattleMgr::getInstance()->returnHome(); }

void BattleGui::acceptCallBack() {
    hideBattleGui();
    BattleMgr::getInstance()->endBattle(BattleMgr::END_SURRENDER);
}

void BattleGui::showDarkElixir(bool shown) { darkElixirShown = shown; }

void BattleGui::updateLoot(int /*gold*/, int /*elixir*/, int /*darkElixir*/) {}

void BattleGui::setEndButtonEnabled(bool enabled) { endEnabled = enabled; }
