/*
 * Turns the spend-G replies into calls on DataUseGMgr, through handlers that addRows enters in the
 * dispatch table under their command numbers.
 */
#include "Game/Network/Daily/DailyReplies.h"

#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Payment/DataUseGMgr.h"

namespace {

using reply_reading::Reply;

int spendingGiftInfo(ServerCommunication& s, CPacket* p) {
    // The manager reads from a packet object of its own, so p itself still goes unread to
    // nothingButCode.
    CPacket reply(p->getData(), p->getCapacity());
    DataUseGMgr::getInstance()->onGetDataUseG(reply);
    return reply_reading::nothingButCode(s, p);
}

int rollGiftDice(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return x.code();
    // CmdReceiveErrorCode stopped after the header, so the next int is the roll; if it is cut off,
    // the manager is not called.
    const int value = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    DataUseGMgr::getInstance()->onRollDice(value);
    return 0;
}

} // namespace

namespace daily_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace player_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {SPENDING_GIFT_INFO, spendingGiftInfo},
        {ROLL_GIFT_DICE, rollGiftDice},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace daily_replies
