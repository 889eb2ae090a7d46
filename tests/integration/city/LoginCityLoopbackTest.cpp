// The log-in against the loopback game server and its sample scenario: the log-in (1), then the
// player (1001) with the city (1002) and the troops (1003) it brings, through the real socket
// client and the dispatcher. The city ends up on the grids, the game screen runs it, and the
// requests that the handlers send reach the server in their order.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Screens/GameScreen.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/GameScreenLoopback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

using testing_support::sampleScenario;

// The command ids of the requests the server received on the first connection, in order.
std::vector<int> received(const LoopbackServer& server) {
    std::vector<int> out;
    const std::string prefix = "RECV 1 ";
    for (const std::string& line : server.lines())
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(std::atoi(line.c_str() + prefix.size()));
    return out;
}

// The game screen made as the application makes it; each test logs in itself.
class LoginCityLoopback : public testing_support::GameScreenLoopback {};

TEST_F(LoginCityLoopback, TheLogInBuildsTheSampleCityOnTheGridsAndStartsItsLoop) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
    s->login("K");
    CityMgr* city = CityMgr::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return city->isStarted(); }));

    GameDataMgr* data = GameDataMgr::getInstance();
    EXPECT_EQ(GameDataMgr::gameState, 0);
    EXPECT_EQ(data->myInfo.userId, 4242);
    EXPECT_EQ(fr::GuiMgr::shared()->getCurrentScreenId(), 2);

    // Every object stands on the city grid over its whole footprint.
    CityMap* map = MapMgr::getInstance()->getCityMap();
    ASSERT_NE(map, nullptr);
    const std::vector<MapObject*>& objects = data->getBuildingList();
    ASSERT_GE(objects.size(), 15u);
    for (MapObject* o : objects) {
        SCOPED_TRACE(o->type + " " + std::to_string(o->id));
        ASSERT_GE(o->width, 1);
        ASSERT_GE(o->height, 1);
        for (int i = 0; i < o->width; ++i)
            for (int j = 0; j < o->height; ++j) {
                EXPECT_EQ(map->getIsoObj(o->posX + i, o->posY + j), o) << "cell " << o->posX + i << "," << o->posY + j;
                EXPECT_NE(map->getIsoType(o->posX + i, o->posY + j), BaseMap::CAN_BUILD);
            }
    }
    // A few cells of the scenario's city by their kind.
    MapObject* townHall = data->getTownHall();
    ASSERT_NE(townHall, nullptr);
    MapObject* wall = data->getBuilding("WAL_1");
    ASSERT_NE(wall, nullptr);
    MapObject* cannon = data->getBuilding("DEF_1");
    ASSERT_NE(cannon, nullptr);
    EXPECT_GT(cannon->width, 1) << "the footprint comes from the kind's configuration";
    struct Cell {
        const char* name;
        int x, y;
        int type;
        MapObject* object;
    };
    const Cell cells[] = {
        {"the town hall's corner", townHall->posX, townHall->posY, BaseMap::IS_HOUSE, townHall},
        {"the defence's far corner", cannon->posX + cannon->width - 1, cannon->posY + cannon->height - 1,
         BaseMap::IS_HOUSE, cannon},
        {"past the defence", cannon->posX + cannon->width, cannon->posY, BaseMap::CAN_BUILD, nullptr},
        {"a wall", wall->posX, wall->posY, BaseMap::IS_WALL, wall},
        {"free ground", 0, 43, BaseMap::CAN_BUILD, nullptr},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(map->getIsoType(c.x, c.y), c.type);
        EXPECT_EQ(map->getIsoObj(c.x, c.y), c.object);
    }

    // The game screen's update runs the city's loop.
    const int ticks = city->getTickCount();
    ASSERT_TRUE(pumpUntil([&] { return city->getTickCount() > ticks + 3; }));

    // What the handlers asked for, in their order after the log-in.
    ASSERT_TRUE(server.waitForLines("RECV 1 " + std::to_string(event_cmd::TOWN_HALL_EVENT) + " ", 1));
    server.sync();
    const std::vector<int> expected = {
        session_cmd::LOGIN,
        player_cmd::GET_PLAYER_INFO,
        // the player information
        quest_cmd::DAILY_QUEST_INFO,
        event_cmd::MONTH_GIFT_INFO,
        battle_cmd::GET_SINGLE_MAP_INFO,
        // (the inbox messages come from the message service over HTTP)
        mail_cmd::GET_MAIL_V3,
        city_cmd::GET_MAP_DATA,
        city_cmd::GET_MAP_DATA,
        // the buildings
        achievement_cmd::ACHIEVEMENT_INFO,
        player_cmd::GET_ITEM_INFO,
        clan_cmd::GET_CLAN_DETAIL,
        tournament_cmd::TOP_FARM,
        // the troops
        battle_cmd::REPLAY_BATTLE_LIST,
        event_cmd::TOWN_HALL_EVENT,
    };
    std::vector<int> got = received(server);
    // What other parts of the game ask for on their own (the single map's own answer) is left out.
    std::vector<int> ours;
    for (int command : got)
        if (std::find(expected.begin(), expected.end(), command) != expected.end()) ours.push_back(command);
    EXPECT_EQ(ours, expected);
    EXPECT_EQ(std::count(got.begin(), got.end(), city_cmd::GET_BUILDING_INFO), 0);
}

} // namespace
