#include "Game/Network/Mail/MailReplies.h"

#include "Game/City/CityMgr.h"
#include "Game/Network/Mail/CmdReceiveMailV3.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

// No body is decoded: the banner says which mail answer came, for whom.
int mailBanner(ServerCommunication&, CPacket* p) {
    const char* what = p->getCommandId() == mail_cmd::GET_MAIL ? "GET_MAIL" : "DEL_MAIL";
    engine::log("===========%s respond %d==========", what, GameDataMgr::getInstance()->myInfo.userId);
    return 0;
}

// The mail list (4014 with the gifts in each mail, 4012 with them after the mails): the city
// controller's list becomes the reply's, newest first.
template <class R> int mailList(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<R> x(p);
    const bool full = p->getCommandId() == mail_cmd::GET_MAIL_V3;
    engine::log("===========%s respond %d==========", full ? "GET_MAIL_V3" : "NEW_GET_MAIL",
                GameDataMgr::getInstance()->myInfo.userId);
    if (!x.ok()) {
        if (x.whole) engine::log("==========Error code = %d=======", x.r.getErrorCode());
        return 0;
    }
    CityMgr* city = CityMgr::getInstance();
    city->getMails() = std::move(x.r.mails);
    city->sortNewMail();
    if (!city->getMails().empty()) city->showNewMessage();
    return 0;
}

} // namespace

namespace mail_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace mail_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {CLAN_CHAT_LINE, nothingButCode},  // the chat panel
        {GET_CLAN_CHAT, nothingButCode},   // the chat panel
        {HOLY_WATER_RECEIVED, onlyLogged}, // the city controller's holy water
        {DICE_FROM_DONATE, onlyLogged},    // the rock-maze manager
        {GET_MAIL, mailBanner},
        {DELETE_MAIL, mailBanner},
        {NEW_MAIL, mailList<CmdReceiveNewMail>},
        {GET_MAIL_V3, mailList<CmdReceiveMailV3>},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace mail_replies
