#pragma once
// The clan's screens answering what the player state asks of ClanWindowView: the open clan
// window's pages (found by their tags at every call) and the donation dialog.
#include "Game/Views/ClanWindowView.h"

class PlayerStateClanWindow : public ClanWindowView {
public:
    void setListMemberOfOpenPage(const std::vector<UserInfoStruct>& members,
                                 const std::vector<UraniumClanRank>& ranking,
                                 const std::vector<LastWeekUraniumClanRank>& lastWeekRanking) override;
    void finishLeaveOfOpenPage() override;
    void closeDonationTo(int userId) override;
};
