#include "Game/Network/Clan/ClanReplies.h"

#include "Game/City/CityMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ChallengeClanWarMgr.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ClanWindowView.h"
#include "Game/Views/DialogsView.h"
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

// The clan was created: another create may be asked; the player is its member and asks for it.
// A refusal gives back what the creation cost.
int createClan(ServerCommunication& s, CPacket* p) {
    s.setClanRequestPending(false);
    Reply<CmdReceiveCreateClan> x(p);
    if (!x.ok()) {
        // A short answer counts as a refusal: nothing is kept that the server may not have.
        ClanMgr::getInstance()->onCreateReply(x.whole ? x.code() : -1, 0);
        return x.code();
    }
    ClanMgr::getInstance()->onCreateReply(0, x.r.clanId);
    GameDataMgr::getInstance()->setClanId(x.r.clanId);
    s.sendGetClanDetail(x.r.clanId);
    return 0;
}

// 3022: a refused upgrade puts the server's clan back.
int startUpgrade(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) ClanMgr::getInstance()->onStartUpgradeReply(x.code());
    return 0;
}

bool inClanMaps(bool withWarMap = true) {
    const int state = GameDataMgr::gameState;
    return state == GameState::kOwnCity || state == GameState::kWorldMap ||
           (withWarMap && state == GameState::kClanWarMap);
}

bool atHome() { return GameDataMgr::gameState == GameState::kOwnCity; }

// 3004: the list goes to the clan window, for the join or search page up.
int clanList(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClan> x(p);
    if (!x.ok()) return x.code();
    ClanWindowView::get().setListClan(x.r.clans);
    return 0;
}

// 3017: the clans found by name go to the search page up.
int clanSearch(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClan> x(p);
    if (x.ok()) ClanWindowView::get().setListClan(x.r.clans);
    return 0;
}

// 3018 and 3021: the member list changed; the clan is asked for again.
int memberChanged(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceivedUserID> x(p);
    const bool joined = p->getCommandId() == clan_cmd::MEMBER_JOINED;
    if (x.ok() && inClanMaps(joined)) s.sendGetClanDetail(GameDataMgr::getInstance()->myInfo.clan.id);
    return 0;
}

int memberLeft(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivedUserID> x(p);
    if (x.ok() && inClanMaps()) GameDataMgr::getInstance()->removeClanMember(x.r.userId);
    return x.code();
}

// 3027: who of the clan is online.
int onlineMembers(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveOnlineMembers> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    if (x.ok()) ClanOnlineMgr::getInstance()->initData(x.r);
    return 0;
}

// 3030: the join requests go to the clan window, for the member pages up.
int joinRequests(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveJoinRequests> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    if (!x.ok()) return 0;
    ClanWindowView::get().setReqData(x.r);
    return 0;
}

// 3028, 3029: a member came online or went offline (at home only).
template <void (ClanOnlineMgr::*Mark)(int)> int onlineNotice(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivedUserID> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    if (x.ok() && atHome()) (ClanOnlineMgr::getInstance()->*Mark)(x.r.userId);
    return 0;
}

// 3020: a member was removed; when it is the player, the clan is gone from the city.
int memberRemoved(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivedUserID> x(p);
    if (!x.ok() || !atHome()) return 0;
    GameDataMgr* data = GameDataMgr::getInstance();
    data->removeClanMember(x.r.userId);
    if (x.r.userId != data->myInfo.userId) return 0;
    ClanWindowView::get().removeWindow();
    data->leaveClan();
    DialogsView::get().startDialog(nullptr, "TITLE_KICKED_FROM_CLAN", "NOTIFY_KICKED_FROM_CLAN", false);
    DialogsView::get().setCloseLabel("CLOSE");
    CityHudView::get().removeAllDataChat();
    CityMgr* city = CityMgr::getInstance();
    if (auto* castle = dynamic_cast<ClanCastleObject*>(data->getBuilding("CLC_1"))) {
        castle->updateClan();
        MapMgr* maps = MapMgr::getCurInstance();
        CityMap* map = maps ? maps->getCityMap() : nullptr;
        if (map && map->getSelectedBuilding() == castle) castle->showInfo(true);
    }
    city->destroyKing("KQB_3");
    return 0;
}

