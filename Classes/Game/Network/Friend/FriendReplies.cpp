#include "Game/Network/Friend/FriendReplies.h"

#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/Social/PontixUtility.h"
#include "engine/base/Log.h"

#include <string>

namespace {

using reply_reading::Reply;

// The notice of a server error code: the localised "ErrorCode<n>".
void codeNotice(int code) { reply_reading::floatNotice(("ErrorCode" + std::to_string(code)).c_str()); }

int sendMessage(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) reply_reading::floatNotice(x.code() == 0 ? "SEND_MESSAGE_SUCCESS" : "SEND_MESSAGE_FAIL");
    return 0;
}

int makeFriend(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    if (x.code() == 0) {
        reply_reading::floatNotice("L_Friend_Request_Send");
        return 0;
    }
    engine::log("Error %d", x.code());
    if (x.code() == 3)
        reply_reading::floatNotice("L_Limit_Friend_Request");
    else
        codeNotice(x.code());
    return 0;
}

int unfriend(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok())
        reply_reading::floatNotice("L_Unfriend_Success");
    else if (x.whole)
        engine::log("Error %d", x.code());
    return 0;
}

// The messenger id refused: the utility says so.
int setPontixId(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole || x.code() == 0) return 0;
    engine::log("SET PONTIX ID FAIL ERORR %d", x.code());
    PontixUtility::getInstance()->status = "fail";
    return 0;
}

} // namespace

namespace friend_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace friend_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {SET_PONTIX_ID, setPontixId},     // and the friends window
        {PONTIX_FRIENDS, nothingButCode}, // the messenger friends
        {GET_MESSAGES, nothingButCode},   // the message data
        {SEND_MESSAGE, sendMessage},
        {DELETE_MESSAGE, nothingButCode},
        {NEW_MESSAGE, nothingButCode}, // the message data
        {GIFT_INFO, nothingButCode},   // the messenger friends
        {INVITE_GIFT, onlyLogged},     // the invited friends
        {OFFLINE_GIFT, onlyLogged},    // the offline friends
        {SEND_GIFT, onlyLogged},       // the friend action dialog
        {MESSAGE_ACTION, nothingButCode},
        {NEW_GIFT, onlyLogged},     // the message data
        {GAME_FRIENDS, onlyLogged}, // the in-game friends
        {MAKE_FRIEND, makeFriend},
        {ANSWER_FRIEND_REQUEST, onlyLogged}, // the message data
        {FRIEND_REQUESTS, onlyLogged},       // the message data
        {UNFRIEND, unfriend},                // the friend lists reload
        {NEW_FRIEND_REQUEST, onlyLogged},    // the message data
        {INVITE_INFO, onlyLogged},           // the invited friends
        {INVITE, onlyLogged},                // the invite window
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace friend_replies
