// An attack against the loopback game server, then its battle log and its replay: the server
// builds both from the deployments and the end report it received, so the attack log lists the
// battle with the troops used, and the replay brings back the base and every deployment as the
// client made it (code, cell, tick, level) in order. A deployment the server lost is missing
// from the replay; a log id the server does not know is refused, and so are bad requests, while
// the server goes on answering. A revenge on the defence log's attacker is a battle the server
// records as well.
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "support/CityMapStage.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using testing_support::LoopbackServer;
using testing_support::pumpFrames;
using testing_support::pumpUntil;
using testing_support::sampleScenario;

// Beside the drop record, where the comparisons look for them; this file's own.
static bool operator==(const ReplayDropStruct& a, const ReplayDropStruct& b) {
    return a.type == b.type && a.cell == b.cell && a.level == b.level && a.tick == b.tick;
}

static std::ostream& operator<<(std::ostream& out, const ReplayDropStruct& d) {
    return out << d.type << "@" << d.cell << " tick " << d.tick << " level " << d.level;
}

namespace {

// One planned deployment: the army row's code tapped at a tick.
struct Tap {
    const char* code;
    int tick;
};

class ReplayWireLoopback : public testing_support::SessionLoopback {
protected:
    // Logged in, the maps built, a battle against the sample's first base running.
    BattleMgr* inBattle(LoopbackServer& server) {
        if (!inCity(server)) return nullptr;
        s->sendFindMatch(0, 0);
        if (!pumpUntil([] { return BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning(); }))
            return nullptr;
        return BattleMgr::getInstance();
    }
    // Logged in and the maps built.
    bool inCity(LoopbackServer& server) {
        s = loggedIn(server);
        if (!s) return false;
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        if (!MapMgr::getInstance()->getCityMap()) return false;
        GameDataMgr::gameState = 1;
        return true;
    }
    // A request with the body `body` writes, as the client's own requests go.
    void sendRaw(int command, const std::function<void(CPacket&)>& body) {
        auto* packet = new CmdSendCustomMessage(static_cast<short>(command));
        body(*packet);
        packet->pack();
        s->waitToSend(packet);
    }
    // An end report with no deployment records and `count` as its deployment count.
    void sendEndReport(int count) {
        sendRaw(9003, [&](CPacket& p) {
            for (int i = 0; i < 7; ++i) p.putInt(0);
            p.putString("sum");
            p.putInt(count);
            p.putInt(0);
        });
    }
    // Each tap on its own free corner cell at its tick; the battle looped there by hand.
    void play(BattleMgr* battle, const std::vector<Tap>& taps) {
        const CityMap* city = MapMgr::getInstance()->getCityMap();
        int n = 0;
        for (const Tap& t : taps) {
            while (battle->getTick() < t.tick) battle->loop();
            battle->selectedCode = t.code;
            battle->onClickMap(testing_support::cityPoint(*city, 41.5, 41.5 - n++ * 0.25));
        }
    }
    // The deployments the server received, in sequence order, with the level `levelOf` gives.
    std::vector<ReplayDropStruct> sent(const LoopbackServer& server, int (*levelOf)(const std::string&)) {
        std::vector<ReplayDropStruct> out;
        for (const std::string& line : server.lines()) {
            if (line.rfind("DEPLOYMENT ", 0) != 0) continue;
            std::istringstream in(line);
            std::string word;
            int conn = 0, sequence = 0;
            ReplayDropStruct d;
            in >> word >> conn >> sequence >> d.type >> d.cell >> d.tick;
            d.level = levelOf(d.type);
            if (sequence >= static_cast<int>(out.size())) out.resize(static_cast<size_t>(sequence) + 1);
            out[static_cast<size_t>(sequence)] = d;
        }
        return out;
    }
    // Surrendered, the end report answered.
    bool surrender(LoopbackServer& server, BattleMgr* battle) {
        battle->endBattle(BattleMgr::END_SURRENDER);
        return server.waitForLines("BATTLE END 1 ", 1);
    }
    // The replay of a log id, as the replay manager took it.
    bool replayOf(LoopbackServer& server, int logId) {
        ReplayMgr* replays = ReplayMgr::getInstance();
        replays->drops.clear();
        replays->sendReplayBattle(logId, 0);
        if (!server.waitForLines("REPLAY 1 " + std::to_string(logId) + " ", 1)) return false;
        return pumpUntil([&] { return !replays->drops.empty(); });
    }

