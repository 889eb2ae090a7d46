#pragma once
// The clan window behind ClanWindowView: finds the window (ClanGUI) and the pages it has up by
// their tags on each call, so nothing is kept between calls.
#include "Game/Views/ClanWindowView.h"

class ClanScreens : public ClanWindowView {
public:
    void setListClan(const std::vector<ClanInfoStruct>& clans) override;
    void setReqData(const CmdReceiveJoinRequests& requests) override;
    void finishLeave() override;
    void removeWindow() override;
    void startDialog() override;
    void onGetClanDetail(CmdReceiveClanDetail* reply) override;
};
