#include "Game/GUIs/Friends/InviteFriendGUI.h"

void InviteFriendGUI::destroy() {
    if (InviteFriendGUI* screen = getCurInstance()) screen->removeFromParentAndCleanup(true);
    destroyInstance();
}

void InviteFriendGUI::updateCell(int /*row*/) {
    // The list of rows comes with the invitation screen itself; until then there is no row to
    // reload.
}
