#include "Game/Network/ClanWar/ClanWarReplies.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/BaseLayouts.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ChallengeClanWarMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentMember.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarInfo.h"
#include "Game/Network/ClanWar/CmdReceiveTournamentBet.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Views/ClanWarView.h"
#include "engine/base/Log.h"

#include <string>

namespace {

using reply_reading::Reply;

int clanMapReady(ServerCommunication& s, CPacket* p) {
    // The stored map requests go out whatever the error byte says; the code is still reported.
    CmdReceiveErrorCode reply(p->getData(), p->getCapacity());
    reply.readData();
    s.sendStoredClanMapRequests();
    return reply.getErrorCode();
}

// 15023, 15024: the tournament's own notices, the error's text or the success key.
int tournamentNotice(CPacket* p, const char* success, const char* banner) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    if (x.code() == 0)
        reply_reading::floatNotice(success);
    else
        reply_reading::floatNotice(("ErrorCode" + std::to_string(x.code())).c_str());
    engine::log("==============%s==============", banner);
    return 0;
}

int tournamentMembersSet(ServerCommunication&, CPacket* p) {
    return tournamentNotice(p, "REGISTER_ALERT_DONE", "SETUP_CLAN_TOURNAMENT_MEMBERS");
}

// The stake waits with its bet for this answer.
int tournamentBet(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) TopClanMgr::getInstance()->onBetAnswer(x.code());
    return tournamentNotice(p, "BET_SUCCESS", "CLAN_TOURNAMENT_BET");
}

// 15026: the payout waits for this answer; a refused one is reported.
int tournamentBonus(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) TopClanMgr::getInstance()->onCollectAnswer(x.code());
    return x.code();
}

// Error 3, the challenge limit, has its own message box, so nothing more is reported for it.
int challenge(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() != 3) return x.code();
    ServerErrorPresenter& presenter = ServerErrorMessages::presenter();
    if (presenter.messageBox)
        presenter.messageBox(localizedText("NOTIFY_TITLE"), localizedText("L_CHALLENGE_LIMIT_MESSAGE"),
                             localizedText("CLOSE"), {});
    return 0;
}

// 15002: the clan-war manager takes every reply read whole; a refused one is logged.
template <class R, void (ClanWarMgr::*Take)(const R*)> int toClanWar(ServerCommunication&, CPacket* p) {
    Reply<R> x(p);
    if (!x.whole) return 0;
    if (x.code() != 0) {
        engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
        return 0;
    }
    (ClanWarMgr::getInstance()->*Take)(&x.r);
    return 0;
}

// 15004: a war-castle donation, read so a bad body is caught; it counts on the war map only, where
// a refused one only ends the donor's wait.
int warDonation(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveDonatedTroopMsg> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    if (GameDataMgr::gameState != GameState::kClanWarMap) return 0;
    engine::log("=========COMBAT_DONATE_TROOP respond=========");
    if (x.code() != 0)
        ClanWarView::get().stopDonationWait();
    else if (x.whole)
        ClanWarMgr::getInstance()->onGetDonateTroopMsg(&x.r);
    return 0;
}

// The layout was taken: the war's copy of the own city is asked for again.
int clanMapSaved(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) ClanWarMgr::getInstance()->requestDataSorting();
    // The war base's layout use that this answers.
    if (x.whole) BaseLayouts::getInstance()->onResortMap(x.code());
    return x.code();
}

// 15009, 15010, 15015, 15039: a whole reply with error byte 0 hands its body to the manager; 15005,
// 15018 and 15019 only on the war map.
template <void (ClanWarMgr::*Take)(MessageBuffer&), bool warMapOnly = false>
int bodyToClanWar(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
        return 0;
    }
    if (warMapOnly && GameDataMgr::gameState != GameState::kClanWarMap) return 0;
    (ClanWarMgr::getInstance()->*Take)(x.r);
    return 0;
}

// The challenge replies and broadcasts (15029, 15030, 15032 to 15038): a whole body with error
// byte 0 goes to the challenge manager; a refusal's code is reported. 15031 and 15036 carry
// nothing: a refusal changes nothing.
template <void (ChallengeClanWarMgr::*Take)(MessageBuffer&)> int bodyToChallenge(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return reply_reading::nothingButCode(s, p);
    (ChallengeClanWarMgr::getInstance()->*Take)(x.r);
    return 0;
}

