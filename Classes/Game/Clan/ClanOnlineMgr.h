#pragma once
// Who of the own clan is online, for the chat panel's table of members: the online ones first,
// then the others, in a table of a fixed 50 rows of which only the members' rows have a height.
// It asks the server again whenever the clan's members change; each change of the lists is told
// once to its listeners (the table reloads, the chat shows the count).
#include "Engine/Utility/Listeners.h"
#include "Engine/Utility/ManagerInstance.h"

#include <algorithm>
#include <vector>

class CmdReceiveOnlineMembers;

class ClanOnlineListener {
public:
    virtual ~ClanOnlineListener() = default;
    virtual void onClanOnlineChanged() = 0;
};

class ClanOnlineMgr : public ManagerInstance<ClanOnlineMgr> {
public:
    static constexpr int kRows = 50;
    virtual ~ClanOnlineMgr() = default;

    // The members changed: the online list is asked for again (3027).
    virtual void reqData();
    // The player left the clan: nobody of it is listed any more.
    virtual void leaveClan();
    // A member left or was removed: gone from both lists.
    virtual void removeMember(int userId);
    virtual void clearData() {
        online.clear();
        offline.clear();
    }

    // The online list (3027): every member of the player's clan starts offline, then the listed
    // ones are online (an id listed twice counts once).
    virtual void initData(const CmdReceiveOnlineMembers& reply);
    // A member came online or went offline: it moves between the two lists (an id in neither is
    // added by either notice); an id already where the notice puts it changes nothing.
    virtual void addOnlineMem(int userId);
    virtual void removeOnlineMem(int userId);
    // The listeners hear of the lists once.
    virtual void updateAll();

    const std::vector<int>& getOnline() const { return online; }
    const std::vector<int>& getOffline() const { return offline; }
    int getOnlineCount() const { return static_cast<int>(online.size()); }

    // A row of the table: the member it shows (0 for none) and whether that one is online.
    struct Row {
        int userId = 0;
        bool online = false;
    };
    // Row i of the 50: a member's row while the player has a clan and members and i is below
    // their number, else an empty row of no height.
    Row rowAt(int index) const;
    bool isRowShown(int index) const;

    Listeners<ClanOnlineListener>& listeners() { return listening; }
    int getRequestCount() const { return requests; }
    int getUpdateCount() const { return updates; }
    bool hasLeft() const { return left; }
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }

protected:
    friend class ManagerInstance<ClanOnlineMgr>;
    ClanOnlineMgr() = default;
    int requests = 0;
    int updates = 0;
    bool left = false;
    std::vector<int> removedMembers;
    std::vector<int> online;
    std::vector<int> offline;
    Listeners<ClanOnlineListener> listening;

private:
    // False when the id was in `to` already.
    static bool move(int userId, std::vector<int>& from, std::vector<int>& to) {
        if (std::find(to.begin(), to.end(), userId) != to.end()) return false;
        to.push_back(userId);
        from.erase(std::remove(from.begin(), from.end(), userId), from.end());
        return true;
    }
};
