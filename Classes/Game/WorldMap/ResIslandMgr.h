#pragma once
// The resource islands of the world map: the event's notice is shown once before the player
// first goes out to them.
#include "Engine/Utility/ManagerInstance.h"

class ResIslandMgr : public ManagerInstance<ResIslandMgr> {
public:
    virtual ~ResIslandMgr() = default;
    // Set when the world map is visited from the portal.
    bool notifyShown = false;

protected:
    friend class ManagerInstance<ResIslandMgr>;
    ResIslandMgr() = default;
};
