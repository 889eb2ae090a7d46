#include "Game/Network/Olympus/OlympusReplies.h"

#include "Game/Events/OlympusMgr.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Event/CmdReceiveOlympusInfo.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

OlympusMgr* olympus() { return OlympusMgr::getInstance(); }

// The reader stores the state; its owner opens what follows it.
int info(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveOlympusInfo> x(p);
    engine::log("=========OLYMPUS_GET_INFO respond=========");
    if (x.ok()) olympus()->onGetEventOlympus();
    return x.code();
}

// The answers that carry only a code: the owner keeps or undoes its change.
template <void (OlympusMgr::*answer)(int)> int codeOnly(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) (olympus()->*answer)(x.code());
    return x.code();
}

// A spin: byte k, then k pack indexes. A body cut short is told to the owner as broken, so that
// the wheel does not wait for an answer that came.
int slotMachine(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    std::vector<int> body;
    bool whole = true;
    if (x.ok()) {
        const int k = static_cast<unsigned char>(x.r.getByte());
        body.push_back(k);
        for (int i = 0; i < k && !x.r.hasOverrun(); ++i) body.push_back(static_cast<unsigned char>(x.r.getByte()));
        whole = !x.r.hasOverrun();
        if (!whole) reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
    }
    olympus()->onSpinAnswer(x.code(), whole, body);
    return x.code();
}

} // namespace

namespace olympus_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace event_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {OLYMPUS_INFO, info},
        {OLYMPUS_BUY_DICE, codeOnly<&OlympusMgr::onBuySpinsAnswer>},
        {OLYMPUS_RESET, codeOnly<&OlympusMgr::onResetAnswer>},
        {OLYMPUS_RECEIVE_GIFT, codeOnly<&OlympusMgr::onReceiveGiftAnswer>},
        {SLOT_MACHINE, slotMachine},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace olympus_replies