// 3013: the open requests join the kept chat history on the chat panel.
int requestList(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivedGetRequestTroop> x(p);
    engine::log("=========GET_TROOP_REQUEST respond %d=========", GameDataMgr::getInstance()->myInfo.userId);
    if (!x.whole) return 0;
    CityHudView::get().onGetRequestTroop(x.r.requests);
    return x.code();
}

int newRequest(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveRequestTroopMsg> x(p);
    if (!x.ok() || !atHome()) return x.code();
    CityHudView& hud = CityHudView::get();
    hud.onGetNewRequest(x.r);
    hud.showChatNewMessageMark(true);
    return 0;
}

int donation(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveDonatedTroopMsg> x(p);
    if (!x.ok() || !atHome()) return x.code();
    CityHudView::get().onGetDonateTroopMsg(x.r);
    return 0;
}

// The localised format with the localised name in place of its first "%s" (the format is ours,
// the name the server's: it is never used as a format).
std::string withName(const std::string& key, const std::string& name) {
    std::string text = localizedText(key);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, localizedText(name));
    return text;
}

// 3034: the clan's god changed; the leader tells the clan and opens the clan window.
int changeHoly(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveChangeHoly> x(p);
    if (!x.ok() || !inClanMaps()) return x.code();
    GameDataMgr* data = GameDataMgr::getInstance();
    data->myInfo.clan.godName = x.r.godName;
    CityMgr* city = CityMgr::getInstance();
    // The god's altar takes the new god at the health its configuration gives.
    if (KQBarrack* altar = data->getKingOject("KQB_3")) {
        altar->loadConfigData();
        altar->hitPointsAtMark = static_cast<float>(altar->maxHitPoints);
        altar->markTime = Utility::getCurTime();
        city->createKingQueenOnCity("KQB_3", x.r.godName);
    }
    DialogsView::get().popUpNotify(withName("CHANGE_HOLY_NOTIFY", x.r.godName), engine::Color3B(255, 255, 255));
    const bool leader = data->myInfo.clanTitle == 1;
    if (leader) s.sendClanChat(withName("CHANGE_HOLY_MESSAGE", x.r.godName));
    s.sendCustomMessage(mail_cmd::GET_MAIL_V3);
    if (!leader) {
        s.sendGetClanDetail(data->myInfo.clan.id);
    } else {
        ClanWindowView::get().startDialog();
    }
    return 0;
}

int clanIdChanged(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) takeClanId(x);
    return x.code();
}

// 3005: the join was accepted: the castle shows the clan, the chat its clan lines, and the town
// hall the tournament mark of a ranked clan (the bracket is asked for when none is stored).
int joinClan(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) ClanMgr::getInstance()->onJoinReply(x.code());
    if (!x.ok()) return x.code();
    GameDataMgr* data = GameDataMgr::getInstance();
    if (auto* castle = dynamic_cast<ClanCastleObject*>(data->getBuilding("CLC_1"))) {
        castle->updateClan();
        castle->showInfo(true);
    }
    CityHudView::get().setChatMode(2);
    TopClanMgr* tournament = TopClanMgr::getInstance();
    const long long now = Utility::getCurTime();
    if (!tournament->checkSaveCache(now)) {
        tournament->getClanTournamentInfo();
    } else if (tournament->getRankOfClan(data->myInfo.clan.id, now) != -1) {
        if (TownHallObject* townHall = data->getTownHall()) townHall->addEffectTopClan();
    }
    return 0;
}

// 3006: the player left; the own clan pages show no clan.
int leaveClan(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return x.code();
    ClanWindowView::get().finishLeave();
    return x.code();
}

// 3023: the upgrade's time is up, whatever the server says: the clan is asked for again.
int upgradeTimeUp(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (inClanMaps()) s.sendGetClanDetail(GameDataMgr::getInstance()->myInfo.clan.id);
    return 0;
}

// 3035: a clan skill went up a level, and with it its buff.
// A refusal gives the uranium back.
int upgradeClanSkill(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        ClanMgr::getInstance()->onSkillReply(x.whole ? x.code() : -1, 0);
        return x.code();
    }
    const int skill = x.r.getByte();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        ClanMgr::getInstance()->onSkillReply(-1, 0);
        return 0;
    }
    ClanMgr::getInstance()->onSkillReply(0, skill);
    reply_reading::floatNotice("UPGRADE_SUCCESS");
    ClanWindowView::get().runSkillEffect(skill - 1);
    engine::log("==============RECEIVE_BUY_THEME==============");
    return 0;
}