    ServerCommunication* s = nullptr;
};

// The sample's army: ARM_1 at level 2, ARM_2 at level 1.
int armyLevel(const std::string& code) { return code == "ARM_1" ? 2 : 1; }

TEST_F(ReplayWireLoopback, TheAttackLogListsTheBattleAndItsReplayBringsBackEveryDeploymentInOrder) {
    LoopbackServer server("game_server.py", sampleScenario());
    BattleMgr* battle = inBattle(server);
    ASSERT_NE(battle, nullptr);
    const std::vector<BattleBuilding> base = battle->getDescription().buildings;
    ASSERT_FALSE(base.empty());
    // The first goes on its own, the next two in the acknowledgement at 300, the last two in
    // the end report.
    play(battle, {{"ARM_1", 12}, {"ARM_2", 40}, {"ARM_1", 70}, {"ARM_1", 305}, {"ARM_2", 330}});
    const std::vector<TroopStruct> used = battle->getUsedTroops();
    const int stars = battle->stars;
    const int percent = battle->percentage;
    ASSERT_TRUE(surrender(server, battle));
    ASSERT_TRUE(server.waitForLines("DEPLOYMENT 1 4 ", 1));
    const std::vector<ReplayDropStruct> expected = sent(server, armyLevel);
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(expected[1].tick, 40);

    ReplayMgr* replays = ReplayMgr::getInstance();
    // The log-in asked for the logs already: these are the ones after the battle.
    replays->attackLogs.clear();
    replays->sendGetLogInfo();
    ASSERT_TRUE(pumpUntil([&] { return !replays->attackLogs.empty(); }));
    // The recorded battle is numbered above the scenario's own entries (31 and 40).
    ASSERT_EQ(replays->attackLogs.size(), 2u);
    const LogBattleData& log = replays->attackLogs.back();
    EXPECT_EQ(log.logId, 41);
    EXPECT_EQ(log.opponentId, 5151);
    EXPECT_EQ(log.opponentName, "Bob");
    EXPECT_EQ(log.troops, (std::vector<TroopStruct>{{"ARM_1", 3, 2}, {"ARM_2", 2, 1}}));
    EXPECT_EQ(log.troops, used);
    EXPECT_EQ(log.stars, stars);
    EXPECT_EQ(log.percentage, percent);
    EXPECT_GT(log.battleTime, 0);
    EXPECT_EQ(replays->attackLogs.front().logId, 40);
    EXPECT_EQ(replays->defenceLogs.size(), 1u) << "the scenario's own defence log stays";

    ASSERT_TRUE(replayOf(server, 41));
    EXPECT_EQ(replays->drops, expected);
    EXPECT_EQ(replays->recordedPercentage, percent);
    EXPECT_GE(replays->endTick, 330);
    EXPECT_EQ(BattleMgr::getInstance()->getDescription().buildings, base);
    EXPECT_EQ(BattleMgr::getInstance()->getDescription().opponentName, "Bob");
    EXPECT_EQ(server.countLines("REPLAY 1 41 drops 5"), 1);
}

TEST_F(ReplayWireLoopback, AnUnknownLogIdIsRefusedAndTheScenarioOwnEntryKeepsItsFixedReplay) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_NE(inBattle(server), nullptr);
    ReplayMgr* replays = ReplayMgr::getInstance();
    replays->drops.clear();
    // No battle ended yet: log 41, the first a battle would get, is not there.
    replays->sendReplayBattle(41, 0);
    ASSERT_TRUE(server.waitForLines("REPLAY 1 41 unknown", 1));
    pumpFrames(10);
    EXPECT_TRUE(replays->drops.empty());
    // The scenario's own defence entry 31 gets the scenario's fixed replay.
    ASSERT_TRUE(replayOf(server, 31));
    EXPECT_EQ(replays->drops.size(), 2u);
}

TEST_F(ReplayWireLoopback, ADeploymentTheServerLostIsMissingFromTheReplay) {
    LoopbackServer server("game_server.py", sampleScenario());
    BattleMgr* battle = inBattle(server);
    ASSERT_NE(battle, nullptr);
    // The first deployment arrives and is answered, but the server forgets it.
    server.control(R"({"op": "next", "command": 9002, "actions": [{"action": "forget"},)"
                   R"( {"command": 9002, "error": 0}], "tag": "lose"})");
    ASSERT_TRUE(server.waitForLines("ACK lose", 1));
    play(battle, {{"ARM_1", 12}, {"ARM_2", 40}, {"ARM_1", 320}});
    ASSERT_TRUE(surrender(server, battle));
    ASSERT_TRUE(server.waitForLines("FORGOT DEPLOYMENT 1 0", 1));
    std::vector<ReplayDropStruct> expected = sent(server, armyLevel);
    ASSERT_EQ(expected.size(), 3u);
    expected.erase(expected.begin());

    ASSERT_TRUE(replayOf(server, 41));
    EXPECT_EQ(ReplayMgr::getInstance()->drops, expected);
    // A "forget" with no battle open leaves the recorded one alone.
    server.control(R"({"op": "next", "command": 9002, "actions": [{"action": "forget"}], "tag": "stray"})");
    ASSERT_TRUE(server.waitForLines("ACK stray", 1));
    server.sync();
    const int received = server.countLines("RECV 1 9002 ");
    sendRaw(9002, [](CPacket& p) {
        p.putString("ARM_1");
        p.putInt(1);
        p.putInt(1);
        p.putInt(1);
    });
    ASSERT_TRUE(server.waitForLines("RECV 1 9002 ", received + 1));
    ASSERT_TRUE(replayOf(server, 41));
    EXPECT_EQ(ReplayMgr::getInstance()->drops, expected);
    EXPECT_EQ(server.countLines("FORGOT DEPLOYMENT"), 1);
}

