/*
 * Sends whole, truncated and refused replies through the same delivery path and checks which of
 * them change the game's managers. A table pairs each reply with a predicate on the state its
 * handler leaves behind; one test expects that state after the whole reply, another expects it to
 * be absent after the reply is cut. Both lean on resetting the process state between table rows,
 * since the predicates look at shared singletons that an earlier row would have filled. The
 * remaining tests follow single replies further: a refused player, a visited city, the log-in
 * chain and the battle answers. The capture fixture supplies the requests, reports and log lines
 * they compare.
 */
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/ReplyFixtures.h"
#include "SessionCapture.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace {

using Payload = std::vector<char>;
using namespace reply_fixtures;

class MainRoadDispatch : public SessionCapture {
protected:
    // Hides the function of the same name brought in by the using directive; the qualified call
    // inside keeps it from calling itself.
    bool deliver(const Payload& payload) { return reply_fixtures::deliver(payload); }
};

// Both members are functions so that nothing is fixed when the table is built: the bytes are made
// on request, and `handled` looks at the managers as they are at the moment it is called.
struct DispatchCase {
    const char* name;
    std::function<Payload()> payload;
    std::function<bool()> handled; // whether the owning handler took the reply
};

// Whether the battle manager runs a battle against this opponent.
bool battleAgainst(const std::string& name, int id) {
    // Asks for the current instance, which may be null, so that a mere question does not create a
    // battle manager.
    const BattleMgr* battle = BattleMgr::getCurInstance();
    return battle && battle->isRunning() && battle->getDescription().opponentName == name &&
           battle->getDescription().opponentId == id;
}

const std::vector<DispatchCase>& cases() {
    // Built once and shared by two tests. The predicates fetch their singletons on each call and
    // keep no pointer, so the table outlives a reset of the process state. 9001 and 9011 both name
    // Bob and are told apart by the ids 5151 and 4242.
    static const std::vector<DispatchCase> c = {
        {"1001", [] { return player1001(true); }, [] { return GameDataMgr::getInstance()->shownInfo.userId != 0; }},
        {"1002", city1002Full, [] { return !GameDataMgr::getInstance()->getBuildingList().empty(); }},
        {"1003", troops1003, [] { return !GameDataMgr::getInstance()->troopList.empty(); }},
        {"9001", battle9001, [] { return battleAgainst("Bob", 5151); }},
        {"9010", replayList9010,
         [] { return ReplayMgr::getCurInstance() && !ReplayMgr::getCurInstance()->defenceLogs.empty(); }},
        {"9011", replay9011, [] { return battleAgainst("Bob", 4242); }},
    };
    return c;
}

TEST_F(MainRoadDispatch, WholeRepliesReachTheirHandlers) {
    for (const DispatchCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // Set inside the loop because the reset that ends each round comes between one case and
        // the next.
        GameDataMgr::getInstance()->shownInfo.clan.id = 31; // the full city carries the clan's name
        reports.clear();
        ASSERT_TRUE(deliver(c.payload()));
        EXPECT_TRUE(c.handled());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].second, 0);
        // Without this the next predicate could be true before its reply arrives.
        testing_support::resetProcessState();
    }
}

TEST_F(MainRoadDispatch, TruncatedRepliesAreReportedAndReachNoHandler) {
    for (const DispatchCase& c : cases()) {
        const Payload full = c.payload();
        // Bytes 1 and 2 hold the command and byte 3 the error, so the shortest cut of three bytes
        // still names its command but has lost its error. The longest lacks only the last byte.
        for (size_t n = 3; n < full.size(); ++n) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(n));
            GameDataMgr::getInstance()->shownInfo.clan.id = 31;
            reports.clear();
            log->clear();
            // Cuts that delivery itself turns down are passed over; the checks below are for those
            // it accepts.
            if (!deliver(Payload(full.begin(), full.begin() + static_cast<long>(n)))) continue;
            EXPECT_FALSE(c.handled());
            EXPECT_TRUE(log->contains("short or malformed body"));
            ASSERT_EQ(reports.size(), 1u);
            // A cut reply is reported once and with 0, like a whole one. Only the log line and the
            // missing state reveal the cut.
            EXPECT_EQ(reports[0].second, 0);
        }
        testing_support::resetProcessState();
    }
}

TEST_F(MainRoadDispatch, PlayerInfoErrorReplyIsReportedWithoutTouchingTheProfile) {
    GameDataMgr::getInstance()->myInfo.gold = 1234;
    Payload p = player1001(false);
    // Overwrites the error byte and leaves the complete body in place, so the profile stays as it
    // was because of the error and not for want of data.
    p[3] = 5;
    ASSERT_TRUE(deliver(p));
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.gold, 1234);
    EXPECT_EQ(GameDataMgr::getInstance()->shownInfo.userId, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(player_cmd::GET_PLAYER_INFO, 5));
}

