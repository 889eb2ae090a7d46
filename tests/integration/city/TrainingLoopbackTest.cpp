// Training against the loopback game server: what it accepts (train, finish, cancel) takes the
// server's start times and confirmations; what it refuses leaves the barracks as the server holds
// them (11014) or the city asked for again; a late finish answer is waited for, never asked twice.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/CityData.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

constexpr int kBarrackId = 2;
constexpr int kFactoryId = 30;

// The server's player and city: one barracks with nothing in training, a camp of 20 with 3
// troops in it, a spell factory.
const std::string kScenario = R"({
  "data": {
    "player": {"user_id": 4242, "name": "Ada", "exp": 10, "level": 2, "gold": 700, "elixir": 800,
               "dark_elixir": 0, "coin": 500, "server_time": 1700000100, "tutorial_step": 99},
    "city": {
      "town_hall": {"id": 1, "type": "TOW_1", "level": 3, "x": 20, "y": 20},
      "barracks": [{"id": 2, "type": "BAR_1", "level": 2, "x": 10, "y": 12}],
      "army_camps": [{"id": 4, "type": "AMC_1", "level": 1, "x": 26, "y": 8}],
      "spell_factory": {"id": 30, "type": "SPF_1", "level": 2, "x": 30, "y": 30}}
  },
  "replies": {
    "1001": [{"command": 1001, "message": "player_info", "ref": "player"}],
    "1002": [{"command": 1002, "message": "city", "ref": "city"},
             {"command": 1003, "message": "troops", "data": [["ARM_1", 3]]}],
    "11001": [{"action": "job"}],
    "11002": [{"action": "job"}],
    "11003": [{"action": "job"}],
    "11004": [{"command": 11004, "error": 0}],
    "11008": [{"command": 11008, "message": "cur_time", "data": "clock"}],
    "11014": [{"command": 11014, "message": "barracks", "ref": "city"}]
  }
})";

class TrainingLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        engine::Director* director = engine::Director::getInstance();
        if (!director->getRunningScene()) director->runWithScene(engine::Scene::create());
        testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1, "trainingTime": 20}})"},
                                    {"Troop.json", R"({"ARM_1": {"1": {"trainingElixir": 25}}})"}});
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static BarrackObject* barrack() { return dynamic_cast<BarrackObject*>(data()->getBuilding(kBarrackId)); }
    static SpellFactoryObject* factory() { return dynamic_cast<SpellFactoryObject*>(data()->getBuilding(kFactoryId)); }
    static long long elixir() { return data()->getMoney("elixir"); }

    void loadCity(LoopbackServer& server) {
        data()->troopsKnown = false; // the troops come last: the city is in once they are
        ServerCommunication* s = connectTo(server);
        ASSERT_TRUE(pumpUntil([s] { return s->isConnected(); }));
        s->getUserInfo();
        s->getBuildingInfo();
        ASSERT_TRUE(pumpUntil([] { return barrack() && factory() && data()->troopsKnown && elixir() == 800; }));
        ASSERT_TRUE(server.waitForLines("RECV 1 1002 ", 1));
        barrack()->canShowInfo = false;
        GameDataMgr::gameState = 0;
    }
    // The next request `command` gets these actions instead of the scenario's answer.
    static void next(LoopbackServer& server, int command, const std::string& actions) {
        server.control(R"({"op": "next", "command": )" + std::to_string(command) + R"(, "actions": )" + actions + "}");
        server.sync();
    }
    static int received(LoopbackServer& server, int command) {
        server.sync();
        return server.countLines("RECV 1 " + std::to_string(command) + " ");
    }
    // The barracks' tick once its head troop is due.
    static void tickWhenDue() {
        BarrackObject* b = barrack();
        Utility::setCurTime(b->startTime + BarrackObject::trainingTimeOf(b->realQueue.front().type) + 1);
        b->loop();
    }
};

TEST_F(TrainingLoopback, TrainFinishAndCancelTakeTheServersAnswers) {
    LoopbackServer server("game_server.py", kScenario);
    ASSERT_TRUE(server.started());
    loadCity(server);
    testing_support::giveCapacities(100000, 100000, 1000);
    BarrackObject* b = barrack();
    Utility::setCurTime(1600000000); // far from the server's clock: its answer is seen
    b->addTroop("ARM_1");
    b->addTroop("ARM_1");
    ASSERT_TRUE(server.waitForLines("RECV 1 11001 ", 1));
    ASSERT_TRUE(pumpUntil([b] { return b->startTime >= 1700000100; })) << "the start time is the server's";

    tickWhenDue(); // the second is announced before, and the first asked to finish
    ASSERT_TRUE(server.waitForLines("RECV 1 11001 ", 2));
    ASSERT_TRUE(server.waitForLines("RECV 1 11003 ", 1));
    ASSERT_TRUE(pumpUntil([] { return data()->getTroopNumber("ARM_1") == 4; }));
    EXPECT_FALSE(BarrackObject::sentFinishTroop);
    EXPECT_EQ(b->realQueue, (std::vector<TroopStruct>{{"ARM_1", 1, 1}}));

    const long long before = elixir();
    b->removeTroop("ARM_1");
    ASSERT_TRUE(server.waitForLines("RECV 1 11002 ", 1));
    EXPECT_EQ(elixir(), before) << "nothing back before the server confirms";
    ASSERT_TRUE(pumpUntil([b] { return b->cancelRequests.empty(); }));
    EXPECT_TRUE(b->realQueue.empty());
    EXPECT_EQ(elixir(), before + 25);
    EXPECT_EQ(received(server, 11014), 0);
}

