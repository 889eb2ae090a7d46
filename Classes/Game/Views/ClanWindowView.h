#pragma once
// What the clan's owners and replies ask of the clan window and its pages.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

#include <vector>

struct LastWeekUraniumClanRank;
struct UraniumClanRank;
struct UserInfoStruct;

class ClanWindowView : public GameProvider<ClanWindowView> {
public:
    virtual ~ClanWindowView() = default;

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
};