TEST_F(MainRoadDispatch, CityReplyStoresSpellsAndTheShownClanAndDropsTrapsWhileVisiting) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->shownInfo.clan.id = 31;
    // Set before delivery, because the handler decides by this state whether the traps are kept.
    GameDataMgr::gameState = 2;
    // The clan id set above is 31, and the name and avatar that come with the city must end up on
    // that shown clan.
    ASSERT_TRUE(deliver(city1002Full()));
    EXPECT_EQ(data->shownInfo.clan.name, "Owls");
    EXPECT_EQ(data->shownInfo.clan.avatar, 7);
    ASSERT_EQ(data->spellList.size(), 1u);
    EXPECT_EQ(TroopStruct(data->spellList[0].type, data->spellList[0].count, data->spellList[0].level),
              TroopStruct("SPE_1", 0, 1)); // researched level 1
    for (MapObject* o : data->getBuildingList()) EXPECT_NE(o->typeName(), "TrapObject");
    EXPECT_EQ(data->getBuildingList().size(), 15u);
    EXPECT_EQ(data->getGraveStones().size(), 2u);
}

TEST_F(MainRoadDispatch, LogInAsksForThePlayerAndTheCity) {
    Payload login = wire_bytes::reply(session_cmd::LOGIN, 0, wire_bytes::Body());
    ASSERT_TRUE(deliver(login));
    // The player's request brings the city and the troops with it.
    EXPECT_EQ(requests, (std::vector<int>{player_cmd::GET_PLAYER_INFO}));
    EXPECT_EQ(GameDataMgr::gameState, 0);
    // The own player's information asks for the single-player map once.
    requests.clear();
    ASSERT_TRUE(deliver(player1001(false)));
    // Searched for, not compared as a whole list, since the player's information may ask for other
    // things as well.
    EXPECT_NE(std::find(requests.begin(), requests.end(), battle_cmd::GET_SINGLE_MAP_INFO), requests.end());
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.userId, 4242);
    ASSERT_TRUE(deliver(singleMap9009()));
    EXPECT_EQ(GameDataMgr::getInstance()->singleMapStars, 5);
}

TEST_F(MainRoadDispatch, DeploymentAnswerAndRevengeKeepTheirReplies) {
    // Refusal first, acceptance second: the flag has to go down and come up again, so neither
    // result can be a leftover of the other.
    ASSERT_TRUE(deliver(wire_bytes::reply(battle_cmd::ADD_TROOP, 3, wire_bytes::Body())));
    EXPECT_FALSE(BattleMgr::getInstance()->lastAddTroopAccepted);
    ASSERT_TRUE(deliver(wire_bytes::reply(battle_cmd::ADD_TROOP, 0, wire_bytes::Body())));
    EXPECT_TRUE(BattleMgr::getInstance()->lastAddTroopAccepted);
    Payload revenge = battle9001();
    // Turns a 9001 reply into a revenge reply by rewriting its command, high byte first. 9002, for
    // instance, is 0x232A and would be stored as 0x23, 0x2A. The body is unchanged, so both
    // commands have to share one layout.
    revenge[1] = static_cast<char>(battle_cmd::REVENGE >> 8);
    revenge[2] = static_cast<char>(battle_cmd::REVENGE & 0xFF);
    ASSERT_TRUE(deliver(revenge));
    // No clouds to close here: the revenge battle starts at once from the kept description, which
    // is then forgotten.
    EXPECT_TRUE(battleAgainst("Bob", 5151));
    EXPECT_EQ(BattleMgr::getInstance()->getDescription().buildings.size(), 2u);
    EXPECT_EQ(GameDataMgr::gameState, 1);
    EXPECT_FALSE(ReplayMgr::getInstance()->revenge.has_value());
    EXPECT_EQ(reports.back(), std::make_pair(battle_cmd::REVENGE, 0));
}

TEST_F(MainRoadDispatch, RefusedRevengeStartsNoBattle) {
    ASSERT_TRUE(deliver(wire_bytes::reply(battle_cmd::REVENGE, 4, wire_bytes::Body())));
    EXPECT_FALSE(ReplayMgr::getInstance()->revenge.has_value());
    // Either no battle manager exists or it is idle; both count as no battle.
    EXPECT_TRUE(BattleMgr::getCurInstance() == nullptr || !BattleMgr::getCurInstance()->isRunning());
    EXPECT_TRUE(log->contains("revenge refused: 4"));
    // The error 4 appears in the log, while the report carries 0.
    EXPECT_EQ(reports.back(), std::make_pair(battle_cmd::REVENGE, 0));
}

} // namespace
