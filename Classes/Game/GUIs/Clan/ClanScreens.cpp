/*
 * Forwards calls from the rest of the game to whatever clan pages and dialogs are up. Each call
 * starts from the current window, looks up its pages by tag and casts them to the type it needs. A
 * missing window, page or type makes the cast null, and the call then does nothing. Replies can
 * therefore arrive after the player has moved to another page.
 */
#include "Game/GUIs/Clan/ClanScreens.h"

#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanSkillGui.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/GUIs/Clan/JoinClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/GUIs/Clan/SearchClanGUI.h"

namespace {

// The picture holding the pages of the open window, or null.
engine::Node* pagePicture() {
    ClanGUI* window = ClanGUI::getCurInstance();
    return window ? window->getPagePicture() : nullptr;
}

// The page of that tag up in the open window, or null.
engine::Node* pageTagged(engine::Node* picture, int tag) { return picture ? picture->getChildByTag(tag) : nullptr; }

// The first page of the open window (its main page, else its detail page) that is a T.
template <class T> T* openClanPage() {
    // The main page wins: the detail page is looked at only when the main one is absent or not a
    // T. A null picture gives null pages, and the casts pass that on.
    engine::Node* picture = pagePicture();
    if (auto* page = dynamic_cast<T*>(pageTagged(picture, ClanGUI::kMainPageTag))) return page;
    return dynamic_cast<T*>(pageTagged(picture, ClanGUI::kDetailPageTag));
}

} // namespace

void ClanScreens::setListClan(const std::vector<ClanInfoStruct>& clans) {
    engine::Node* page = pageTagged(pagePicture(), ClanGUI::kMainPageTag);
    // Both page types list clans, and the cast picks the one that is up.
    if (auto* join = dynamic_cast<JoinClanGUI*>(page)) join->setListClan(clans);
    if (auto* search = dynamic_cast<SearchClanGUI*>(page)) search->setListClan(clans);
}

void ClanScreens::setReqData(const CmdReceiveJoinRequests& requests) {
    engine::Node* picture = pagePicture();
    // Unlike openClanPage, this does not stop at the first match: if both tags hold a member page,
    // both get the requests.
    for (int tag : {ClanGUI::kMainPageTag, ClanGUI::kDetailPageTag})
        if (auto* page = dynamic_cast<MyClanMember*>(pageTagged(picture, tag))) page->setReqData(requests);
}

void ClanScreens::finishLeave() {
    engine::Node* picture = pagePicture();
    for (int tag : {ClanGUI::kMainPageTag, ClanGUI::kDetailPageTag})
        if (auto* page = dynamic_cast<MyClanGUI*>(pageTagged(picture, tag))) page->finishLeave();
}

void ClanScreens::removeWindow() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->remove();
}

void ClanScreens::startDialog() {
    if (ClanGUI* window = ClanGUI::getInstance()) window->startDialog();
}

void ClanScreens::onGetClanDetail(CmdReceiveClanDetail* reply) {
    if (ClanGUI* window = ClanGUI::getInstance()) window->onGetClanDetail(reply);
}

void ClanScreens::setListMemberOfOpenPage(const std::vector<UserInfoStruct>& members,
                                          const std::vector<UraniumClanRank>& ranking,
                                          const std::vector<LastWeekUraniumClanRank>& lastWeekRanking) {
    if (MyClanMember* page = openClanPage<MyClanMember>()) page->setListMember(members, ranking, lastWeekRanking);
}

void ClanScreens::finishLeaveOfOpenPage() {
    if (MyClanGUI* page = openClanPage<MyClanGUI>()) page->finishLeave();
}

void ClanScreens::closeDonationTo(int userId) {
    // The user id is compared so that a donation dialog open for another member stays up.
    if (DonateTroopGui* donate = DonateTroopGui::getCurInstance())
        if (donate->isOpen() && donate->getUserId() == userId) donate->remove();
}

void ClanScreens::runSkillEffect(int row) {
    // A skill window that is off the scene or hidden gets no effect.
    if (ClanSkillGui* skills = ClanSkillGui::getCurInstance(); skills && skills->isRunning() && skills->isVisible())
        skills->runEffectUpgrade(row);
}
