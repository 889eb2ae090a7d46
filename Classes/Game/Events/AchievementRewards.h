#pragma once
// A collected achievement reward waits for the server's answer (8001): the player's data pays it
// and moves to the next tier only on a yes; a refusal leaves the achievement as it was (the
// dispatcher shows the error's message). Answers come in the order of the requests.
#include "Engine/Utility/ManagerInstance.h"

#include <deque>

class AchievementRewards : public ManagerInstance<AchievementRewards> {
public:
    virtual ~AchievementRewards() = default;
    // Sends the reward of achievement `id` (1 to 16) when it is ready and not already waiting;
    // false when nothing went.
    virtual bool collect(int id);
    virtual void onRewardReply(int code);
    bool isPending(int id) const;
    size_t pendingCount() const { return pending.size(); }

protected:
    friend class ManagerInstance<AchievementRewards>;
    AchievementRewards() = default;
    std::deque<int> pending;
};
