// A building dragged across the city and dropped on free ground: the loopback game server
// receives the move (2002) with the building's code, id and new cell; a drop back where it
// started, or on taken ground, sends nothing.
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/Fingers.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

// The server's line of a move: code, id and cell as hexadecimal.
std::string moveLine(const std::string& code, int id, int x, int y) {
    wire_bytes::Body body;
    body.str(code).intv(id).byte(x).byte(y);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (char c : body.bytes()) {
        hex += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        hex += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return "RECV 1 " + std::to_string(city_cmd::MOVE_OBJ) + " " + hex;
}

class MoveBuildingLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        engine::Director* director = engine::Director::getInstance();
        if (!director->getRunningScene()) director->runWithScene(engine::Scene::create());
        // A cell 40 x 20 points, the grid's bottom corner at (880, 0).
        map = testing_support::stageCityMapOn(director->getRunningScene(), 1760, 880, 880, 20, 10);
        ASSERT_NE(map, nullptr);
        map->setTouchEnabled(true);
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
    }
    void TearDown() override {
        fingers.clear();
        SessionLoopback::TearDown();
    }
    engine::Vec2 screenAt(int x, int y) const {
        return map->convertToWorldSpace(engine::Vec2(880.f + (x - y) * 20.f, (x + y + 1) * 10.f));
    }
    void drag(int fromX, int fromY, int toX, int toY) {
        const engine::Vec2 from = screenAt(fromX, fromY), to = screenAt(toX, toY);
        engine::Touch* t = fingers.down(from.x, from.y);
        // Over a few frames, as a finger goes.
        for (int i = 1; i <= 4; ++i) {
            fingers.move(t, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
            step(1.f / 60);
        }
        fingers.up(t, to.x, to.y);
        fingers.clear();
    }

    CityMap* map = nullptr;
    testing_support::Fingers fingers;
};

TEST_F(MoveBuildingLoopback, ADraggedBuildingDroppedOnFreeGroundSendsItsMoveToTheServer) {
    LoopbackServer server("game_server.py", "{}");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isConnected(); }));

    MapObject* barrack = testing_support::addObject<MapObject>(42, "BAR_1");
    barrack->width = barrack->height = 3;
    barrack->canShowInfo = false;
    barrack->getDisplayNode();
    barrack->setPosition(10, 10);
    barrack->addToMapLogic();
    // Taken ground at (30, 30).
    map->setIsoType(30, 30, 4);

    map->setSelectedBuilding(barrack);
    drag(11, 11, 21, 17);
    ASSERT_EQ(barrack->posX, 21);
    ASSERT_EQ(barrack->posY, 17);
    ASSERT_TRUE(server.waitForLines(moveLine("BAR_1", 42, 21, 17), 1));

    // Dropped where it stands, and over taken ground: nothing more reaches the server.
    drag(22, 18, 22, 18);
    drag(22, 18, 30, 30);
    EXPECT_EQ(barrack->getMoveState(), 1);
    drag(31, 31, 25, 25);
    ASSERT_TRUE(server.waitForLines(moveLine("BAR_1", 42, 25, 25), 1));
    server.sync();
    EXPECT_EQ(server.countLines("RECV 1 " + std::to_string(city_cmd::MOVE_OBJ) + " "), 2);
}

} // namespace
