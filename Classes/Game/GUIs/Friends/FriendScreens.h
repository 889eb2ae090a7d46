#pragma once
// The friends' view as the screens answer it: the friends window, the invitation screen, the
// head-up display's friend notice, the message dialog and the replay of a friendly attack.
#include "Game/Views/FriendsView.h"

class FriendScreens : public FriendsView {
public:
    int shownTab() const override;
    void listChanged(int tab) override;
    void showFriendNotice(bool shown) override;
    void showReward(const std::vector<DataInventoryItem>& items) override;
    void writeMessageTo(int uid) override;
    void replayFriendAttack(const std::string& attacker, int replayId) override;
    void onPontixRegistered() override;
    bool isInviteScreenOpen() const override;
    void inviteCountersChanged() override;
    void inviteListChanged() override;
    void inviteListFailed() override;
    void inviteSelectionChanged() override;
    void dropInviteScreen() override;
};
