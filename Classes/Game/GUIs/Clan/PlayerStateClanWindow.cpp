/*
 * Passes calls from the player state on to whichever clan screen is open, and drops them when the
 * screen they concern is not up. No page pointer is kept between calls, so a page closed in the
 * meantime is simply not found.
 */
#include "Game/GUIs/Clan/PlayerStateClanWindow.h"

#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"

namespace {
// The page of the open clan window when it is a T.
template <class T> T* openClanPage() {
    // Tries the main page first, then the detail page. A page of another type, or no child with
    // the tag, makes the cast null, so callers must check the result.
    ClanGUI* window = ClanGUI::getCurInstance();
    if (!window || !window->getPagePicture()) return nullptr;
    engine::Node* picture = window->getPagePicture();
    if (auto* page = dynamic_cast<T*>(picture->getChildByTag(ClanGUI::kMainPageTag))) return page;
    return dynamic_cast<T*>(picture->getChildByTag(ClanGUI::kDetailPageTag));
}
} // namespace

void PlayerStateClanWindow::setListMemberOfOpenPage(const std::vector<UserInfoStruct>& members,
                                                    const std::vector<UraniumClanRank>& ranking,
                                                    const std::vector<LastWeekUraniumClanRank>& lastWeekRanking) {
    if (MyClanMember* page = openClanPage<MyClanMember>()) page->setListMember(members, ranking, lastWeekRanking);
}

void PlayerStateClanWindow::finishLeaveOfOpenPage() {
    if (MyClanGUI* page = openClanPage<MyClanGUI>()) page->finishLeave();
}

void PlayerStateClanWindow::closeDonationTo(int userId) {
    // A dialog open for another user stays open.
    if (DonateTroopGui* donate = DonateTroopGui::getCurInstance())
        if (donate->isOpen() && donate->getUserId() == userId) donate->closeDialog();
}
