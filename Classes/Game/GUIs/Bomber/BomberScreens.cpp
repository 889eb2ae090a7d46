/*
 * Passes the manager's calls on to the dialog. Opening goes through getInstane(), the rest through
 * getCurInstance(), doing nothing when that gives null, so ticks and refreshes may arrive at any
 * time.
 */
#include "Game/GUIs/Bomber/BomberScreens.h"

#include "Game/GUIs/Bomber/BomberGUI.h"

void BomberScreens::showDialog() {
    if (BomberGUI* dialog = BomberGUI::getInstane()) dialog->startDialog();
}

bool BomberScreens::isDialogShown() const {
    const BomberGUI* dialog = BomberGUI::getCurInstance();
    return dialog && dialog->isRunning() && dialog->isVisible();
}

void BomberScreens::refresh() {
    if (BomberGUI* dialog = BomberGUI::getCurInstance()) dialog->updateGUI();
}

void BomberScreens::openChest(int chest) {
    if (BomberGUI* dialog = BomberGUI::getCurInstance()) dialog->openChest(chest);
}

void BomberScreens::loop() {
    if (BomberGUI* dialog = BomberGUI::getCurInstance()) dialog->loop();
}
