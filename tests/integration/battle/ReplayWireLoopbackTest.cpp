// An attack against the loopback game server, then its battle log and its replay: the server
// builds both from the deployments and the end report it received, so the attack log lists the
// battle with the troops used, and the replay brings back the base and every deployment as the
// client made it (code, cell, tick, level) in order. A deployment the server lost is missing
// from the replay; a log id the server does not know is refused.
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/CityMapStage.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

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
        s = loggedIn(server);
        if (!s) return nullptr;
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        if (!MapMgr::getInstance()->getCityMap()) return nullptr;
        GameDataMgr::gameState = 1;
        s->sendFindMatch(0, 0);
        if (!pumpUntil([] { return BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning(); }))
            return nullptr;
        return BattleMgr::getInstance();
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
    // The recorded battle is log 1, before the scenario's own attack entry.
    ASSERT_EQ(replays->attackLogs.size(), 2u);
    const LogBattleData& log = replays->attackLogs.front();
    EXPECT_EQ(log.logId, 1);
    EXPECT_EQ(log.opponentId, 5151);
    EXPECT_EQ(log.opponentName, "Bob");
    EXPECT_EQ(log.troops, (std::vector<TroopStruct>{{"ARM_1", 3, 2}, {"ARM_2", 2, 1}}));
    EXPECT_EQ(log.troops, used);
    EXPECT_EQ(log.stars, stars);
    EXPECT_EQ(log.percentage, percent);
    EXPECT_GT(log.battleTime, 0);
    EXPECT_EQ(replays->attackLogs.back().logId, 40);
    EXPECT_EQ(replays->defenceLogs.size(), 1u) << "the scenario's own defence log stays";

    ASSERT_TRUE(replayOf(server, 1));
    EXPECT_EQ(replays->drops, expected);
    EXPECT_EQ(replays->recordedPercentage, percent);
    EXPECT_GE(replays->endTick, 330);
    EXPECT_EQ(BattleMgr::getInstance()->getDescription().buildings, base);
    EXPECT_EQ(BattleMgr::getInstance()->getDescription().opponentName, "Bob");
    EXPECT_EQ(server.countLines("REPLAY 1 1 drops 5"), 1);
}

TEST_F(ReplayWireLoopback, AnUnknownLogIdIsRefusedAndTheScenarioOwnEntryKeepsItsFixedReplay) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_NE(inBattle(server), nullptr);
    ReplayMgr* replays = ReplayMgr::getInstance();
    replays->drops.clear();
    // No battle ended yet: log 1 is not there.
    replays->sendReplayBattle(1, 0);
    ASSERT_TRUE(server.waitForLines("REPLAY 1 1 unknown", 1));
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

    ASSERT_TRUE(replayOf(server, 1));
    EXPECT_EQ(ReplayMgr::getInstance()->drops, expected);
}

} // namespace
