#pragma once
// What the friend lists, the messages and the invitation lists ask of the friends window and the
// invitation screen. Installed by the screens at launch; neutral (nothing open) until then.
#include "Engine/Utility/GameProvider.h"

#include <string>
#include <vector>

struct DataInventoryItem;

class FriendsView : public GameProvider<FriendsView> {
public:
    // The window's tabs.
    enum Tab { kNoTab = -1, kInGameTab = 0, kInviteTab = 1, kMessageTab = 2, kPontixTab = 3 };

    virtual ~FriendsView() = default;

    // The tab the open friends window shows; kNoTab while it is closed.
    virtual int shownTab() const { return kNoTab; }
    // The window reloads that tab's table (keeping its scroll offset) when it shows it, and its
    // title follows the list's length.
    virtual void listChanged(int) {}
    // The "buttonFriend" notice of the right head-up display.
    virtual void showFriendNotice(bool) {}
    // The reward dialog with a list of items.
    virtual void showReward(const std::vector<DataInventoryItem>&) {}
    // The message dialog to that friend.
    virtual void writeMessageTo(int) {}
    // Behind the clouds, the replay of a friendly attack on the player.
    virtual void replayFriendAttack(const std::string&, int) {}

    // The messenger id was taken (16001): the tab that asked for the connection opens.
    virtual void onPontixRegistered() {}

    // ---- the invitation screen ----
    virtual bool isInviteScreenOpen() const { return false; }
    // The counters changed: labels, buttons and chests follow.
    virtual void inviteCountersChanged() {}
    // The lists changed: the table reloads and the loading sign goes.
    virtual void inviteListChanged() {}
    // The Facebook list could not be had: the reset button shows.
    virtual void inviteListFailed() {}
    // The marks changed: the selection label follows.
    virtual void inviteSelectionChanged() {}
    // A counters reply came while the screen is closed: the screen object goes.
    virtual void dropInviteScreen() {}
};
