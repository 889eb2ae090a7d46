#include "Game/Network/Mail/MailReplies.h"

#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Network/Mail/CmdReceiveHolyWater.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

// No body is decoded: the banner says which mail answer came, for whom.
int mailBanner(ServerCommunication&, CPacket* p) {
    const char* what = p->getCommandId() == mail_cmd::GET_MAIL ? "GET_MAIL" : "DEL_MAIL";
    engine::log("===========%s respond %d==========", what, GameDataMgr::getInstance()->myInfo.userId);
    return 0;
}

int givenWater(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<CmdReceiveHolyWater> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetReceiveHolyWater(&x.r);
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
        {HOLY_WATER_RECEIVED, givenWater}, // the city controller's holy water
        {DICE_FROM_DONATE, onlyLogged},    // the rock-maze manager
        {GET_MAIL, mailBanner},
        {DELETE_MAIL, mailBanner},
        {NEW_MAIL, onlyLogged},    // the city controller's mail list
        {GET_MAIL_V3, onlyLogged}, // the city controller's mail list
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace mail_replies
