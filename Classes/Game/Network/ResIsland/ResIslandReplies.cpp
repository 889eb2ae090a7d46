/*
 * Connects the event's replies to ResIslandMgr. The info and ranking cases hand their data over
 * only after a whole reply with error byte 0, while a purchase passes on its code, refusals
 * included. All of them return the code for the session to report.
 */
#include "Game/Network/ResIsland/ResIslandReplies.h"

#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ResIsland/CmdReceiveResIsland.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

ResIslandMgr* islands() { return ResIslandMgr::getInstance(); }

int info(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveResIslandInfo> x(p);
    if (x.ok()) islands()->onGetResIslandEventInfo(x.r.info);
    return x.code();
}

// A purchase's answer: its code alone; the owner credits it or gives the G back.
template <void (ResIslandMgr::*answer)(int)> int purchase(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // Tests whole, not ok(), so that a refusal reaches the owner as well. A short reply must stop
    // here: its code() is 0 and would pass for a success.
    if (x.whole) (islands()->*answer)(x.code());
    return x.code();
}

int ranking(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveResIslandRanking> x(p);
    if (x.ok()) islands()->onGetResIslandEventRanking(x.r.lists);
    return x.code();
}

} // namespace

namespace res_island_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace event_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {RES_ISLAND_INFO, info},
        {RES_ISLAND_BUY_TICKET, purchase<&ResIslandMgr::onBuyTicketAnswer>},
        {RES_ISLAND_BUY_SWORD, purchase<&ResIslandMgr::onBuyAresSwordAnswer>},
        {RES_ISLAND_RANKING, ranking},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace res_island_replies
