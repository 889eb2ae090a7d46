// The loopback game server's answers to the requests about one map object, as the client reads
// them after the sample city has loaded: each names the object the request was about (a placed
// object the next free id after the city's) and gives the server's clock as its job start time;
// a "next" control line refuses one with a code instead.
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/ServerCommunication.h"
#include "support/CityData.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

// The sample player's server time: the server's clock starts there.
constexpr long long kServerTime = 1700000100;
// Far more than a test runs: a time past it is not the server's clock.
constexpr long long kClockSlack = 600;

using testing_support::sampleScenario;

class ObjectAnswersLoopback : public testing_support::SessionLoopback {
protected:
    // Asks the sample scenario for the player (its answer brings the city) and waits for the
    // city; without a log-in nothing else asks for the city meanwhile.
    ServerCommunication* cityShown(LoopbackServer& server) {
        GameDataMgr* data = GameDataMgr::getInstance();
        return askForCity(server, [&] { return !data->troopList.empty() && data->getBuilding(1) != nullptr; });
    }
};

TEST_F(ObjectAnswersLoopback, EachAcceptedRequestGivesItsObjectTheServersClock) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = cityShown(server);
    ASSERT_NE(s, nullptr);
    GameDataMgr* data = GameDataMgr::getInstance();
    // The shop's new object takes the highest id plus one; the server answers the place with it.
    testing_support::addObject<MapObject>(34, "DEF_1", 255);

    const struct {
        const char* request;
        int objectId;
        std::function<void()> send;
    } cases[] = {
        {"upgrade 2003", 1, [&] { s->sendUpgradeBuilding(1, "TOW_1", 27); }},
        {"finish 2005", 4, [&] { s->sendFinish(4, "AMC_1"); }},
        {"finish now 2006", 6, [&] { s->sendQuickFinish(6, "LAB_1"); }},
        {"place 2001", 34, [&] { s->sendPlaceBuilding("DEF_1", 3, 3, 27); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        MapObject* o = data->getBuilding(c.objectId);
        ASSERT_NE(o, nullptr);
        o->startTime = 1; // no time the server gives
        c.send();
        ASSERT_TRUE(pumpUntil([&] { return o->startTime != 1; }));
        EXPECT_GE(o->startTime, kServerTime);
        EXPECT_LT(o->startTime, kServerTime + kClockSlack);
    }
    EXPECT_EQ(server.countLines("ERROR"), 0);
    EXPECT_FALSE(log->contains("short or malformed body"));
}

TEST_F(ObjectAnswersLoopback, TheNextControlLineRefusesOneRequestWithItsCode) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = cityShown(server);
    ASSERT_NE(s, nullptr);
    GameDataMgr* data = GameDataMgr::getInstance();
    ASSERT_NE(data->getBuilding(1), nullptr);
    server.control(R"({"op": "next", "command": 2003, "actions": [{"action": "job", "error": 7}], "tag": "refuse"})");
    ASSERT_TRUE(server.waitForLines("ACK refuse", 1));
    data->getBuilding(1)->startTime = 1;
    s->sendUpgradeBuilding(1, "TOW_1", 27);
    ASSERT_TRUE(pumpUntil([&] { return log->contains("upgrade fail........... 7"); }));

    // Only the next one: the one after it is accepted again. (What the refusal asked for the
    // client, on the same connection, is answered before it.)
    s->sendUpgradeBuilding(1, "TOW_1", 27);
    ASSERT_TRUE(pumpUntil([&] {
        MapObject* hall = data->getBuilding(1);
        return hall && hall->startTime >= kServerTime;
    }));
    EXPECT_LT(data->getBuilding(1)->startTime, kServerTime + kClockSlack);
}

} // namespace
