#pragma once
// The Facebook friend list (the data source of the invitation screen), filled page by page from
// the Java side's friend JSON. Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Network/Social/SocialRecords.h"

#include <set>
#include <string>
#include <vector>

class FriendFacebookData : public ManagerInstance<FriendFacebookData> {
public:
    virtual ~FriendFacebookData() = default;

    // One page of friends ("data": [{"id", "name", "picture": {"data": {"url"}}}]), leaving out
    // friends already invited. A page that is not such an object is dropped with a log line.
    virtual void onGetFriendData(const std::string& json);
    // The load is over: the loading mark goes and the screen is refreshed.
    virtual void onGetFriendListComplete(const std::string& json);
    // The load failed: the floating notice "L_Facebook_Connect_Fail".
    virtual void onGetFriendListFail();
    // Reports the invitations just sent to the game server (16021).
    virtual void sendInvite();

    // The friends chosen for the invitation that is being sent.
    void setInviting(const std::vector<std::string>& ids) { inviting = ids; }

    const std::vector<UserFacebook>& getFriends() const { return friends; }
    bool isFriendDataReceived() const { return friendDataReceived; }
    void setFriendDataReceived(bool received) { friendDataReceived = received; }
    bool isLoading() const { return loading; }
    void setLoading(bool value) { loading = value; }

protected:
    friend class ManagerInstance<FriendFacebookData>;
    FriendFacebookData() = default;

private:
    std::vector<UserFacebook> friends;
    std::set<std::string> invited;
    std::vector<std::string> inviting;
    bool friendDataReceived = false;
    bool loading = false;
};
