// The clan-war and clan-tournament readers over arbitrary payloads: no read outside the payload,
// no allocation from an unchecked count, no short body taken as whole, and the tournament stored
// only as read.
#include "Game/Clan/TopClanMgr.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentMember.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarInfo.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveClanWarInfo>(
        data, size, [](CmdReceiveClanWarInfo&) {},
        [](CmdReceiveClanWarInfo& r) {
            if (!r.hasFirst && !r.first.members.empty()) std::abort();
            if (!r.hasSecond && !r.second.members.empty()) std::abort();
        });
    fuzzReply<CmdReceiveClanWarCityInfo>(
        data, size, [](CmdReceiveClanWarCityInfo&) {}, [](CmdReceiveClanWarCityInfo&) {});
    fuzzReply<CmdReceiveClanTournamentInfo>(
        data, size, [](CmdReceiveClanTournamentInfo&) {},
        [](CmdReceiveClanTournamentInfo& r) {
            if (r.hasClans && TopClanMgr::getInstance()->clanList.size() != r.entries.size()) std::abort();
        });
    fuzzReply<CmdReceiveClanTournamentMember>(
        data, size, [](CmdReceiveClanTournamentMember&) {}, [](CmdReceiveClanTournamentMember&) {});
    return 0;
}
