/*
 * The in-game friend list is asked of the game server, and its answer replaces the old list only
 * once the whole body has been read. The new list is then sorted, the window is told, and the
 * messenger list drops the players who now appear here. isMyFriend is the lookup with which
 * FriendPontixData keeps a player out of both lists.
 */
#include "Game/Friends/FriendInGameData.h"

#include "Game/Friends/FriendPontixData.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RequestSending.h"
#include "Game/Views/FriendsView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace {

// uid, name, level, trophies, town hall, clan id.
constexpr int kFriendMin = 4 + reply_reading::kStringMin + 4 + 4 + 4 + 4;

} // namespace

void FriendInGameData::loadData() {
    if (ServerCommunication* s = ServerCommunication::getCurInstance())
        request_sending::sendGeneric(s, friend_cmd::GAME_FRIENDS, [](CPacket&) {});
}

bool FriendInGameData::onGetFriendInGameList(MessageBuffer& in) {
    const int n = in.getInt();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, kFriendMin)) {
        engine::log("FriendInGameData: the friend list's count %d does not fit its body", n);
        return false;
    }
    // Records gather in a local list, so leaving early on a short body keeps the current friends
    // untouched.
    std::vector<InGameDunmarchUser> read;
    read.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        InGameDunmarchUser u;
        u.userId = in.getInt();
        u.name = in.getString();
        u.level = in.getInt();
        u.trophy = in.getInt();
        u.townHallLevel = in.getInt();
        u.clanId = in.getInt();
        // Avatar and name are in the body only for a non-zero clan id; reading them regardless
        // would shift the records that follow.
        if (u.clanId != 0) {
            u.clanAvatar = in.getByte();
            u.clanName = in.getString();
        }
        if (in.hasOverrun()) {
            engine::log("FriendInGameData: the friend list ends early");
            return false;
        }
        read.push_back(std::move(u));
    }
    friends = std::move(read);
    sortData();
    updateGUI();
    // This must follow the replacement of friends, because removeFriendInGame calls back into
    // isMyFriend.
    FriendPontixData::getInstance()->removeFriendInGame();
    return true;
}

bool FriendInGameData::isMyFriend(int uid) const {
    return std::any_of(friends.begin(), friends.end(), [uid](const InGameDunmarchUser& u) { return u.userId == uid; });
}

// A selection sort by swaps, so equal levels may change order: levels 5a, 5b, 9 become 9, 5b, 5a.
void FriendInGameData::sortData() {
    for (size_t i = 0; i < friends.size(); ++i) {
        size_t candidate = i;
        for (size_t j = i + 1; j < friends.size(); ++j)
            if (friends[j].townHallLevel > friends[candidate].townHallLevel) candidate = j;
        std::swap(friends[i], friends[candidate]);
    }
}

void FriendInGameData::updateGUI() { FriendsView::get().listChanged(FriendsView::kInGameTab); }
