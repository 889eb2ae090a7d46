#include "Game/Network/ReplyDispatchTable.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/CmdReceiveHandshake.h"
#include "Game/City/CityMgr.h"
#include "Game/Network/CmdReceiveConnectionLost.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/MainRoadReplies.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace {

using Row = ReplyDispatchTable::Row;

// ---- connection: 0, 1, 37 ---------------------------------------------------------------------

int handshake(ServerCommunication& s, CPacket* p) {
    CmdReceiveHandshake reply(p->getData(), p->getCapacity());
    reply.parseHeader();
    // The body is one byte, 0 when the server accepts; a greeting without it is no acceptance.
    const bool accepted = reply.getRemaining() >= 1 && reply.getByte() == 0;
    if (accepted) s.setHandshakeDone(true);
    return 0;
}

int loginReply(ServerCommunication& s, CPacket* p) {
    CPacket reply(p->getData(), p->getCapacity());
    reply.parseHeader();
    s.setLoginAnswered(true);
    if (reply.getErrorCode() == 0) {
        engine::log("Login success");
        CityMgr::getInstance()->onLoginSuccess();
    } else {
        engine::log("login fail");
    }
    return reply.getErrorCode();
}

int connectionLost(ServerCommunication& s, CPacket* p) {
    // The error byte says why the server closes the connection.
    CmdReceiveConnectionLost reply(p->getData(), p->getCapacity());
    reply.readData();
    s.disconnectDialog(reply.getErrorCode());
    s.doDisconnect();
    return 0;
}

// ---- clan war: 15016 ------------------------------------------------------------------------------

int clanMapReady(ServerCommunication& s, CPacket* p) {
    // The stored map requests go out whatever the error byte says; the code is still reported.
    CmdReceiveErrorCode reply(p->getData(), p->getCapacity());
    reply.readData();
    s.sendStoredClanMapRequests();
    return reply.getErrorCode();
}

// ---- the table ----------------------------------------------------------------------------------

std::vector<Row> makeRows() {
    std::vector<Row> rows = {
        {0, handshake},
        {1, loginReply},
        {37, connectionLost},
        {15016, clanMapReady},
    };
    main_road_replies::addRows(rows);
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.commandId < b.commandId; });
    // One case per id: a second row would never run.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].commandId == rows[i - 1].commandId)
            engine::log("reply %d has two rows in the dispatch table", rows[i].commandId);
    return rows;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = makeRows();
    return table;
}

} // namespace

const ReplyDispatchTable::Row* ReplyDispatchTable::find(int commandId) {
    const auto& table = rows();
    auto it = std::lower_bound(table.begin(), table.end(), commandId,
                               [](const Row& r, int id) { return r.commandId < id; });
    return it != table.end() && it->commandId == commandId ? &*it : nullptr;
}

int ReplyDispatchTable::rowCount() { return static_cast<int>(rows().size()); }
