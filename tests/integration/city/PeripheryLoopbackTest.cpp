// Grave stones and decorations against the loopback game server: a tap cleans the stones and
// the answer pays their elixir; a refused cleaning or renewal brings the city back from the
// server (1001 and 1002 asked again).
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

constexpr int kDecorationId = 31;
constexpr long long kDecorationStart = 1699990000;

// Two grave stones and a decoration; the cleaning is accepted unless a test refuses it.
const std::string kScenario = R"({
  "replies": {
    "1001": [{"command": 1001, "message": "player_info", "data": {
      "user_id": 4242, "name": "Ada", "exp": 10, "level": 2, "gold": 700, "elixir": 100,
      "dark_elixir": 0, "coin": 500, "server_time": 1700000100, "tutorial_step": 99}}],
    "1002": [{"command": 1002, "message": "city", "data": {
      "town_hall": {"id": 1, "type": "TOW_1", "level": 3, "x": 20, "y": 20},
      "grave_stones": [{"cell": 134, "kind": 0}, {"cell": 300, "kind": 1}],
      "decorations": [{"id": 31, "type": "DEC_1", "start": 1699990000, "x": 38, "y": 4}]}}],
    "2013": [{"command": 2013, "error": 0}]
  }
})";

class PeripheryLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        stageOwnCity();
        CityMgr::getInstance()->cleaningGraveStones = false;
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static DecorationObject* decoration() {
        return dynamic_cast<DecorationObject*>(data()->getBuilding(kDecorationId));
    }
    static size_t stones() { return data()->getGraveStones().size(); }

    // The city loaded, the next `command` refused, `act` sends it: the player and the city are
    // asked for again, and the city read again is the server's (`undone`).
    void refused(int command, const std::function<void()>& act, const std::function<bool()>& undone) {
        LoopbackServer server("game_server.py", kScenario);
        ASSERT_TRUE(server.started());
        loadCity(server);
        ASSERT_TRUE(server.waitForLines("RECV 1 1002 ", 1));
        server.control(R"({"op": "next", "command": )" + std::to_string(command) + R"(, "actions": [{"command": )" +
                       std::to_string(command) + R"(, "error": 3}]})");
        server.sync();
        act();
        ASSERT_TRUE(server.waitForLines("RECV 1 " + std::to_string(command) + " ", 1));
        ASSERT_TRUE(pumpUntil([&server] {
            server.sync();
            return server.countLines("RECV 1 1001 ") == 2 && server.countLines("RECV 1 1002 ") == 2;
        }));
        EXPECT_TRUE(pumpUntil(undone));
    }

    ServerCommunication* loadCity(LoopbackServer& server) {
        return loadCityFrom(server, [] { return decoration() && stones() == 2 && data()->getMoney("coin") == 500; });
    }
};

TEST_F(PeripheryLoopback, ATapCleansTheStonesAndTheAnswerPaysTheirElixir) {
    LoopbackServer server("game_server.py", kScenario);
    ASSERT_TRUE(server.started());
    loadCity(server);
    ASSERT_GE(data()->getMaxCapacity("elixir"), 140);
    data()->getGraveStones()[0]->setSelected(true);
    ASSERT_TRUE(server.waitForLines("RECV 1 2013 ", 1));
    ASSERT_TRUE(pumpUntil([] { return stones() == 0; }));
    EXPECT_EQ(data()->getMoney("elixir"), 140);
    EXPECT_FALSE(CityMgr::getInstance()->cleaningGraveStones);
}

// Each on a server and a session of its own: the refusal answers the request with code 3.
TEST_F(PeripheryLoopback, ARefusedCleaningBringsTheStonesBack) {
    refused(
        city_cmd::CLEAN_GRAVE_STONES, [] { data()->getGraveStones()[1]->setSelected(true); },
        [] { return stones() == 2 && !CityMgr::getInstance()->cleaningGraveStones; });
}

TEST_F(PeripheryLoopback, ARefusedRenewalBringsTheServersStartTimeBack) {
    refused(
        city_cmd::RESET_DECORATION,
        [] {
            decoration()->resetObject(nullptr, 0);
            ASSERT_NE(decoration()->startTime, kDecorationStart);
        },
        [] { return decoration() && decoration()->startTime == kDecorationStart; });
}

} // namespace
