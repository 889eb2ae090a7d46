#include "Game/Network/ClanWar/ClanWarReplies.h"

#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ServerCommunication.h"

namespace {

int clanMapReady(ServerCommunication& s, CPacket* p) {
    // The stored map requests go out whatever the error byte says; the code is still reported.
    CmdReceiveErrorCode reply(p->getData(), p->getCapacity());
    reply.readData();
    s.sendStoredClanMapRequests();
    return reply.getErrorCode();
}

} // namespace

namespace clan_war_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) { rows.push_back({clan_war_cmd::MAP_READY, clanMapReady}); }

} // namespace clan_war_replies
