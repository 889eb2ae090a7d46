#pragma once
// The clan window behind ClanWindowView: finds the window (ClanGUI) and the pages it has up by
// their tags, and the donation dialog, on each call, so nothing is kept between calls.
#include "Game/Views/ClanWindowView.h"

class ClanScreens : public ClanWindowView {
public:
    void setListClan(const std::vector<ClanInfoStruct>& clans) override;
    void setReqData(const CmdReceiveJoinRequests& requests) override;
    void finishLeave() override;
    void removeWindow() override;
    void startDialog() override;
    void onGetClanDetail(CmdReceiveClanDetail* reply) override;
    void setListMemberOfOpenPage(const std::vector<UserInfoStruct>& members,
                                 const std::vector<UraniumClanRank>& ranking,
                                 const std::vector<LastWeekUraniumClanRank>& lastWeekRanking) override;
    void finishLeaveOfOpenPage() override;
    void closeDonationTo(int userId) override;
    void runSkillEffect(int row) override;
};
