#pragma once
// The clan tournament's rankings, as the server last sent them.
#include "Engine/Utility/ManagerInstance.h"

class TopClanMgr : public ManagerInstance<TopClanMgr> {
public:
    virtual ~TopClanMgr() = default;

    // Forgets the rankings; they are asked for again after the next log-in.
    virtual void reset() { ++resets; }
    int getResetCount() const { return resets; }

protected:
    friend class ManagerInstance<TopClanMgr>;
    TopClanMgr() = default;
    int resets = 0;
};
