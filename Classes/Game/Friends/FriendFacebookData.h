#pragma once
// The Facebook friends to be invited (a list of the invitation screen), filled page by page from
// the Java side's friend JSON, with the row marks and the MD5 digests of the pictures of friends
// invited in this event period (kept per user). Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Network/Social/SocialRecords.h"

#include <string>
#include <vector>

class FriendFacebookData : public ManagerInstance<FriendFacebookData> {
public:
    static constexpr const char* kInvitedKey = "INVITED_FRIEND_FACEBOOK";

    virtual ~FriendFacebookData() = default;

    // Asks the Java side for the friends, unless a request is under way.
    virtual void getFriendList();
    // One page of friends ("data": [{"id", "name", "picture": {"data": {"url"}}}]), leaving out
    // friends already invited. A page that is not such an object is dropped with a log line.
    virtual void onGetFriendData(const std::string& json);
    // The load is over: the marks follow the list and the screen is refreshed, or, with no
    // friend, "L_Facebook_Connect_Fail" and the screen's reset button.
    virtual void onGetFriendListComplete(const std::string& json);
    // The load failed: the floating notice "L_Facebook_Connect_Fail".
    virtual void onGetFriendListFail();
    // The Java side sent the invitations of the marked rows: they leave the list and their
    // pictures' digests are kept; the game server hears of them (16021).
    virtual void sendInvite();
    // Asks the Java side to invite the marked rows.
    virtual void inviteFriend();
    bool isInvited(const std::string& pictureUrl) const;
    void loadInvitedFriendList();
    void resetEvent();

    RowMarks& getMarks() { return marks; }
    void reset() { marks.reset(friends.size()); }
    void refit() { marks.refit(friends.size()); }
    int getSelectedFriendNumber() const { return marks.count(); }

    const std::vector<UserFacebook>& getFriends() const { return friends; }
    const std::vector<std::string>& getInvitedDigests() const { return invitedDigests; }
    bool isFriendDataReceived() const { return friendDataReceived; }
    void setFriendDataReceived(bool received) { friendDataReceived = received; }
    bool isLoading() const { return loading; }
    void setLoading(bool value) { loading = value; }

protected:
    friend class ManagerInstance<FriendFacebookData>;
    FriendFacebookData();

private:
    std::vector<UserFacebook> friends;
    RowMarks marks;
    std::vector<std::string> invitedDigests;
    bool friendDataReceived = false;
    bool loading = false;
};
