#pragma once
// What the clan's owners and replies ask of the clan window and its pages.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

#include <vector>

struct ClanInfoStruct;
class CmdReceiveClanDetail;
class CmdReceiveJoinRequests;
struct LastWeekUraniumClanRank;
struct UraniumClanRank;
struct UserInfoStruct;

class ClanWindowView : public GameProvider<ClanWindowView> {
public:
    virtual ~ClanWindowView() = default;

    // The clan list for the join or search page up in the open window.
    virtual void setListClan(const std::vector<ClanInfoStruct>&) {}
    // The join requests for the member pages up in the open window.
    virtual void setReqData(const CmdReceiveJoinRequests&) {}
    // The player left: the own clan pages up in the open window show no clan.
    virtual void finishLeave() {}
    // The open window goes.
    virtual void removeWindow() {}
    // The window opens, made when there is none.
    virtual void startDialog() {}
    // A clan's detail for the window, made when there is none.
    virtual void onGetClanDetail(CmdReceiveClanDetail*) {}
    // What the player state asks of the clan window.
    // The member page up in the clan window (its main page, else its detail page) takes these
    // members and standings.
    virtual void setListMemberOfOpenPage(const std::vector<UserInfoStruct>&, const std::vector<UraniumClanRank>&,
                                         const std::vector<LastWeekUraniumClanRank>&) {}
    // The own clan's page up in the clan window (its main page, else its detail page) finishes
    // its leaving.
    virtual void finishLeaveOfOpenPage() {}
    // The donation dialog, when it is open for that player, closes.
    virtual void closeDonationTo(int) {}
    // The skill window, when it is up, plays the upgrade on that row.
    virtual void runSkillEffect(int) {}
};
