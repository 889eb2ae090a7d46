#pragma once
// The player's friends inside the game, as the game server keeps them (16013), highest town hall
// first. Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Network/Social/SocialRecords.h"

#include <vector>

class MessageBuffer;

class FriendInGameData : public ManagerInstance<FriendInGameData> {
public:
    virtual ~FriendInGameData() = default;

    // Asks for the list (16013).
    virtual void loadData();
    // The list of a 16013 body (after its header); a short or lying body changes nothing and
    // gives false.
    virtual bool onGetFriendInGameList(MessageBuffer& in);
    bool isMyFriend(int uid) const;
    // Highest town hall first; an equal level never replaces the candidate of a position.
    void sortData();
    // The window's in-game tab follows the list.
    void updateGUI();

    const std::vector<InGameDunmarchUser>& getFriends() const { return friends; }
    void setFriends(std::vector<InGameDunmarchUser> list) { friends = std::move(list); }

protected:
    friend class ManagerInstance<FriendInGameData>;
    FriendInGameData() = default;

private:
    std::vector<InGameDunmarchUser> friends;
};
