#pragma once
// Reply 3037: a clan, its members and their uranium standings. The lists are the reader's; the
// window copies what it keeps.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

class CmdReceiveClanDetail : public CPacket {
public:
    CmdReceiveClanDetail(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    ClanInfoStruct info;
    std::vector<UserInfoStruct> members;
    // One per member, in member order.
    std::vector<UraniumClanRank> uraniumRanks;
    std::vector<LastWeekUraniumClanRank> lastWeekUraniumRanks;
    bool flag = false;

private:
    bool readBody();
    bool complete = false;
};
