/*
 * Passes each call on to the city's chat panel or to the member dialog and keeps no state of its
 * own. A call that finds no city, panel or dialog is dropped silently, and the caller is not told.
 */
#include "Game/GUIs/Clan/ChallengeScreens.h"

#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChallengeChooseMember.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Common/LayoutWidgets.h"

namespace {

// Looked up for each call and not stored, so no pointer is left over when the city's screens go.
ChatGui* chat() {
    CityScreens* city = CityScreens::getCurInstance();
    return city ? city->getChatGui() : nullptr;
}

} // namespace

void ChallengeScreens::setChallengeRows(const std::vector<DataChallenge>& rows, bool onlyInTab) {
    if (ChatGui* panel = chat()) panel->setChallengeRows(rows, onlyInTab);
}

void ChallengeScreens::showChallengeTab() {
    if (ChatGui* panel = chat()) panel->setMode(ChatGui::kChallengeMode);
}

void ChallengeScreens::showChallengeButton(bool shown) {
    if (ChatGui* panel = chat()) layout_widgets::setShown(panel->getRoot(), "button_challenge", shown);
}

void ChallengeScreens::showChatBadge() {
    if (ChatGui* panel = chat()) panel->showNewMessageMark(true);
}

void ChallengeScreens::showChallengeMembers(const std::vector<InGameDunmarchUser>& members) {
    if (ChallengeChooseMember* dialog = ChallengeChooseMember::getInstance())
        dialog->onGetChallengeRequestDetail(members);
}
