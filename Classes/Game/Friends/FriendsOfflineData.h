#pragma once
// Inactive friends with a call-back action (16009). Nothing fills the list yet; the call-back and
// its gift run once a source of inactive friends exists. Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Social/SocialRecords.h"

#include <vector>

class FriendsOfflineData : public ManagerInstance<FriendsOfflineData> {
public:
    virtual ~FriendsOfflineData() = default;

    void resetData() { offlineFriends.clear(); }
    // The row's call-back: the messenger message to the friend, the row goes, then 16009 while
    // the day's calls allow it.
    virtual void callOnline(int row, long long now);
    // 16009 answered: the gift of that "inviteComeBackGift" entry; an index outside the table
    // shows nothing.
    virtual void onGift(int errorCode, int index);
    gift_lists::List getGift(int index) const;

    std::vector<UserDunmarchPontix>& getOfflineFriends() { return offlineFriends; }

protected:
    friend class ManagerInstance<FriendsOfflineData>;
    FriendsOfflineData() = default;

private:
    std::vector<UserDunmarchPontix> offlineFriends;
};
