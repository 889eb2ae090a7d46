#pragma once
// What the friend action menu and the visited city's bar do below the screens: a gift to a friend
// (16010, one at a time, up to the day's "helpFriendTimes"), unfriending (16018) and the friendly
// attack (9036), whose battle is awaited behind the clouds. Main thread only.
#include "Engine/Utility/ManagerInstance.h"

class FriendActions : public ManagerInstance<FriendActions> {
public:
    enum GiftResult { kGiftSent, kGiftWaiting, kGiftLimited };

    virtual ~FriendActions() = default;

    // A gift to that friend: nothing while one waits for its answer; at the day's limit the
    // message box "HELP_FRIEND_LIMITED".
    virtual GiftResult sendGift(int uid, long long now);
    // Every 16010 answer: the floating text, and on success the friend counts as gifted today.
    virtual void onSendGift(int errorCode);
    virtual void unFriend(int uid);
    // 16018 answered without error: the lists are asked for again.
    virtual void onUnfriended();
    // The friendly attack, once the clouds are closed: the game state becomes the friendly
    // attack and 9036 is sent; a refusal goes home.
    virtual void sendAttackFriend(int uid);

    bool isWaitingForGift() const { return waitSendGift; }
    int getLastHelp() const { return lastHelp; }

protected:
    friend class ManagerInstance<FriendActions>;
    FriendActions() = default;

private:
    bool waitSendGift = false;
    int lastHelp = 0;
};
