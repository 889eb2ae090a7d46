#pragma once
// The messenger-service friend list (the data source of the friends screens). Filled page by
// page from the messenger's friend answers, then handed to the game server for the friends'
// game records.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Network/Social/SocialRecords.h"

#include <string>
#include <vector>

class FriendPontixData : public ManagerInstance<FriendPontixData> {
public:
    // Friend ids asked of the game server per request 16002.
    static constexpr int kFriendBatch = 20;

    // The friend list as the Java side hands it over; empty at load.
    static std::string data;

    virtual ~FriendPontixData() = default;

    // Clears the friend lists and what depends on them.
    virtual void resetAllData();
    // Adds the entries of the answer's "result" array; false (and a log line) for an answer that
    // is not such an object.
    virtual bool addFromJson(const std::string& json);
    // The native load is finished: the game server is asked for the first friends' records.
    virtual void initFromNative();
    // Asks the game server for the records of the next friends (16002).
    virtual void requestMoreFriend();

    const std::vector<UserPontix>& getFriends() const { return friends; }
    const std::vector<UserPontix>& getFriendsUsingApp() const { return usingApp; }
    bool isNativeLoaded() const { return nativeLoaded; }

protected:
    friend class ManagerInstance<FriendPontixData>;
    FriendPontixData() = default;

private:
    std::vector<UserPontix> friends;
    std::vector<UserPontix> usingApp;
    size_t requestPos = 0;
    bool nativeLoaded = false;
};
