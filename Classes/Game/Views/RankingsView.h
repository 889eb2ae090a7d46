#pragma once
// What the ranking replies hand to the ranking tabs of the common tabbed window: the weekly farm
// lists and last week's reward, and the player rankings.
#include "Engine/Utility/GameProvider.h"

#include <vector>

struct UserInfoStruct;

class RankingsView : public GameProvider<RankingsView> {
public:
    virtual ~RankingsView() = default;

    // This week's farm list (13001): the rows (the player among them) and the ranked resource.
    virtual void thisWeekFarm(const std::vector<UserInfoStruct>&, int /*type*/) {}
    // Last week's list (13004), with whether its reward was already received.
    virtual void lastWeekFarm(const std::vector<UserInfoStruct>&, int /*type*/, bool /*rewardReceived*/) {}
    // The answer to the reward request (13002); 0 is the reward given.
    virtual void farmRewardAnswered(int /*errorCode*/) {}
    // A player ranking (1016): kind 1 by level, 0 by trophies.
    virtual void playerRanking(int /*kind*/, const std::vector<UserInfoStruct>&) {}
};
