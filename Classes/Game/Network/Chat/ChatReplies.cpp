/*
 * Routes the chat connection's replies by command id to small handlers that update the connection
 * object. The table is built once from the rows and looked up for each received packet. The
 * handlers parse the packet's bytes and leave the packet itself alone, since none of them deletes
 * it.
 */
#include "Game/Network/Chat/ChatReplies.h"

#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Chat/ChatCommands.h"
#include "Game/Network/Chat/CndReceiveGlobalChat.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/SessionCommands.h"
#include "engine/base/Log.h"

namespace {

int handshake(ServerChatCommunication& s, CPacket* p) {
    // A rejected greeting leaves the flag as it was.
    if (reply_reading::handshakeAccepted(p)) s.setHandshakeOk(true);
    return 0;
}

int loginReply(ServerChatCommunication& s, CPacket* p) {
    engine::log("========= server chat login respond=========");
    CPacket reply(p->getData(), p->getCapacity());
    reply.parseHeader();
    s.onLoginAnswer(reply.getErrorCode());
    return reply.getErrorCode();
}

int globalChat(ServerChatCommunication& s, CPacket* p) {
    CndReceiveGlobalChat reply(p->getData(), p->getCapacity());
    if (!reply.readData()) {
        engine::log("world-chat line too short; dropped");
        return 0;
    }
    // readData also returns true for an error reply, with the fields unread, so the code must be
    // checked before the line is passed on.
    if (reply.getErrorCode() != 0) {
        engine::log("=========Error code = %d=========", reply.getErrorCode());
        return reply.getErrorCode();
    }
    s.onGlobalChatLine(reply);
    return 0;
}

} // namespace

namespace chat_replies {

void addRows(std::vector<ChatReplyTable::Row>& rows) {
    const std::vector<ChatReplyTable::Row> mine = {
        {session_cmd::HANDSHAKE, handshake},
        {session_cmd::LOGIN, loginReply},
        {chat_cmd::GLOBAL_CHAT, globalChat},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

const ChatReplyTable& table() {
    // A function-local static: the rows are gathered on the first call and later calls return the
    // same table.
    static const ChatReplyTable rows = [] {
        std::vector<ChatReplyTable::Row> gathered;
        addRows(gathered);
        return ChatReplyTable(std::move(gathered), "chat dispatch table");
    }();
    return rows;
}

} // namespace chat_replies