// 15003: the clouds open even for a refused city, so the manager takes every reply read whole.
int warCity(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClanWarCityInfo> x(p);
    if (!x.whole) return 0;
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    ClanWarMgr::getInstance()->onGetClanWarCityInfo(&x.r);
    return 0;
}

// The reader stores the tournament into its manager, which then takes it.
int tournamentInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClanTournamentInfo> x(p);
    if (x.ok()) TopClanMgr::getInstance()->onGetEventTopClan(Utility::getCurTime());
    return x.code();
}

// A refused or unreadable roster still reaches the manager, with no one selected.
int tournamentMembers(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClanTournamentMember> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    TopClanMgr::getInstance()->onGetTournamentMemberList(x.ok() ? x.r.userIds : std::vector<int>{}, x.r.flag, x.ok());
    return 0;
}

int tournamentBets(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveTournamentBet> x(p);
    if (x.ok())
        TopClanMgr::getInstance()->onGetTournamentBet(x.r.bets);
    else if (x.code() != 0)
        engine::log("reply %d failed with %d (not reported)", p->getCommandId(), x.code());
    return 0;
}

// 15001: the error code chooses the manager's message, so none is reported here.
int warRegistered(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) return 0;
    ClanWarMgr::getInstance()->onReceiveRegisterClanWar(x.code());
    return 0;
}

} // namespace

namespace clan_war_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace clan_war_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {MAP_READY, clanMapReady},
        {REGISTER_WAR, warRegistered},
        {WAR_INFO, toClanWar<CmdReceiveClanWarInfo, &ClanWarMgr::onGetClanWarInfo>},
        {WAR_CITY_INFO, warCity},
        {DONATE_TROOP, warDonation}, // the clan-war manager and its donation window
        {REMOVE_TROOP, bodyToClanWar<&ClanWarMgr::onReceiveRemoveTroop, true>},
        {EDIT_MAP, clanMapSaved}, // and the layout list
        {USER_ATTACKING, bodyToClanWar<&ClanWarMgr::onReceiveUserAttacking>},
        {USER_ATTACKED, bodyToClanWar<&ClanWarMgr::onReceiveUserAttacked>},
        {CLAN_RANK, bodyToClanWar<&ClanWarMgr::onReceiveClanRank>},
        {REQUEST_TROOP, bodyToClanWar<&ClanWarMgr::onReceiveRequestTroop, true>},
        {TROOP_INFO, bodyToClanWar<&ClanWarMgr::onReceiveTroopInfo, true>},
        {TOURNAMENT_INFO, tournamentInfo},       // and the tournament manager's display
        {TOURNAMENT_MEMBERS, tournamentMembers}, // the clan tournament manager
        {SETUP_TOURNAMENT_MEMBERS, tournamentMembersSet},
        {TOURNAMENT_BET, tournamentBet},
        {TOURNAMENT_BETS, tournamentBets}, // the clan tournament manager
        {CHALLENGE, challenge},            // the challenge manager
        {CHALLENGE_LIST, bodyToChallenge<&ChallengeClanWarMgr::onReceiveClanBattleChallenge>},
        {CHALLENGE_DETAIL, bodyToChallenge<&ChallengeClanWarMgr::onGetChallengeRequestDetail>},
        {CHALLENGE_RESPONSE, nothingButCode},
        {CHALLENGE_BROADCAST, bodyToChallenge<&ChallengeClanWarMgr::onGetChallengeBroadcast>},
        {CHALLENGE_BROADCAST_2, bodyToChallenge<&ChallengeClanWarMgr::onGetChallengeBroadcast2>},
        {RESPONSE_BROADCAST, bodyToChallenge<&ChallengeClanWarMgr::onReceiveResponeChallengeBroadcast>},
        {RESPONSE_BROADCAST_2, bodyToChallenge<&ChallengeClanWarMgr::onReceiveResponeChallengeBroadcast2>},
        {CANCEL_CHALLENGE, nothingButCode},
        {CANCEL_BROADCAST, bodyToChallenge<&ChallengeClanWarMgr::onReceiveCancelChallengeBroadcast>},
        {CANCEL_BROADCAST_2, bodyToChallenge<&ChallengeClanWarMgr::onReceiveCancelChallengeBroadcast2>},
        {CLAN_HISTORY, bodyToClanWar<&ClanWarMgr::onReceiveClanHistory>},
        {TOURNAMENT_BONUS_BET, tournamentBonus},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace clan_war_replies
