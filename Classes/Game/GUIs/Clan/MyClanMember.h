#pragma once
// The own clan's member page of the tabbed window: the members with their uranium standings.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "engine/nodes/Node.h"

#include <vector>

class MyClanMember : public engine::Node {
public:
    static MyClanMember* create();
    virtual void setClan(const ClanInfoStruct& info) { clan = info; }
    // Takes copies of the lists.
    virtual void setListMember(const std::vector<UserInfoStruct>& list, const std::vector<UraniumClanRank>& ranks,
                               const std::vector<LastWeekUraniumClanRank>& lastWeek) {
        members = list;
        uraniumRanks = ranks;
        lastWeekUraniumRanks = lastWeek;
    }
    // The join requests (3030) replace those shown.
    virtual void setReqData(const CmdReceiveJoinRequests& reply) { requests = reply.requests; }
    const std::vector<ClanJoinRequest>& getRequests() const { return requests; }
    const ClanInfoStruct& getClan() const { return clan; }
    const std::vector<UserInfoStruct>& getListMember() const { return members; }
    const std::vector<UraniumClanRank>& getUraniumRanks() const { return uraniumRanks; }
    const std::vector<LastWeekUraniumClanRank>& getLastWeekUraniumRanks() const { return lastWeekUraniumRanks; }
    std::string typeName() const override { return "MyClanMember"; }

protected:
    ClanInfoStruct clan;
    std::vector<UserInfoStruct> members;
    std::vector<UraniumClanRank> uraniumRanks;
    std::vector<LastWeekUraniumClanRank> lastWeekUraniumRanks;
    std::vector<ClanJoinRequest> requests;
};
