/*
 * Calling back an inactive friend sends a messenger message, removes the row and, while the day's
 * calls last, asks the game server for a gift. The answer comes back through onGift, which looks
 * the gift up by index for the player's town hall and shows it.
 */
#include "Game/Friends/FriendsOfflineData.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RequestSending.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Views/FriendsView.h"

void FriendsOfflineData::callOnline(int row, long long now) {
    if (row < 0 || static_cast<size_t>(row) >= offlineFriends.size()) return;
    FriendPontixData* pontix = FriendPontixData::getInstance();
    // The id is copied out before the row is erased. A pontixIndex that matches no messenger
    // friend gives an empty id, and then no message is sent although the row still goes.
    const std::string id = pontix->getPontixFriend(offlineFriends[static_cast<size_t>(row)].pontixIndex).userId;
    if (!id.empty()) PontixUtility::getInstance()->sendFriendMessage({id}, localizedText("CALL_ONLINE_MESSAGE"));
    offlineFriends.erase(offlineFriends.begin() + row);
    FriendsView::get().listChanged(FriendsView::kPontixTab);
    if (pontix->getCallsToday() < pontix->getMaxCallOnline(now)) {
        if (ServerCommunication* s = ServerCommunication::getCurInstance())
            request_sending::sendGeneric(s, friend_cmd::OFFLINE_GIFT, [](CPacket&) {});
    } else {
        reply_reading::floatNotice("CALL_OFFLINE_FAIL");
    }
}

void FriendsOfflineData::onGift(int errorCode, int index) {
    if (errorCode != 0) {
        reply_reading::floatNotice("CALL_OFFLINE_FAIL");
        return;
    }
    gift_lists::List items = getGift(index);
    // An unknown index yields an empty list, which opens no reward window.
    if (!items.empty()) FriendsView::get().showReward(items);
}

gift_lists::List FriendsOfflineData::getGift(int index) const {
    return friend_config::giftOf(friend_config::kComeBackGift, friend_config::playerTownHall(), index);
}
