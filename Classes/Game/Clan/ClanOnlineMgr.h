#pragma once
// Who of the own clan is online. It asks the server again whenever the clan's members change.
#include "Engine/Utility/ManagerInstance.h"

#include <vector>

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

    int getRequestCount() const { return requests; }
    bool hasLeft() const { return left; }
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }

protected:
    friend class ManagerInstance<ClanOnlineMgr>;
    ClanOnlineMgr() = default;
    int requests = 0;
    bool left = false;
    std::vector<int> removedMembers;
};
