#include "Game/Network/Battle/BattleReplies.h"

#include "Engine/Utility/PlatformUtil.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Battle/CmdReceiveSingleMap.h"
#include "Game/Network/CmdReceiveConfirm.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

int battleInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveBattleInfo> x(p);
    // A broken body reaches no one: the search's own wait runs out instead.
    bool handled = false;
    if (x.whole) handled = MatchSearch::getInstance()->onAnswer(x.code(), x.ok() ? &x.r.description : nullptr);
    engine::log("=========CMD_REQUEST_BATTLE_INFO respond=========");
    // A refusal the search has dealt with keeps its own message: the general one would restart.
    return handled ? 0 : x.code();
}

// The own reply of a request that asks for a battle (a held island, a maze battle, an Olympus
// quest, a friendly attack): only its code; the battle follows as a 9001 answer.
int requestedBattle(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) MatchSearch::getInstance()->onBattleRequestAnswer(p->getCommandId(), x.code());
    return x.code();
}

int addTroopAnswer(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveConfirm> x(p);
    if (x.whole) BattleMgr::getInstance()->onGetAddTroopMsg(x.r.getErrorCode() == 0);
    return 0;
}

int singleMap(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveSingleMap> x(p);
    if (x.ok()) {
        data()->saveMapPoint(x.r.points);
        data()->singleMapFirstValue = x.r.firstValue;
        data()->singleMapStars = x.r.starTotal;
        data()->singleMapLoaded = true;
        CityHudView::get().loadSingleMap();
    } else if (x.whole) {
        engine::log("error single map respond %d", x.code());
    }
    return 0;
}

int replayList(ServerCommunication&, CPacket* p) {
    CmdReceiveReplayBattleList r(p->getData(), p->getCapacity());
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    r.lastOnlineTime = replays && replays->lastSeenTime >= 0 ? replays->lastSeenTime : data()->myInfo.lastOnlineTime;
    if (!r.readData()) return 0;
    if (r.getErrorCode() == 0) ReplayMgr::getInstance()->onGetReplayBattleList(&r);
    return r.getErrorCode();
}

int replayInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveReplayBattleInfo> x(p);
    if (x.ok()) ReplayMgr::getInstance()->onGetReplayBattleInfo(x.r.record);
    return 0;
}

int revenge(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveBattleInfo> x(p);
    if (x.whole) ReplayMgr::getInstance()->onGetBattleRevenge(x.r.getErrorCode(), x.r.description);
    return 0;
}

// The attack on the player's city is over: with the warning up, start again to log in.
int attackOver(ServerCommunication&, CPacket*) {
    const CityMgr* c = CityMgr::getCurInstance();
    if (c && c->isBeingAttackedShown()) PlatformUtil::resetApp();
    return 0;
}

int battleUpdate(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && x.code() != 0) {
        // Refused: nothing more will come of the end report, so the player must not wait for it.
        engine::log("battle update refused with code %d", x.code());
        BattleMgr::getInstance()->onBattleUpdateFailed(x.code());
        return 0;
    }
    if (!x.ok()) return 0;
    const bool value = x.r.getBool();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    BattleMgr::getInstance()->onGetBattleUpdate(value);
    return 0;
}

} // namespace

namespace battle_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace battle_cmd;
    using reply_reading::nothingButCode;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {GET_BATTLE_INFO, battleInfo},
        {ADD_TROOP, addTroopAnswer},
        {ATTACK_OVER, attackOver},
        {GET_SINGLE_MAP_INFO, singleMap},
        {REPLAY_BATTLE_LIST, replayList},
        {REPLAY_BATTLE_INFO, replayInfo},
        {REVENGE, revenge},
        {BATTLE_UPDATE, battleUpdate},
        {ROCK_MAZE_BATTLE, requestedBattle},
        {ATTACK_OCCUPY, requestedBattle},
        {OLYMPUS_ATTACK, requestedBattle},
        {ATTACK_FRIEND, requestedBattle},
        {RES_ISLAND_ATTACK, requestedBattle},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace battle_replies
