// The main road against the loopback game server and its sample scenario: log-in, the player,
// the city with every kind of map object, the troops, the single-player map, a battle and the
// battle logs, all through the real socket client and the session's dispatcher.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

namespace {

using testing_support::sampleScenario;

class MainRoadLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override { SessionLoopback::SetUp(); }
};

TEST_F(MainRoadLoopback, SampleCityReachesTheCityControllerWithItsObjectClasses) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
    s->login("K");
    GameDataMgr* data = GameDataMgr::getInstance();
    // The single map is marked asked when it goes; its answer comes after the troops.
    ASSERT_TRUE(pumpUntil([&] { return !data->troopList.empty() && data->singleMapStars != 0; }));
    server.sync();

    EXPECT_EQ(data->myInfo.userId, 4242);
    EXPECT_EQ(data->myInfo.name, "Ada");
    EXPECT_EQ(data->shownInfo.clan.name, "Owls"); // from the castle's section of the city
    std::vector<std::string> classes;
    for (MapObject* o : data->getBuildingList()) classes.push_back(o->typeName());
    // The sample city's sections in the reply's order, with the number of objects in each.
    const std::pair<const char*, int> sections[] = {{"TownHallObject", 1},
                                                    {"BarrackObject", 2},
                                                    {"ArmyCampObject", 2},
                                                    {"LaboratoryObject", 1},
                                                    {"ResourcesObject", 3},
                                                    {"StorageObject", 3},
                                                    {"DefenseObject", 3},
                                                    {"Wall", 8},
                                                    {"ClanCastleObject", 1},
                                                    {"BuilderHutObject", 3},
                                                    {"TrapObject", 2},
                                                    {"SpellFactoryObject", 1},
                                                    {"DecorationObject", 1},
                                                    {"KQBarrack", 1},
                                                    {"Rose", 1}};
    std::vector<std::string> expected;
    for (const auto& [name, count] : sections) expected.insert(expected.end(), count, name);
    EXPECT_EQ(classes, expected);
    EXPECT_EQ(data->getGraveStones().size(), 1u);
    // With the levels the city's research gives.
    EXPECT_EQ(data->troopList, (std::vector<TroopStruct>{{"ARM_1", 20, 2}, {"ARM_2", 5, 1}}));
    EXPECT_EQ(data->singleMapStars, 4);
    for (int command : {player_cmd::GET_PLAYER_INFO, battle_cmd::GET_SINGLE_MAP_INFO})
        EXPECT_GE(server.countLines("RECV 1 " + std::to_string(command) + " "), 1) << command;
    // The player's request brings the city and the troops with it.
    EXPECT_EQ(server.countLines("RECV 1 " + std::to_string(city_cmd::GET_BUILDING_INFO) + " "), 0);
    EXPECT_FALSE(log->contains("short or malformed body"));

    // A match and the battle logs.
    s->sendFindMatch(0, 0);
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning(); }));
    const BattleDescription& battle = BattleMgr::getInstance()->getDescription();
    EXPECT_EQ(battle.opponentName, "Bob");
    EXPECT_EQ(battle.buildings.size(), 3u);
    s->sendCustomMessage(battle_cmd::REPLAY_BATTLE_LIST);
    ASSERT_TRUE(
        pumpUntil([] { return ReplayMgr::getCurInstance() && !ReplayMgr::getCurInstance()->defenceLogs.empty(); }));
    EXPECT_EQ(ReplayMgr::getInstance()->newDefenceLogs.size(), 1u);
    EXPECT_EQ(ReplayMgr::getInstance()->newIslandReports.size(), 1u);
}

} // namespace
