#pragma once
// Who of the own clan is online. It asks the server again whenever the clan's members change.
#include "Engine/Utility/ManagerInstance.h"

#include <algorithm>
#include <vector>

class CmdReceiveOnlineMembers;

class ClanOnlineMgr : public ManagerInstance<ClanOnlineMgr> {
public:
    virtual ~ClanOnlineMgr() = default;

    // The members changed: the online list is asked for again.
    virtual void reqData() { ++requests; }
    // The player left the clan: nobody of it is listed any more.
    virtual void leaveClan() {
        left = true;
        removedMembers.clear();
    }
    // A member left or was removed.
    virtual void removeMember(int userId) { removedMembers.push_back(userId); }

    // The online list (3027): every member of the player's clan starts offline, then the listed
    // ones are online.
    virtual void initData(const CmdReceiveOnlineMembers& reply);
    // A member came online or went offline: it moves between the two lists (an id in neither is
    // added by either notice).
    virtual void addOnlineMem(int userId) { move(userId, offline, online); }
    virtual void removeOnlineMem(int userId) { move(userId, online, offline); }
    const std::vector<int>& getOnline() const { return online; }
    const std::vector<int>& getOffline() const { return offline; }

    int getRequestCount() const { return requests; }
    bool hasLeft() const { return left; }
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }

protected:
    friend class ManagerInstance<ClanOnlineMgr>;
    ClanOnlineMgr() = default;
    int requests = 0;
    bool left = false;
    std::vector<int> removedMembers;
    std::vector<int> online;
    std::vector<int> offline;

private:
    static void move(int userId, std::vector<int>& from, std::vector<int>& to) {
        if (std::find(to.begin(), to.end(), userId) != to.end()) return;
        to.push_back(userId);
        from.erase(std::remove(from.begin(), from.end(), userId), from.end());
    }
};
