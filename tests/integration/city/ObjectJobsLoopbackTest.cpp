// Each object request the loopback game server refuses: the city was changed here before the
// answer (costs, state, level, builder), and the refusal brings it back to what the server holds,
// by asking for the player (1001) and the city (1002) again.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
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

constexpr int kBarrackId = 2;
constexpr int kWallId = 8;
constexpr int kHutId = 11;
constexpr int kNewId = 99;

// The server's player and city: a barracks at level 2, a wall at level 3, one hut.
const std::string kScenario = R"({
  "replies": {
    "1001": [{"command": 1001, "message": "player_info", "data": {
      "user_id": 4242, "name": "Ada", "exp": 10, "level": 2, "gold": 700, "elixir": 800,
      "dark_elixir": 0, "coin": 500, "server_time": 1700000100, "tutorial_step": 99}}],
    "1002": [{"command": 1002, "message": "city", "data": {
      "town_hall": {"id": 1, "type": "TOW_1", "level": 3, "x": 20, "y": 20},
      "barracks": [{"id": 2, "type": "BAR_1", "level": 2, "x": 10, "y": 12}],
      "walls": [{"id": 8, "type": "WAL_1", "level": 3, "x": 15, "y": 16}],
      "builder_huts": [{"id": 11, "type": "BDH_1", "x": 2, "y": 3}]}}]
  }
})";

class ObjectJobsLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        stageOwnCity();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static long long money(const char* key) { return data()->getMoney(key); }
    static MapObject* barrack() { return data()->getBuilding(kBarrackId); }
    static BuilderHutObject* hut() { return dynamic_cast<BuilderHutObject*>(data()->getBuilding(kHutId)); }

    // The player and the city from the server, as the log-in asks for them.
    ServerCommunication* loadCity(LoopbackServer& server) {
        return loadCityFrom(server, [] { return barrack() && hut() && money("coin") == 500; });
    }
};

TEST_F(ObjectJobsLoopback, ARefusedObjectRequestBringsTheCityBackToTheServers) {
    struct Case {
        const char* name;
        int command;
        // Changes the city here and sends the request.
        std::function<void()> act;
    };
    // Every job ready to go: money held, costs known, the hut free.
    auto ready = [](MapObject* o) {
        o->canShowInfo = false;
        o->maxLevel = 10;
        o->duration = 600;
        o->costGold = 100;
        o->costElixir = 200;
        o->costG = 0;
        o->townHallLevelRequired = 0;
        o->builderIndex = 0;
    };
    // A running upgrade here that the server does not know of.
    auto upgradingHere = [ready]() {
        MapObject* b = barrack();
        ready(b);
        b->doUpgrade();
        return b;
    };
    const Case cases[] = {
        {"place", city_cmd::PLACE_BUILDING,
         [ready] {
             auto* o = new MapObject();
             o->id = kNewId;
             o->type = "DEF_1";
             o->state = MapObject::kStateNotPlaced;
             o->level = 1;
             o->posX = 30;
             o->posY = 30;
             ready(o);
             o->doUpgrade();
             o->release();
             ASSERT_NE(data()->getBuilding(kNewId), nullptr);
         }},
        {"upgrade", city_cmd::UPGRADE, [upgradingHere] { upgradingHere(); }},
        {"finish", city_cmd::FINISH,
         [upgradingHere] {
             MapObject* b = upgradingHere();
             b->startTime -= 601;
             b->upgrading(0);
             ASSERT_EQ(b->level, 3);
         }},
        {"finish now", city_cmd::QUICK_FINISH,
         [upgradingHere] {
             MapObject* b = upgradingHere();
             b->quickFinish();
             ASSERT_EQ(b->level, 3);
             ASSERT_LT(money("coin"), 500);
         }},
        {"cancel", city_cmd::CANCEL_PLACING,
         [] {
             // The server thinks it normal: a cancel here of an upgrade it never had.
             MapObject* b = barrack();
             b->canShowInfo = false;
             b->state = MapObject::kStateUpgrading;
             b->costGold = 400;
             b->costElixir = 0;
             b->startTime = Utility::getCurTime();
             b->doCancelUpgrade();
             ASSERT_EQ(money("gold"), 900);
         }},
        {"wall upgrade", city_cmd::UPGRADE_WALL,
         [ready] {
             MapObject* w = data()->getBuilding(kWallId);
             ASSERT_NE(dynamic_cast<Wall*>(w), nullptr);
             ready(w);
             w->doUpgrade();
             // A wall's upgrade takes no time: it is a level up here at once.
             ASSERT_EQ(w->level, 4);
             ASSERT_EQ(money("gold"), 600);
         }},
        {"walls moved", city_cmd::MOVE_LIST_WALL,
         [] {
             // Moved here as a row of one; the server keeps it where it stood.
             auto* w = dynamic_cast<Wall*>(data()->getBuilding(kWallId));
             ASSERT_NE(w, nullptr);
             engine::RefPtr<ListWall> row(ListWall::createFor(w));
             row->setPosition(25, 26);
             ServerCommunication::getInstance()->sendMoveListWall(row.get());
             ASSERT_EQ(w->posX, 25);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server("game_server.py", kScenario);
        ASSERT_TRUE(server.started());
        loadCity(server);
        ASSERT_TRUE(server.waitForLines("RECV 1 1002 ", 1));
        server.control(R"({"op": "next", "command": )" + std::to_string(c.command) + R"(, "actions": [{"command": )" +
                       std::to_string(c.command) + R"(, "error": 3}]})");
        server.sync();
        MapObject* before = barrack();
        c.act();
        ASSERT_TRUE(server.waitForLines("RECV 1 " + std::to_string(c.command) + " ", 1));

        // The city is asked for again and rebuilt from the server's copy.
        ASSERT_TRUE(pumpUntil([&server] {
            server.sync();
            return server.countLines("RECV 1 1001 ") == 2 && server.countLines("RECV 1 1002 ") == 2;
        }));
        ASSERT_TRUE(pumpUntil([before] { return barrack() && barrack() != before && hut(); }));
        ASSERT_TRUE(pumpUntil([] { return money("gold") == 700 && money("elixir") == 800 && money("coin") == 500; }))
            << money("gold") << " " << money("elixir") << " " << money("coin");
        EXPECT_EQ(barrack()->state, MapObject::kStateNormal);
        EXPECT_EQ(barrack()->level, 2);
        EXPECT_EQ(data()->getBuilding(kWallId)->level, 3);
        EXPECT_EQ(data()->getBuilding(kWallId)->state, MapObject::kStateNormal);
        EXPECT_EQ(data()->getBuilding(kWallId)->posX, 15);
        EXPECT_EQ(data()->getBuilding(kWallId)->posY, 16);
        EXPECT_EQ(data()->getBuilding(kNewId), nullptr);
        EXPECT_EQ(hut()->workTargetId, 0) << "the builder is free";
        EXPECT_EQ(data()->getFreeBuilder(), 0);
        ServerCommunication::destroyInstance();
        ASSERT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
    }
}

} // namespace
