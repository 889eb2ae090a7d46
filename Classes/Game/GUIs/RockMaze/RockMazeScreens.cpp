/*
 * Passes the maze's events on to the dialog that has to show them and keeps no state between
 * calls. Calls for the board go through running(), so they do nothing unless the board is on the
 * stage; openBoard is the exception, since it is what brings the board up. The shops, the finish
 * and the received troops are looked up by their own accessors, and a null result drops the call
 * silently.
 */
#include "Game/GUIs/RockMaze/RockMazeScreens.h"

#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleShopTroop.h"
#include "Game/GUIs/RockMaze/RockMazeDialogs.h"
#include "Game/GUIs/RockMaze/RockMazeEnd.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"

namespace {
// Gives the board when it exists and is on the stage, else null. A board that is built but not
// shown is left out, so an answer that arrives after it has left does not touch it.
RockMazeGUI* running() {
    RockMazeGUI* board = RockMazeGUI::getCurrentInstance();
    return board && board->isRunning() ? board : nullptr;
}
} // namespace

bool RockMazeScreens::boardRunning() { return running() != nullptr; }

void RockMazeScreens::openBoard() {
    if (RockMazeGUI* board = RockMazeGUI::getInstance()) board->startDialog();
}

void RockMazeScreens::reloadBoard() {
    if (RockMazeGUI* board = running()) board->loadEventInfo();
}

void RockMazeScreens::updateCounters() {
    if (RockMazeGUI* board = running()) board->updateGUI();
}

void RockMazeScreens::boardLoop() {
    if (RockMazeGUI* board = running()) board->loop();
}

void RockMazeScreens::walk(int kind) {
    if (RockMazeGUI* board = running()) board->moveKingMini(kind);
}

void RockMazeScreens::moveRefused() {
    if (RockMazeGUI* board = running()) board->onMoveRefused();
}

void RockMazeScreens::diceRolled(int value) {
    if (RockMazeGUI* board = running()) board->onRollDice(value);
}

void RockMazeScreens::rollRefused() {
    if (RockMazeGUI* board = running()) board->onRollRefused();
}

void RockMazeScreens::kingPlaced() {
    if (RockMazeGUI* board = running()) board->updateCurPoint();
}

void RockMazeScreens::diceBought(int pack) {
    if (DiceShop* shop = DiceShop::getCurInstance()) shop->onGetBuyDice(pack);
}

void RockMazeScreens::troopBought() {
    if (TroopPackageShop* shop = TroopPackageShop::getCurInstance()) shop->updateCurrentTroops();
}

void RockMazeScreens::packageBought(int index) {
    if (BattleShopTroop* shop = BattleShopTroop::current) shop->alreadyBuyPackTroop(index);
}

void RockMazeScreens::showFinish() {
    if (RockMazeFinishGui* finish = RockMazeFinishGui::getInstance()) finish->showFinishMaze();
}

// A refusal leaves the finish dialog as it stands; an acceptance reaches it if getCurInstance
// still yields one.
void RockMazeScreens::quickFinished(bool accepted) {
    if (!accepted) return;
    if (RockMazeFinishGui* finish = RockMazeFinishGui::getCurInstance()) finish->onGetQuickFinishRockMaze();
}

void RockMazeScreens::showReceivedTroops(const std::vector<TroopStruct>& troops) {
    if (FreeMazeTroopGUI* dialog = FreeMazeTroopGUI::getInstance()) dialog->startDialogWithTroop(troops);
}
