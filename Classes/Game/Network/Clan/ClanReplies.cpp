#include "Game/Network/Clan/ClanReplies.h"

#include "Game/City/CityMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"
#include "Game/Network/ServerCommunication.h"

namespace {

using reply_reading::Reply;

// A success body of one int, the player's clan id from now on.
void takeClanId(Reply<CmdReceiveErrorCode>& x) {
    const int clanId = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return;
    }
    GameDataMgr::getInstance()->setClanId(clanId);
}

// The clan was created: another create may be asked; the player is its member.
int createClan(ServerCommunication& s, CPacket* p) {
    s.setClanRequestPending(false);
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) takeClanId(x);
    return x.code();
}

int clanIdChanged(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) takeClanId(x);
    return x.code();
}

// Error 29: the clan's upgrade had already ended.
int quickFinishUpgrade(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() == 29) reply_reading::floatNotice("L_CLAN_UPGRADE_FINISED");
    return 0;
}

// The clan detail goes to the tabbed window, on the maps where its pages can be up.
int clanDetail(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClanDetail> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
    if (!x.ok()) return 0;
    const int state = GameDataMgr::gameState;
    if (state != 0 && state != 9 && state != 11) return 0;
    if (ClanGUI* window = ClanGUI::getInstance()) window->onGetClanDetail(&x.r);
    return 0;
}

// 3025: the clan chose its god (a string after the header): it takes the third altar. A
// failure is only logged: nothing changed here.
int chooseGod(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
        return 0;
    }
    const std::string god = x.r.getString();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    CityMgr::getInstance()->onReceiveUnlockHoly(god);
    return 0;
}

// 3036: uranium bought by a user (int user id, string, int price).
int clanUranium(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
        return 0;
    }
    const int userId = x.r.getInt();
    const std::string text = x.r.getString();
    const int price = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    CityMgr::getInstance()->onGetBuyUranium(userId, text, price);
    return 0;
}

} // namespace

namespace clan_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace clan_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {CREATE_CLAN, createClan},    // the clan detail request follows once the clan screens exist
        {GET_CLAN, nothingButCode},   // the join and search pages
        {JOIN_CLAN, nothingButCode},  // the clan castle, the chat panel, the tournament mark
        {LEAVE_CLAN, nothingButCode}, // the own clan page
        {KICK_MEMBER, nothingButCode},
        {GET_REQUEST_TROOP, nothingButCode},        // the chat panel
        {REQUEST_TROOP_MSG, nothingButCode},        // the chat panel
        {DONATED_TROOP_MSG, nothingButCode},        // the chat panel
        {SEARCH_CLAN, onlyLogged},                  // read and dropped
        {MEMBER_JOINED, onlyLogged},                // the clan detail request
        {MEMBER_LEFT, nothingButCode},              // the clan member list
        {MEMBER_REMOVED, onlyLogged},               // the clan member list and the kicked-out message
        {MEMBER_CHANGED, onlyLogged},               // the clan detail request
        {UPDATE_UPGRADE, onlyLogged},               // the clan detail request
        {QUICK_FINISH_UPGRADE, quickFinishUpgrade}, // the premium cost of the clan upgrade
        {CHOOSE_GOD, chooseGod},                    // the city controller's unlocked god
        {ONLINE_MEMBERS, onlyLogged},               // the clan-online manager
        {MEMBER_ONLINE, onlyLogged},                // the clan-online manager
        {MEMBER_OFFLINE, onlyLogged},               // the clan-online manager
        {JOIN_REQUESTS, onlyLogged},                // the clan member page
        {ANSWER_JOIN_REQUEST, nothingButCode},
        {CLAN_ID_CHANGED, clanIdChanged},     // the clan detail request follows once the clan screens exist
        {CHANGE_HOLY, nothingButCode},        // the clan's god
        {UPGRADE_CLAN_SKILL, nothingButCode}, // the clan skills and their window
        {CLAN_URANIUM, clanUranium},          // the city controller's uranium purchase
        {GET_CLAN_DETAIL, clanDetail},        // the player's own clan record and lists are not applied yet
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace clan_replies
