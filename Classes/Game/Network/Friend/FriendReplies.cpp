/*
 * Turns server replies about friends, messages, gifts and invitations into calls on the objects
 * that own that data. addRows ties command ids to the handlers here, and the dispatch table runs
 * the handler for an arriving packet. A handler wraps the packet in a Reply, which gives the error
 * code and the rest of the body. Handlers that only need the body on success go through withBody;
 * those whose owner or player must hear of a refusal check the code themselves. The handlers
 * return 0 whatever the outcome.
 */
#include "Game/Network/Friend/FriendReplies.h"

#include "Engine/Utility/Utility.h"
#include "Game/Friends/FriendActions.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Friends/FriendsOfflineData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Friends/MessageData.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Views/FriendsView.h"
#include "engine/base/Log.h"

#include <string>

namespace {

using reply_reading::Reply;

// The notice of a server error code: the localised "ErrorCode<n>".
void codeNotice(int code) { reply_reading::floatNotice(("ErrorCode" + std::to_string(code)).c_str()); }

// Passed to FriendPontixData along with the friend list and the gift info, so the owner gets the
// time of arrival with the data.
long long now() { return Utility::getCurTime(); }

// A refusal its owner shows (or leaves) itself.
void logRefusal(CPacket* p, int code) {
    // Writes to the log only. A handler whose owner waits for an outcome must also call that
    // owner, as pontixFriends and giftIndex do.
    engine::log("reply %d failed with %d (not reported)", p->getCommandId(), code);
}

// A success reply whose body its owner reads; a body the owner refuses is reported.
template <class F> int withBody(CPacket* p, Reply<CmdReceiveErrorCode>& x, F use) {
    // A reply can fail ok() while its code is 0. That is no refusal by the server, so nothing is
    // logged as one and the owner is not called.
    if (!x.ok()) {
        if (x.code() != 0) logRefusal(p, x.code());
        return 0;
    }
    // The owner reads first and the overrun is checked afterwards, so a body that ran out is
    // reported even when the owner returned true. By then the owner has already seen the values it
    // read.
    if (!use(x.r) || x.r.hasOverrun()) reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
    return 0;
}

// For handlers that have no use for the code. One that has already made its Reply to look at the
// code passes it to the overload above instead of wrapping the packet again.
template <class F> int withBody(CPacket* p, F use) {
    Reply<CmdReceiveErrorCode> x(p);
    return withBody(p, x, use);
}

int sendMessage(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // A short reply shows neither text, because its code cannot tell success from failure.
    if (x.whole) reply_reading::floatNotice(x.code() == 0 ? "SEND_MESSAGE_SUCCESS" : "SEND_MESSAGE_FAIL");
    return 0;
}

// Each whole reply ends in exactly one notice. Code 0 confirms the request, code 3 has its own
// text about the limit, and another code such as 5 shows the text "ErrorCode5".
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

// FriendActions hears only of success. A refusal is logged without a notice, and a short reply
// changes nothing.
int unfriend(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok())
        FriendActions::getInstance()->onUnfriended();
    else if (x.whole)
        engine::log("Error %d", x.code());
    return 0;
}

// The messenger id refused: the utility says so; taken: the tab that asked opens.
int setPontixId(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    if (x.code() == 0) {
        FriendsView::get().onPontixRegistered();
        return 0;
    }
    engine::log("SET PONTIX ID FAIL ERORR %d", x.code());
    PontixUtility::getInstance()->status = "fail";
    return 0;
}

// The refusal is handled before withBody, which would only log it: FriendPontixData has to learn
// through requestRefused that its request ended without a list.
int pontixFriends(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() != 0) {
        logRefusal(p, x.code());
        FriendPontixData::getInstance()->requestRefused();
        return 0;
    }
    return withBody(p, x,
                    [](MessageBuffer& in) { return FriendPontixData::getInstance()->onReceiveFriendData(in, now()); });
}

int messages(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return MessageData::getInstance()->onReceiveMessage(in); });
}

int friendRequests(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return MessageData::getInstance()->onGetFriendRequest(in); });
}

int newMessage(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return MessageData::getInstance()->onReceiveNewMessage(in); });
}

int newGift(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return MessageData::getInstance()->onReceiveNewGift(in); });
}

// The command itself is the news. The body is not read, and returning true keeps withBody from
// reporting it as bad.
int newFriendRequest(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer&) {
        MessageData::getInstance()->onGetNewFriendRequest();
        return true;
    });
}

int friendAnswer(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return MessageData::getInstance()->onReceiveFriendRespone(in); });
}

int giftInfo(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return FriendPontixData::getInstance()->onGetGiftInfo(in, now()); });
}

int gameFriends(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return FriendInGameData::getInstance()->onGetFriendInGameList(in); });
}

// 16008 and 16009: a refusal says so; otherwise the gift's index into its table.
template <class Owner> int giftIndex(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    if (x.code() != 0) {
        logRefusal(p, x.code());
        Owner::getInstance()->onGift(x.code(), -1);
        return 0;
    }
    const int index = x.r.getInt();
    // Checked before the index is used, so a value read past the end never reaches the gift table.
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    Owner::getInstance()->onGift(0, index);
    return 0;
}

int sendGift(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // The refusal is logged here, but FriendActions still gets its code in the call below.
    if (x.code() != 0) logRefusal(p, x.code());
    // A short answer still ends the wait: the next gift may be tried.
    FriendActions::getInstance()->onSendGift(x.whole ? x.code() : -1);
    return 0;
}

int inviteInfo(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) { return InviteFriendsData::getInstance()->onGetInfoInviteFbPontix(in); });
}

// 16021: the gift and the counters' growth only when the server counted the invitation (k > 0).
int invite(ServerCommunication&, CPacket* p) {
    return withBody(p, [](MessageBuffer& in) {
        const int counted = in.getInt();
        // Returning false makes withBody report the body. A count of 0 is a valid answer: it
        // returns true and leaves the counters alone.
        if (in.hasOverrun()) return false;
        if (counted > 0) InviteFriendsData::getInstance()->onInvited();
        return true;
    });
}

} // namespace

namespace friend_replies {

// Appends to the rows already collected and removes none. Commands whose answer is just the error
// code share nothingButCode. A new command needs its id in friend_cmd and a row here before a
// handler is reached.
void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace friend_cmd;
    using reply_reading::nothingButCode;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {SET_PONTIX_ID, setPontixId},
        {PONTIX_FRIENDS, pontixFriends},
        {GET_MESSAGES, messages},
        {SEND_MESSAGE, sendMessage},
        {DELETE_MESSAGE, nothingButCode},
        {NEW_MESSAGE, newMessage},
        {GIFT_INFO, giftInfo},
        {INVITE_GIFT, giftIndex<InviteFriendsData>},
        {OFFLINE_GIFT, giftIndex<FriendsOfflineData>},
        {SEND_GIFT, sendGift},
        {MESSAGE_ACTION, nothingButCode},
        {NEW_GIFT, newGift},
        {GAME_FRIENDS, gameFriends},
        {MAKE_FRIEND, makeFriend},
        {ANSWER_FRIEND_REQUEST, friendAnswer},
        {FRIEND_REQUESTS, friendRequests},
        {UNFRIEND, unfriend},
        {NEW_FRIEND_REQUEST, newFriendRequest},
        {INVITE_INFO, inviteInfo},
        {INVITE, invite},
        {INVITE_REWARD, nothingButCode},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace friend_replies
