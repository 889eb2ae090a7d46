/*
 * Handles the two bomber event replies and passes their values to the event manager. Each handler
 * wraps the packet in a Reply, gives up on a broken or refused one, reads its fields, and checks
 * for an overrun before the manager sees them. The returned code is the refusal's, or 0 once the
 * body has been dealt with.
 */
#include "Game/Network/Bomber/BomberReplies.h"

#include "Game/Events/BomberMgr.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ReplyReading.h"

namespace {

using reply_reading::Reply;

BomberMgr* bomber() { return BomberMgr::getInstance(); }

// Two int32: bombers held, G charged. A refusal changes nothing.
int info(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole || !x.ok()) return x.code();
    const int bombers = x.r.getInt();
    const int charged = x.r.getInt();
    // Both ints are read before this one check, so a short body changes neither figure.
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    bomber()->onGetBomberEventInfo(bombers, charged);
    return 0;
}

// One byte: the chest to open. A refusal or a short body frees the dialog.
int spin(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole || !x.ok()) {
        bomber()->onSpinFailed();
        return x.code();
    }
    // Read as unsigned, so a byte of 200 stays 200 instead of becoming -56.
    const int chest = static_cast<unsigned char>(x.r.getByte());
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        bomber()->onSpinFailed();
        return 0;
    }
    bomber()->onGetBomberSpinGacha(chest);
    return 0;
}

} // namespace

namespace bomber_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace event_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {BOMBER_SPIN, spin},
        {BOMBER_INFO, info},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace bomber_replies
