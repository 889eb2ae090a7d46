#pragma once
// The rankings' view as the screens answer it: the farm ranking tab and its reward dialog, and
// the player ranking tab while the common window shows it.
#include "Game/Views/RankingsView.h"

class RankTab;

class RankingScreens : public RankingsView {
public:
    void thisWeekFarm(const std::vector<UserInfoStruct>& rows, int type) override;
    void lastWeekFarm(const std::vector<UserInfoStruct>& rows, int type, bool rewardReceived) override;
    void farmRewardAnswered(int errorCode) override;
    void playerRanking(int kind, const std::vector<UserInfoStruct>& rows) override;
    // The rank tab the common window's content shows (tag 420), or null.
    static RankTab* shownRankTab();
};
