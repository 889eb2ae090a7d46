/*
 * Holds the mountain and the panels layer while the Olympus screen is open and forwards the
 * manager's calls to them, or to the slot machine and the daily gift. Opening and closing also
 * hide and restore the city's panels. The two layers live and die together, and calls that arrive
 * while the screen is closed do nothing to them.
 */
#include "Game/GUIs/Olympus/OlympusScreens.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/GUIs/Olympus/OlympusGUI.h"
#include "Game/GUIs/Olympus/OlympusGiftDialogs.h"
#include "Game/GUIs/Olympus/OlympusMap.h"
#include "Game/GUIs/Olympus/SlotMachineGUI.h"
#include "Game/Views/CityHudView.h"

OlympusScreens::OlympusScreens() = default;

// At the exit the city's panels may be gone already: only the layers go.
OlympusScreens::~OlympusScreens() { dropLayers(); }

void OlympusScreens::showScreen() {
    // Clears an earlier opening first, so layers never stack up and the city's panels are restored
    // before being hidden again.
    hideScreen();
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    if (!screen) return;
    map.reset(OlympusMap::create());
    gui.reset(OlympusGUI::create());
    // If one layer fails, the other is dropped too, before the city's panels have been touched.
    if (!map || !gui) return dropLayers();
    screen->addChild(map.get(), kZOrder);
    screen->addChild(gui.get(), kZOrder);
    // The city's panels (the chat's among them) would take the fingers meant for the mountain.
    CityHudView::get().hidePanels();
    CityHudView::get().showCityGUI(false);
    updateStatus();
}

void OlympusScreens::hideScreen() {
    // The gift pop-up hangs on the game screen, not on the panels layer, so dropping the layers
    // would leave it behind.
    GiftDialog::closeShown();
    // The map is set only after a complete opening, so hiding a closed screen does not bring up
    // the city's panels.
    if (map) CityHudView::get().showAllGuis();
    dropLayers();
}

void OlympusScreens::dropLayers() {
    if (map) map->removeFromParentAndCleanup(true);
    if (gui) gui->removeFromParentAndCleanup(true);
    map.reset();
    gui.reset();
}

void OlympusScreens::updateStatus() {
    if (map) map->updateStatus();
    if (gui) gui->updateStatus();
}

void OlympusScreens::updateCoin() {
    if (gui) gui->getTopLeft()->updateCoin();
}

void OlympusScreens::win() {
    if (map) map->effectWin();
}

void OlympusScreens::luckyWin() {
    if (map) map->effectLuckyWin();
}

void OlympusScreens::scrollBackStart() {
    if (map) map->scrollBackStart();
}

void OlympusScreens::showDailyGift() {
    if (DailyGiftGUI* d = DailyGiftGUI::getInstance()) d->startDialog();
}

bool OlympusScreens::spinAnswered(const std::vector<int>& packs) {
    SlotMachineGUI* machine = SlotMachineGUI::getCurInstance();
    // False tells the caller that no machine on screen took the packs, so nothing has been applied
    // here.
    if (!machine || !machine->isRunning()) return false;
    machine->onSpin10(packs);
    return true;
}

void OlympusScreens::spinFailed() {
    if (SlotMachineGUI* machine = SlotMachineGUI::getCurInstance()) machine->onSpinFailed();
}

void OlympusScreens::spinsChanged() {
    if (SlotMachineGUI* machine = SlotMachineGUI::getCurInstance()) machine->updateGUI();
}

void OlympusScreens::updateRightPanel() {
    if (gui) gui->getRight()->updateStatus();
}

engine::Node* OlympusScreens::flightTarget(int type) const {
    return gui ? gui->getTopLeft()->flightTarget(type) : nullptr;
}