// After one recorded battle (log 41), each bad request gets a refusal or an ERROR line, and the
// server then still answers the scenario's own replay.
TEST_F(ReplayWireLoopback, BadRequestsAreRefusedAndTheServerGoesOnAnswering) {
    LoopbackServer server("game_server.py", sampleScenario());
    BattleMgr* battle = inBattle(server);
    ASSERT_NE(battle, nullptr);
    play(battle, {{"ARM_1", 12}});
    ASSERT_TRUE(surrender(server, battle));
    int connection = 1;
    struct Row {
        const char* what;
        std::function<void()> send;
        // The server's line for it, on the connection.
        std::function<std::string(int)> line;
    };
    const Row rows[] = {
        {"a replay request shorter than its log id", [&] { sendRaw(9011, [](CPacket& p) { p.putShort(7); }); },
         [](int c) { return "REPLAY " + std::to_string(c) + " - unknown"; }},
        {"a negative log id", [&] { ReplayMgr::getInstance()->sendReplayBattle(-5, 0); },
         [](int c) { return "REPLAY " + std::to_string(c) + " -5 unknown"; }},
        {"a huge deployment count", [&] { sendEndReport(2147483647); },
         [](int c) { return "ERROR " + std::to_string(c) + " an end report of 2147483647 deployments"; }},
        {"a second end report records no battle",
         [&] {
             sendEndReport(0);
             ASSERT_TRUE(server.waitForLines("BATTLE END 1 ", 3));
             ReplayMgr::getInstance()->sendReplayBattle(42, 0);
         },
         [](int c) { return "REPLAY " + std::to_string(c) + " 42 unknown"; }},
        {"another log-in's battle",
         [&] {
             ServerCommunication::destroyInstance();
             ASSERT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
             s = connectTo(server);
             ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
             s->login("someone else");
             ASSERT_TRUE(server.waitForLines("RECV 2 1 ", 1));
             connection = 2;
             ReplayMgr::getInstance()->sendReplayBattle(41, 0);
         },
         [](int c) { return "REPLAY " + std::to_string(c) + " 41 unknown"; }},
    };
    for (const Row& row : rows) {
        row.send();
        EXPECT_TRUE(server.waitForLines(row.line(connection), 1)) << row.what;
        const std::string answer = "REPLAY " + std::to_string(connection) + " 31 drops";
        server.sync();
        const int answered = server.countLines(answer);
        ReplayMgr::getInstance()->sendReplayBattle(31, 0);
        EXPECT_TRUE(server.waitForLines(answer, answered + 1)) << row.what << ": no answer after it";
    }
}

// A revenge on the defence log's attacker is answered with the base and fought like a search's
// battle, and then in the attack log; an attacker who is not there gets error 33 and no battle.
TEST_F(ReplayWireLoopback, ARevengeIsAnsweredWithTheBaseAndRecordedAndAnUnknownAttackerIsRefused) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(inCity(server));
    ReplayMgr* replays = ReplayMgr::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return !replays->defenceLogs.empty(); }));
    LogBattleData stranger = replays->defenceLogs.front();
    stranger.logId = 99;
    stranger.opponentId = 777;
    replays->defenceLogs.push_back(stranger);
    replays->sendRevenge(99);
    ASSERT_TRUE(server.waitForLines("REVENGE 1 777 unknown", 1));
    pumpFrames(10);
    EXPECT_FALSE(BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning());

    replays->sendRevenge(31);
    ASSERT_TRUE(server.waitForLines("REVENGE 1 5151 battle", 1));
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning(); }));
    BattleMgr* battle = BattleMgr::getInstance();
    EXPECT_EQ(battle->getDescription().opponentName, "Bob");
    play(battle, {{"ARM_1", 12}, {"ARM_2", 40}});
    ASSERT_TRUE(surrender(server, battle));
    replays->attackLogs.clear();
    replays->sendGetLogInfo();
    ASSERT_TRUE(pumpUntil([&] { return replays->attackLogs.size() == 2; }));
    EXPECT_EQ(replays->attackLogs.back().logId, 41);
    ASSERT_TRUE(replayOf(server, 41));
    EXPECT_EQ(replays->drops.size(), 2u);
}

} // namespace
