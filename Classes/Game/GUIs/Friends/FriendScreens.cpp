/*
 * Passes news from the friend logic on to whichever friend windows are on screen, and opens the
 * message, gift and replay screens for it. Windows can exist without being shown, so most calls go
 * through openWindow or openInviteScreen and do nothing when these return null. A window that is
 * closed at that moment is not told of the change.
 */
#include "Game/GUIs/Friends/FriendScreens.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Friends/FriendsGUI.h"
#include "Game/GUIs/Friends/InviteFriendGUI.h"
#include "Game/GUIs/Friends/SendMessageGUI.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/EventsView.h"

#include <utility>

namespace {

// The replay asked for once the clouds are closed; it goes then.
class FriendReplay : public engine::Ref {
public:
    // Created with new and owned by nobody else: the reference it starts with is the one start
    // gives up. start must therefore run exactly once.
    FriendReplay(std::string attacker, int replayId) : attacker(std::move(attacker)), replayId(replayId) {}
    void start() {
        ReplayMgr::getInstance()->showFriendAttackReplay(replayId, attacker, GameDataMgr::getInstance()->myInfo.name);
        // May destroy the object, so nothing may touch its members after this.
        release();
    }

private:
    std::string attacker;
    int replayId;
};

FriendsGUI* openWindow() {
    FriendsGUI* window = FriendsGUI::getCurInstance();
    // An instance without a parent is kept but not on screen, and counts as closed.
    return window && window->getParent() ? window : nullptr;
}

InviteFriendGUI* openInviteScreen() {
    InviteFriendGUI* screen = InviteFriendGUI::getCurInstance();
    return screen && screen->getParent() ? screen : nullptr;
}

} // namespace

int FriendScreens::shownTab() const {
    FriendsGUI* window = openWindow();
    return window ? window->getTab() : kNoTab;
}

void FriendScreens::listChanged(int tab) {
    FriendsGUI* window = openWindow();
    // Only the tab in view is reloaded; a change to another tab's list leaves the table alone.
    if (window && window->getTab() == tab) window->reloadTableView();
}

void FriendScreens::showFriendNotice(bool shown) {
    CityGUIRight* right = CityScreens::getInstance()->getCityGUIRight();
    // The city's right-hand panel or its button may be missing, and the notice is then dropped.
    fr::Button* button = right ? right->getFriendButton() : nullptr;
    if (!button) return;
    if (shown)
        FriendsGUI::showMsgNotify(button);
    else
        button->removeChildByTag(FriendsGUI::kBadgeTag, true);
}

void FriendScreens::showReward(const std::vector<DataInventoryItem>& items) {
    EventsView::get().startGiftDialog(items, false);
}

void FriendScreens::writeMessageTo(int uid) {
    if (SendMessageGUI* dialog = SendMessageGUI::getInstance()) dialog->startWithFriend(uid);
}

void FriendScreens::replayFriendAttack(const std::string& attacker, int replayId) {
    auto* next = new FriendReplay(attacker, replayId);
    // Exactly one path reaches start: the clouds' callback, or the direct call when they decline.
    // Calling it on both would release the object twice.
    if (!CityHudView::get().closeCurtain(callfunc_selector(FriendReplay::start), next)) next->start();
}

void FriendScreens::onPontixRegistered() {
    if (FriendsGUI* window = openWindow()) window->onPontixRegistered();
}

bool FriendScreens::isInviteScreenOpen() const { return openInviteScreen() != nullptr; }

void FriendScreens::inviteCountersChanged() {
    if (InviteFriendGUI* screen = openInviteScreen()) screen->updateData();
}

void FriendScreens::inviteListChanged() {
    if (InviteFriendGUI* screen = openInviteScreen()) {
        screen->hideLoading();
        screen->reloadTableView();
    }
    // The invite list also appears as a tab of the friends window, which is refreshed whether or
    // not the invite screen is open.
    listChanged(kInviteTab);
}

void FriendScreens::inviteListFailed() {
    if (InviteFriendGUI* screen = openInviteScreen()) {
        // The loading sign has to go on failure too; the reset button is then shown instead of a
        // reloaded list.
        screen->hideLoading();
        screen->showResetButton(true);
    }
}

void FriendScreens::inviteSelectionChanged() {
    if (InviteFriendGUI* screen = openInviteScreen()) screen->reloadTableView();
}

void FriendScreens::dropInviteScreen() {
    // openInviteScreen returns null both for no screen and for a detached one, so the first test
    // tells them apart. Only a detached screen is destroyed; one in view stays.
    if (InviteFriendGUI::getCurInstance() && !openInviteScreen()) InviteFriendGUI::destroy();
}
