// A collection against the loopback game server on the sample city: the client books what fits
// at once, the server works the total out by its own reading of the same rules, and its answer
// sets the player's money; a refusal has the player and the city asked for again.
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/Network/ServerCommunication.h"
#include "support/CityData.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

// The sample city's gold mine (level 2: 400 an hour up to 1000, long full) and the player's
// gold: 3500 of the town hall's 1000 and a level-2 storage's 3000.
constexpr int kMineId = 7;
constexpr long long kGold = 3500;
constexpr long long kGoldCapacity = 4000;
constexpr long long kServerTime = 1700000100;
constexpr long long kClockSlack = 600;

using testing_support::sampleScenario;

class CollectLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        testing_support::useConfig({}); // the resource pack's records, as the game loads them
        GameDataMgr::getInstance();     // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static ResourcesObject* mine() { return dynamic_cast<ResourcesObject*>(data()->getBuilding(kMineId)); }

    // The sample player and city from the server, the mine's production counted once.
    ServerCommunication* cityShown(LoopbackServer& server) {
        ServerCommunication* s = askForCity(server, [] { return !data()->troopList.empty() && mine() != nullptr; });
        if (s) mine()->loop();
        return s;
    }
};

TEST_F(CollectLoopback, TheServersTotalIsTheOneBookedHere) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = cityShown(server);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(data()->getMoney("gold"), kGold);
    ASSERT_EQ(data()->getMaxCapacity("gold"), kGoldCapacity);
    ASSERT_EQ(mine()->getStoredAmount(), 1000);

    mine()->collect(nullptr, 0);
    EXPECT_EQ(data()->getMoney("gold"), kGoldCapacity) << "500 of the 1000 fit";
    ASSERT_TRUE(server.waitForLines("RECV 1 2004 ", 1));
    // Whatever the client holds meanwhile, the answer sets the server's total.
    data()->setMoney("gold", 0);
    ASSERT_TRUE(pumpUntil([] { return data()->getMoney("gold") != 0; }));
    EXPECT_EQ(data()->getMoney("gold"), kGoldCapacity);
    EXPECT_GE(mine()->startTime, kServerTime);
    EXPECT_LT(mine()->startTime, kServerTime + kClockSlack);
    EXPECT_EQ(server.countLines("ERROR"), 0);
    EXPECT_FALSE(log->contains("short or malformed body"));
}

TEST_F(CollectLoopback, ARefusedCollectionHasTheCityAskedForAgain) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = cityShown(server);
    ASSERT_NE(s, nullptr);
    server.control(R"({"op": "next", "command": 2004, "actions": [{"action": "collect", "error": 3}], "tag": "r"})");
    ASSERT_TRUE(server.waitForLines("ACK r", 1));
    ResourcesObject* before = mine();

    before->collect(nullptr, 0);
    ASSERT_EQ(data()->getMoney("gold"), kGoldCapacity);
    ASSERT_TRUE(pumpUntil([&server] {
        server.sync();
        return server.countLines("RECV 1 1001 ") == 2 && server.countLines("RECV 1 1002 ") == 1;
    }));
    EXPECT_TRUE(pumpUntil([] { return data()->getMoney("gold") == kGold; })) << data()->getMoney("gold");
    EXPECT_TRUE(pumpUntil([before] { return mine() && mine() != before; })) << "the city is rebuilt";
    EXPECT_TRUE(log->contains("error collect res respond 3"));
    EXPECT_TRUE(log->contains("object request 2004 refused with 3"));
}

} // namespace
