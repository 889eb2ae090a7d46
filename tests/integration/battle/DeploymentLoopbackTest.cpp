// Deployments of a battle against the loopback game server, with its 9002 replies held back and
// pushed late, out of step, and once with nothing in flight: the first goes as 9002, the next as
// 9002 on the late reply, later ones in the acknowledgement at tick 300 and in the end report,
// and the server sees every one exactly once.
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "support/CityMapStage.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

class DeploymentLoopback : public testing_support::SessionLoopback {
protected:
    // Loops the battle on to the tick.
    void loopTo(BattleMgr* battle, int tick) {
        while (battle->getTick() < tick) battle->loop();
    }
    // A deployment of the army's first troop by a tap on a free corner cell of the city.
    void tap(BattleMgr* battle) {
        const CityMap* city = MapMgr::getInstance()->getCityMap();
        battle->onClickMap(testing_support::cityPoint(*city, 41.5, 41.5 - taps++ * 0.25));
    }
    // The answer to the 9002 now in flight is held back: the next one gets no reply.
    void holdNextReply(LoopbackServer& server, const std::string& tag) {
        server.control(R"({"op": "next", "command": 9002, "actions": [], "tag": ")" + tag + R"("})");
        ASSERT_TRUE(server.waitForLines("ACK " + tag, 1));
    }
    // A 9002 answer pushed by the server now, on its own.
    void pushReply(LoopbackServer& server) { ASSERT_TRUE(server.run("1", R"([{"command": 9002, "error": 0}])")); }
    int taps = 0;
};

TEST_F(DeploymentLoopback, EveryDeploymentReachesTheServerOnceWhateverTheTimingOfTheReplies) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);
    // The grids the taps are read on.
    MapMgr::getInstance()->getMapConfig();
    MapMgr::getInstance()->initMap();
    ASSERT_NE(MapMgr::getInstance()->getCityMap(), nullptr);
    GameDataMgr::gameState = 1;
    s->sendFindMatch(0, 0);
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning(); }));
    BattleMgr* battle = BattleMgr::getInstance();
    ASSERT_FALSE(battle->getArmy().empty());
    battle->selectedCode = battle->getArmy().front().type;

    // 0 goes at once, unanswered; 1 waits for the reply.
    holdNextReply(server, "hold0");
    loopTo(battle, 10);
    tap(battle);
    ASSERT_EQ(battle->getSequenceInFlight(), 0);
    loopTo(battle, 20);
    tap(battle);
    // The late reply to 0 sends 1, whose reply is held in turn; 2 waits.
    holdNextReply(server, "hold1");
    pushReply(server);
    ASSERT_TRUE(pumpUntil([&] { return battle->getPendingTroops().empty(); }));
    EXPECT_EQ(battle->getSequenceInFlight(), 1);
    loopTo(battle, 30);
    tap(battle);
    EXPECT_EQ(battle->getPendingTroops().size(), 1u);
    // Tick 300: the acknowledgement carries 2, not 1 in flight.
    loopTo(battle, 300);
    EXPECT_TRUE(battle->getPendingTroops().empty());
    // The reply to 1 comes after it: nothing is left to send.
    pushReply(server);
    ASSERT_TRUE(pumpUntil([&] { return battle->getSequenceInFlight() == -1; }));
    loopTo(battle, 310);
    tap(battle);
    // A reply with nothing in flight changes nothing.
    pushReply(server);
    server.sync();
    ASSERT_TRUE(pumpUntil([&] { return log->contains("no deployment in flight"); }));
    EXPECT_EQ(battle->getPendingTroops().size(), 1u);
    loopTo(battle, 320);
    tap(battle);
    battle->endBattle(BattleMgr::END_SURRENDER);
    EXPECT_EQ(battle->getDeploymentCount(), 5);

    ASSERT_TRUE(server.waitForLines("DEPLOYMENT 1 4 ", 1));
    server.sync();
    std::map<int, std::string> via;
    for (const std::string& line : server.lines()) {
        if (line.rfind("DEPLOYMENT ", 0) != 0) continue;
        std::istringstream in(line);
        std::string word, code, command;
        int conn = 0, sequence = 0, cell = 0, tick = 0;
        in >> word >> conn >> sequence >> code >> cell >> tick >> command;
        EXPECT_EQ(code, battle->selectedCode);
        EXPECT_EQ(via.count(sequence), 0u) << line;
        via[sequence] = command + "@" + std::to_string(tick);
    }
    EXPECT_EQ(via, (std::map<int, std::string>{
                       {0, "9002@10"}, {1, "9002@20"}, {2, "9012@30"}, {3, "9003@310"}, {4, "9003@320"}}));
    EXPECT_EQ(server.countLines("DUPLICATE"), 0);
    EXPECT_EQ(server.countLines("ERROR"), 0);
}

} // namespace
