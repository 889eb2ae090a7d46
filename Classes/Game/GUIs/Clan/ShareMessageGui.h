#pragma once
// Shares a logged battle with the player's clan: asks first, then sends. The game server has no
// share request yet (it would go through the clan chat), so an accepted share is only kept here.
#include "Engine/GUI/CloseCallBack.h"
#include "Engine/Utility/ManagerInstance.h"

class ShareMessageGui : public ManagerInstance<ShareMessageGui>, public CloseCallBack {
public:
    virtual ~ShareMessageGui() = default;

    // Opens the question for the battle of that log entry (attackLog: from the attack log).
    virtual void startShare(int logIndex, bool attackLog);
    // The player accepted: the share is taken as sent (the last share time starts the cool-down).
    void acceptCallBack() override;

    // What was last asked for, and what was last accepted (-1: nothing yet).
    int getAskedLog() const { return askedLog; }
    bool isAskedAttackLog() const { return askedAttackLog; }
    int getSharedLog() const { return sharedLog; }
    bool isSharedAttackLog() const { return sharedAttackLog; }

protected:
    friend class ManagerInstance<ShareMessageGui>;
    ShareMessageGui() = default;

    int askedLog = -1;
    bool askedAttackLog = false;
    int sharedLog = -1;
    bool sharedAttackLog = false;
};
