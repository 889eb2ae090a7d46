#include "Game/Network/Login/LoginReplies.h"

#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/CmdReceiveConnectionLost.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/SessionCommands.h"

namespace {

int handshake(ServerCommunication& s, CPacket* p) {
    if (reply_reading::handshakeAccepted(p)) s.setHandshakeDone(true);
    return 0;
}

int loginReply(ServerCommunication& s, CPacket* p) {
    CPacket reply(p->getData(), p->getCapacity());
    reply.parseHeader();
    s.onLoginAnswer(reply.getErrorCode());
    return reply.getErrorCode();
}

int connectionLost(ServerCommunication& s, CPacket* p) {
    // The error byte says why the server closes the connection.
    CmdReceiveConnectionLost reply(p->getData(), p->getCapacity());
    reply.readData();
    s.onConnectionLost(reply.getErrorCode());
    return 0;
}

} // namespace

namespace login_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    const std::vector<ReplyDispatchTable::Row> mine = {
        {session_cmd::HANDSHAKE, handshake},
        {session_cmd::LOGIN, loginReply},
        {session_cmd::CONNECTION_LOST, connectionLost},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace login_replies