// A refused train, finish or finish now: the barracks are asked for again and take the server's
// copy (nothing in training); a refused train or finish now asks for the player and the city too,
// and the army is the server's again (the finish now had added its troops here); a refused cancel
// is only dropped, with nothing back.
TEST_F(TrainingLoopback, RefusedRequestsLeaveTheBarracksAsTheServerHoldsThem) {
    struct Case {
        const char* name;
        int command;
        std::function<void()> act;
        int updatesAsked;
        int playerAndCityAsked;
    };
    const Case cases[] = {
        {"train", 11001, [] { barrack()->addTroop("ARM_1"); }, 1, 1},
        {"finish", 11003,
         [] {
             barrack()->realQueue = {TroopStruct("ARM_1", 2, 1)};
             barrack()->startTime = Utility::getCurTime();
             tickWhenDue();
         },
         1, 0},
        {"finish now", 11004, // (its code also brings the disconnect notice up)
         [] {
             barrack()->realQueue = {TroopStruct("ARM_1", 2, 1)};
             barrack()->quickTrain(nullptr, 0);
         },
         1, 1},
        {"cancel", 11002,
         [] {
             barrack()->realQueue = {TroopStruct("ARM_1", 2, 1)};
             barrack()->removeTroop("ARM_1");
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server("game_server.py", kScenario);
        ASSERT_TRUE(server.started());
        loadCity(server);
        testing_support::giveCapacities(100000, 100000, 1000);
        const long long before = elixir();
        next(server, c.command, R"([{"action": "job", "error": 4}])");
        c.act();
        ASSERT_TRUE(server.waitForLines("RECV 1 " + std::to_string(c.command) + " ", 1));
        if (c.updatesAsked) {
            ASSERT_TRUE(pumpUntil([&server] { return received(server, 11014) == 1; }));
            ASSERT_TRUE(pumpUntil([] { return barrack() && barrack()->realQueue.empty(); })) << "the server's copy";
            EXPECT_FALSE(BarrackObject::sentFinishTroop);
            if (c.playerAndCityAsked) {
                ASSERT_TRUE(pumpUntil([&server] { return received(server, 1002) == 2; }));
                ASSERT_TRUE(pumpUntil([] { return data()->troopsKnown && data()->getTroopNumber("ARM_1") == 3; }))
                    << "the server's army";
            }
            EXPECT_EQ(received(server, 1001), 1 + c.playerAndCityAsked);
            EXPECT_EQ(received(server, 1002), 1 + c.playerAndCityAsked);
        } else {
            ASSERT_TRUE(pumpUntil([] { return barrack()->cancelRequests.empty(); }));
            EXPECT_EQ(barrack()->realQueue, (std::vector<TroopStruct>{{"ARM_1", 2, 1}}));
            EXPECT_EQ(elixir(), before);
        }
        EXPECT_EQ(received(server, 11014), c.updatesAsked);
        ServerCommunication::destroyInstance();
        ASSERT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
    }
}

// The finish answer comes late: the ticks meanwhile ask nothing more.
TEST_F(TrainingLoopback, ALateFinishAnswerIsAskedForOnce) {
    LoopbackServer server("game_server.py", kScenario);
    ASSERT_TRUE(server.started());
    loadCity(server);
    next(server, 11003, R"([{"action": "sleep", "seconds": 1.5}, {"action": "job"}])");
    BarrackObject* b = barrack();
    b->realQueue = {TroopStruct("ARM_1", 2, 1)};
    b->startTime = Utility::getCurTime();
    tickWhenDue();
    ASSERT_TRUE(server.waitForLines("RECV 1 11003 ", 1));
    const long long due = Utility::getCurTime();
    for (int s = 1; s <= 5; ++s) {
        Utility::setCurTime(due + s);
        b->loop();
        EXPECT_TRUE(pumpUntil([] { return true; }));
    }
    ASSERT_TRUE(pumpUntil([] { return data()->getTroopNumber("ARM_1") == 4; }));
    EXPECT_EQ(received(server, 11003), 1);
}

// A refused spell brewing asks for the player and the city again.
TEST_F(TrainingLoopback, ARefusedSpellAsksForTheCityAgain) {
    LoopbackServer server("game_server.py", kScenario);
    ASSERT_TRUE(server.started());
    loadCity(server);
    next(server, 11008, R"([{"command": 11008, "error": 4}])");
    factory()->addSpell("SPE_1");
    ASSERT_TRUE(server.waitForLines("RECV 1 11008 ", 1));
    ASSERT_TRUE(pumpUntil([&server] { return received(server, 1001) == 2 && received(server, 1002) == 2; }));
    ASSERT_TRUE(pumpUntil([] { return factory() && factory()->spellQueue.empty(); })) << "the server's copy";
}

} // namespace
