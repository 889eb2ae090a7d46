#pragma once
// The messenger-service friends. Their ids come from the Java side or page by page from the
// messenger's open interface; the game server turns the ids of those who play into player
// records (16002), 50 at a time, one request at a time. The same list keeps the friend limits of
// "json/Friend.json" and the day's counters (16007), cleared at local midnight. Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Network/Social/SocialRecords.h"

#include <string>
#include <vector>

class MessageBuffer;

class FriendPontixData : public ManagerInstance<FriendPontixData> {
public:
    // Friend ids asked of the game server per request 16002.
    static constexpr int kFriendBatch = 50;
    // A row built this close to the end of the playing friends asks for more.
    static constexpr int kRowsBeforeEnd = 15;

    // The friend list as the Java side hands it over; emptied once parsed.
    static std::string data;

    virtual ~FriendPontixData() = default;

    // Parses the Java side's array in `data` (the lists start again), then asks for records.
    virtual void onGetFriendData();
    // Clears the friend lists and what depends on them.
    virtual void resetAllData();
    // Adds the entries of a page's "result" array; false (and a log line) for an answer that is
    // not such an object.
    virtual bool addFromJson(const std::string& json);
    // The native load is finished: the game server is asked for the first friends' records.
    virtual void initFromNative();
    // Asks for the records of the next friends (16002): nothing while one is pending or when
    // every id was asked.
    virtual void requestMoreFriend();
    // The records of a 16002 body (after its header); a short body changes nothing.
    virtual bool onReceiveFriendData(MessageBuffer& in, long long now);
    // A 16002 refused: the next rows may ask again.
    void requestRefused() { requestPending = false; }
    // The table built row r: more are asked for near the end.
    void rowBuilt(int row);
    bool hadUID(int uid) const;
    // Drops the playing friends who are in-game friends.
    void removeFriendInGame();
    // After an unfriend: the records are asked for again.
    void resetCurrentFriend();

    // The day's counters (a 16007 body after its header); its gifts go to the messages. The
    // counters are today's: a day not yet begun starts here.
    virtual bool onGetGiftInfo(MessageBuffer& in, long long now);
    // After local midnight the day's counters start again.
    void checkReset(long long now);
    int getMaxCallOnline(long long now);
    int getMaxInvite(long long now);
    int getMaxHelp(long long now);
    // A gift to a friend was accepted.
    void addGifted(int uid) { giftedToday.push_back(uid); }

    UserPontix getPontixFriend(int index) const;
    std::string friendToPontixID(int uid) const;
    // The row's friend request (16014).
    void addFriend(int row);

    // Every messenger friend received, playing or not.
    const std::vector<UserPontix>& getFriends() const { return friends; }
    const std::vector<UserPontix>& getFriendsUsingApp() const { return pontixFriends; }
    const std::vector<UserDunmarchPontix>& getPlayingFriends() const { return playingFriends; }
    const std::vector<int>& getGiftedToday() const { return giftedToday; }
    bool isNativeLoaded() const { return nativeLoaded; }
    bool isRequestPending() const { return requestPending; }
    size_t getRequestedCount() const { return requestedCount; }
    int getInvitesToday() const { return invitesToday; }
    int getCallsToday() const { return callsToday; }
    long long getDayEnd() const { return dayEnd; }
    void setLimits(const friend_config::FriendLimits& l) { limits = l; }

protected:
    friend class ManagerInstance<FriendPontixData>;
    FriendPontixData();

private:
    // One entry of a friend list: playing friends are kept, the others offered for invitation.
    void take(const UserPontix& user, bool usingApp);
    // After a page or an array: the invitation marks, the friends table and the invitation screen
    // follow.
    void listsChanged();

    std::vector<UserPontix> friends;
    std::vector<UserPontix> pontixFriends;
    std::vector<UserDunmarchPontix> playingFriends;
    std::vector<int> giftedToday;
    size_t requestedCount = 0;
    bool requestPending = false;
    bool nativeLoaded = false;
    int invitesToday = 0;
    int callsToday = 0;
    long long dayEnd = 0;
    friend_config::FriendLimits limits;
};
