#include "Game/Network/Tournament/TournamentReplies.h"

#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"

namespace {

using reply_reading::Reply;

// The ranking was asked waiting for its reply: the queue goes on whatever it says.
int topFarm(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    s.stopWaitRespond();
    return x.code();
}

} // namespace

namespace tournament_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace tournament_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {TOP_FARM, topFarm},                // the ranking tab
        {RECEIVE_GIFT_TOP, nothingButCode}, // the reward dialog
        {LAST_TOP, nothingButCode},         // the ranking tab
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace tournament_replies
