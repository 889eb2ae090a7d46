/*
 * Passes the tournament requests of TournamentView on to the dialog instances that show them. A
 * method does nothing when its instance getter gives null, so callers need not know which screens
 * exist.
 */
#include "Game/GUIs/Tournament/TournamentScreens.h"

#include "Game/GUIs/Clan/TopClanTutorialDialog.h"
#include "Game/GUIs/Tournament/MemberListGUI.h"
#include "Game/GUIs/Tournament/TopClanDialogs.h"
#include "Game/GUIs/Tournament/TopClanGUI.h"

void TournamentScreens::showTournament(bool withDates) {
    TopClanGUI* window = TopClanGUI::getInstane();
    if (!window) return;
    // The date setting goes in before startDialog, so the window already has it when it opens.
    window->setVisibleDate(withDates);
    window->startDialog();
}

void TournamentScreens::updateData() {
    // Works on the current instance and starts no dialog: a data update does not open the window.
    if (TopClanGUI* window = TopClanGUI::getCurInstance()) window->updateData();
}

void TournamentScreens::updateMemberList(bool locked) {
    // A roster that came while the window was closed shows at its next opening.
    if (MemberListGUI* members = MemberListGUI::getCurInstance())
        if (members->isRunning()) members->updateMemberList(locked);
}

void TournamentScreens::showTutorial() {
    if (TopClanTutorialDialog* tutorial = TopClanTutorialDialog::getInstance()) tutorial->startDialog();
}

void TournamentScreens::showRegisterReceiveGift() {
    if (TopClanRegisterReceiveGift* form = TopClanRegisterReceiveGift::getInstance()) form->startDialog();
}

void TournamentScreens::showCongratulation(int mailId, int rank) {
    if (TopClanCongratulationDialog* dialog = TopClanCongratulationDialog::getInstance())
        dialog->startDialog(mailId, rank);
}
