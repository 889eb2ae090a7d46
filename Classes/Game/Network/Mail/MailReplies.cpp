#include "Game/Network/Mail/MailReplies.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Network/Mail/CmdReceiveMailV3.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/City/CityMgr.h"
#include "Game/Network/Mail/CmdReceiveHolyWater.h"
#include "Game/Network/Mail/ClanChatReaders.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"

namespace {

// No body is decoded: the banner says which mail answer came, for whom.
int mailBanner(ServerCommunication&, CPacket*) {
    engine::log("===========GET_MAIL respond %d==========", GameDataMgr::getInstance()->myInfo.userId);
    return 0;
}

// A refused deletion or gift leaves the server's mails as they were: they are asked for again,
// and for a gift the player too (the uranium added here).
int mailRequest(ServerCommunication& s, CPacket* p) {
    reply_reading::Reply<CmdReceiveErrorCode> x(p);
    const int command = p->getCommandId();
    if (command == mail_cmd::DELETE_MAIL)
        engine::log("===========DEL_MAIL respond %d==========", GameDataMgr::getInstance()->myInfo.userId);
    // The tournament's prize waits for its mail's answer.
    if (command == mail_cmd::RECEIVE_GIFT_IN_MAIL && x.whole)
        if (TopClanMgr* tournament = TopClanMgr::getCurInstance()) tournament->onPrizeAnswer(x.ok());
    if (!x.whole || x.ok()) return 0;
    engine::log("mail request %d refused with %d: the mails are asked for again", command, x.code());
    if (command == mail_cmd::RECEIVE_GIFT_IN_MAIL) s.getUserInfo();
    CityMgr::getInstance()->getListMail();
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
    // The tournament waits for its reward mail to congratulate the clan.
    if (TopClanMgr* tournament = TopClanMgr::getCurInstance())
        tournament->onMailList(city->checkTopClanMessage(), Utility::getCurTime());
    return 0;
}

// 4002: a line of the clan chat, at home and on the clan-war map.
int clanChatLine(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<CmdReceivedClanChatMsg> x(p);
    const int state = GameDataMgr::gameState;
    if (!x.ok() || (state != GameState::kOwnCity && state != GameState::kClanWarMap)) return x.code();
    CityHudView& hud = CityHudView::get();
    if (hud.hasChatPanel()) {
        if (x.r.isShare())
            hud.onGetNewShare(x.r);
        else
            hud.onGetNewChat(x.r);
        hud.showChatNewMessageMark(true);
    }
    return 0;
}

// 4003: the chat panel keeps the history until the open troop requests come to merge with it.
int clanChatHistory(ServerCommunication& s, CPacket* p) {
    reply_reading::Reply<CmdReceivedGetClanMsg> x(p);
    GameDataMgr* data = GameDataMgr::getInstance();
    engine::log("=========GET_CLAN_CHAT respond %d=========", data->myInfo.userId);
    if (!x.ok() || GameDataMgr::gameState != GameState::kOwnCity) return x.code();
    data->clanChatTime = x.r.lastTime;
    CityHudView& hud = CityHudView::get();
    if (hud.hasChatPanel()) {
        data->clanChatLoaded = true;
        hud.keepClanHistory(std::move(x.r.lines));
    }
    s.sendGetRequestTroop();
    return 0;
}

int givenWater(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<CmdReceiveHolyWater> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetReceiveHolyWater(&x.r);
    return 0;
}

// The same body as the holy water's: the donor's id and name.
int givenDice(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<CmdReceiveHolyWater> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetReceiveDiceFromDonate(&x.r);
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
        {CLAN_CHAT_LINE, clanChatLine},
        {GET_CLAN_CHAT, clanChatHistory},
        {HOLY_WATER_RECEIVED, givenWater}, // the city controller's holy water
        {DICE_FROM_DONATE, givenDice},     // a clan member's dice gift, told in the clan chat
        {GET_MAIL, mailBanner},
        {DELETE_MAIL, mailRequest},
        {NEW_MAIL, mailList<CmdReceiveNewMail>},
        {GET_MAIL_V3, mailList<CmdReceiveMailV3>},
        {RECEIVE_GIFT_IN_MAIL, mailRequest},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace mail_replies