// The level rises only now; error 29: the clan's upgrade had already ended.
int quickFinishUpgrade(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() == 29) reply_reading::floatNotice("L_CLAN_UPGRADE_FINISED");
    if (x.whole) ClanMgr::getInstance()->onQuickFinishReply(x.code());
    return 0;
}

// The own clan's detail becomes the player's clan, members and standings; any clan detail goes
// to the tabbed window, on the maps where its pages can be up. On a visit it may describe the
// shown player's clan.
int clanDetail(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveClanDetail> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
    if (!x.ok()) return 0;
    GameDataMgr* data = GameDataMgr::getInstance();
    const ClanInfoStruct& clan = x.r.info;
    const int state = GameDataMgr::gameState;
    if (state == GameState::kVisit || state == GameState::kScouting) {
        if (clan.id == data->shownInfo.clan.id) data->shownInfo.clan = clan;
        return 0;
    }
    if (!inClanMaps()) return 0;
    if (clan.id == data->myInfo.clan.id) {
        data->clanDetailFlag = x.r.flag;
        data->myInfo.clan = clan;
        data->shownInfo.clan = clan;
        CityMgr* city = CityMgr::getInstance();
        city->createHolyOnCity();
        if (!data->clanChatLoaded) s.sendGetClanMsg();
        data->setClanMemBer(x.r.members, x.r.uraniumRanks, x.r.lastWeekUraniumRanks);
        if (const UserInfoStruct* me = GameDataMgr::getClanMember(data->myInfo.userId, &x.r.members))
            data->myInfo.clanTitle = me->clanTitle;
        else
            data->setClanId(0);
        if (state == GameState::kOwnCity) {
            if (auto* castle = dynamic_cast<ClanCastleObject*>(data->getBuilding("CLC_1"))) castle->updateClan();
            CityHudView& hud = CityHudView::get();
            hud.setChatClan(clan.name, clan.avatar);
            hud.hideChatJoinClan();
            if (!clan.godName.empty()) city->createKingQueenOnCity("KQB_3", clan.godName);
            if (data->isReceiveTopUraniumDevote()) city->showNewMessage();
            ChallengeClanWarMgr::getInstance()->onOwnClanDetail();
        }
    } else {
        engine::log("getClanDetail %d", clan.id);
        if (data->myInfo.clan.id == 0) data->clanDetailFlag = x.r.flag;
    }
    ClanWindowView::get().onGetClanDetail(&x.r);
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
        {CREATE_CLAN, createClan},
        {GET_CLAN, clanList},
        {JOIN_CLAN, joinClan},
        {LEAVE_CLAN, leaveClan},
        {KICK_MEMBER, nothingButCode},
        {GET_REQUEST_TROOP, requestList},
        {REQUEST_TROOP_MSG, newRequest},
        {DONATED_TROOP_MSG, donation},
        {SEARCH_CLAN, clanSearch},
        {MEMBER_JOINED, memberChanged},
        {MEMBER_LEFT, memberLeft},
        {MEMBER_REMOVED, memberRemoved},
        {MEMBER_CHANGED, memberChanged},
        {UPDATE_UPGRADE, upgradeTimeUp},
        {START_UPGRADE, startUpgrade},
        {QUICK_FINISH_UPGRADE, quickFinishUpgrade}, // the premium cost of the clan upgrade
        {CHOOSE_GOD, chooseGod},                    // the city controller's unlocked god
        {ONLINE_MEMBERS, onlineMembers},
        {MEMBER_ONLINE, onlineNotice<&ClanOnlineMgr::addOnlineMem>},
        {MEMBER_OFFLINE, onlineNotice<&ClanOnlineMgr::removeOnlineMem>},
        {JOIN_REQUESTS, joinRequests},
        {ANSWER_JOIN_REQUEST, nothingButCode},
        {CLAN_ID_CHANGED, clanIdChanged}, // the clan detail request follows once the clan screens exist
        {CHANGE_HOLY, changeHoly},
        {UPGRADE_CLAN_SKILL, upgradeClanSkill}, // the skill window's effect on the row
        {CLAN_URANIUM, clanUranium},            // the city controller's uranium purchase
        {GET_CLAN_DETAIL, clanDetail},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace clan_replies
