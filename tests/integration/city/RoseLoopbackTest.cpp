// The rose against the loopback game server: the city brings a growing rose, which grows on the
// clock and is harvested; the server's answer takes it away, and a refused harvest brings the
// city back (1001 and 1002 asked again) with the rose as the server keeps it.
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/Rose.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

constexpr int kRoseId = 33;
constexpr long long kServerTime = 1700000100;

// A gold rose planted 100 s before the server's time (the pack's ROS_1 grows in 60 s and yields
// 3 gold); the harvest is answered with a chest.
const std::string kScenario = R"({
  "replies": {
    "1001": [{"command": 1001, "message": "player_info", "data": {
      "user_id": 4242, "name": "Ada", "exp": 10, "level": 2, "gold": 700, "elixir": 100,
      "dark_elixir": 0, "coin": 500, "server_time": 1700000100, "tutorial_step": 99}}],
    "1002": [{"command": 1002, "message": "city", "data": {
      "town_hall": {"id": 1, "type": "TOW_1", "level": 3, "x": 20, "y": 20},
      "roses": [{"id": 33, "type": "ROS_1", "value": 1, "x": 30, "y": 30, "start": 1700000000}]}}],
    "2016": [{"command": 2016, "error": 0, "body": [["int", 33], ["int", 3], ["bool", true]]}]
  }
})";

class RoseLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        JsonMgr::getInstance()->init(); // the pack's roses
        stageOwnCity();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static Rose* rose() { return dynamic_cast<Rose*>(data()->getBuilding(kRoseId)); }

    // The city loaded and its rose grown on the server's time.
    Rose* grownRose(LoopbackServer& server) {
        loadCityFrom(server, [] { return rose() != nullptr && data()->getMoney("gold") == 700; });
        Rose* r = rose();
        if (!r) return nullptr;
        EXPECT_EQ(r->getStage(), Rose::kStagePlanted);
        Utility::setCurTime(static_cast<long>(kServerTime));
        r->loop();
        EXPECT_EQ(r->getStage(), Rose::kStageGrown);
        return r;
    }
};

TEST_F(RoseLoopback, AGrownRoseIsHarvestedAndTheAnswerTakesItAway) {
    LoopbackServer server("game_server.py", kScenario);
    ASSERT_TRUE(server.started());
    Rose* r = grownRose(server);
    ASSERT_NE(r, nullptr);
    r->setSelected(true);
    EXPECT_EQ(data()->getMoney("gold"), 703);
    ASSERT_TRUE(server.waitForLines("RECV 1 2016 00000021", 1));
    EXPECT_TRUE(pumpUntil([] { return data()->getBuilding(kRoseId) == nullptr; }));
    EXPECT_EQ(data()->getMoney("gold"), 703);
}

TEST_F(RoseLoopback, ARefusedHarvestBringsTheCityBack) {
    LoopbackServer server("game_server.py", kScenario);
    ASSERT_TRUE(server.started());
    Rose* r = grownRose(server);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(server.waitForLines("RECV 1 1002 ", 1));
    server.control(R"({"op": "next", "command": 2016, "actions": [{"command": 2016, "error": 3}]})");
    server.sync();
    r->setSelected(true);
    ASSERT_FALSE(r->isEnabled);
    ASSERT_TRUE(server.waitForLines("RECV 1 2016 ", 1));
    ASSERT_TRUE(pumpUntil([&server] {
        server.sync();
        return server.countLines("RECV 1 1001 ") == 2 && server.countLines("RECV 1 1002 ") == 2;
    }));
    EXPECT_TRUE(pumpUntil([] { return rose() && rose()->isEnabled && data()->getMoney("gold") == 700; }))
        << "the server's rose and gold";
}

} // namespace
