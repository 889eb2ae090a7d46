// The farm rankings, the clan war and the clan tournament against the loopback game server's
// sample scenario: its answers as the client reads them, and the requests they lead to.
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

std::string recv(int command) { return "RECV 1 " + std::to_string(command); }

class WarLoopback : public testing_support::SessionLoopback {};

// The base scenario with the records of the one extending it (the server reads its scenario from
// a file of its own, so "extends" finds nothing beside it).
std::string extended(const char* base, const char* extension) {
    rapidjson::Document into;
    into.Parse(scenarioFile(base).c_str());
    rapidjson::Document more;
    more.Parse(scenarioFile(extension).c_str());
    if (!into.IsObject() || !more.IsObject() || !more.HasMember("data")) return "";
    for (auto& m : more["data"].GetObject()) {
        rapidjson::Value key(m.name, into.GetAllocator());
        rapidjson::Value value(m.value, into.GetAllocator());
        into["data"].RemoveMember(key);
        into["data"].AddMember(key, value, into.GetAllocator());
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    into.Accept(writer);
    return text.GetString();
}

TEST_F(WarLoopback, RankingsKeepThePlacesAndADueGiftIsAskedFor) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);

    s->sendGetTopFarm();
    ASSERT_TRUE(pumpUntil([] { return GameDataMgr::getInstance()->farmRank == 7; }));
    // Second of last week and not yet rewarded: the gift is asked for.
    s->sendGetLastTop();
    ASSERT_TRUE(pumpUntil([] { return GameDataMgr::getInstance()->lastWeekFarmRank == 2; }));
    EXPECT_TRUE(server.waitForLines(recv(tournament_cmd::RECEIVE_GIFT_TOP), 1));
}

TEST_F(WarLoopback, TheWarAndTheTournamentAreKeptAsTheServerSendsThem) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);

    s->sendGetMatchTournament(31);
    ASSERT_TRUE(pumpUntil([] { return ClanWarMgr::getInstance()->getOpponentClanId() == 77; }));
    EXPECT_EQ(ClanWarMgr::getInstance()->getOwnClan().clanName, "Owls");
    EXPECT_EQ(ClanWarMgr::getInstance()->getWeekDay(), 3);

    s->sendCustomMessage(clan_war_cmd::TOURNAMENT_INFO);
    // Short of a first round of 64, the last entry is the one still playing.
    ASSERT_TRUE(pumpUntil([] { return TopClanMgr::getInstance()->isPlayingClan(77); }));
    EXPECT_EQ(TopClanMgr::getInstance()->status, 42u);
}

// A layout the server does not hold yet waits for its leave; then the three go, and once taken
// the war's copy of the own city comes back as the layout the server holds.
TEST_F(WarLoopback, AChangedLayoutGoesOnTheServersLeave) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);

    SortBuildingGUI::getInstance()->startSortMode(3);
    s->sendEditMap(3);
    ASSERT_TRUE(server.waitForLines(recv(clan_war_cmd::MAP_READY), 1));
    EXPECT_TRUE(s->hasStoredClanMapRequests());
    ASSERT_TRUE(pumpUntil([s] { return !s->hasStoredClanMapRequests(); }));
    for (int command : {clan_war_cmd::EDIT_MAP, clan_war_cmd::MODE_DEF_MAP, clan_war_cmd::DIRECTION_MAP})
        EXPECT_TRUE(server.waitForLines(recv(command), 1)) << command;
    ASSERT_TRUE(pumpUntil([] { return ClanWarMgr::getInstance()->warBaseCount > 0; }));
    EXPECT_EQ(ClanWarMgr::getInstance()->warBase.size(), 1u);
    EXPECT_TRUE(server.waitForLines(recv(clan_war_cmd::WAR_CITY_INFO), 1));
    SortBuildingGUI::getInstance()->endSortMode();
}

// On the war map the war's answers fill the manager: the army, the history and, on request, the
// ranking; an attack result pushed by the server counts for the attacker's clan.
TEST_F(WarLoopback, OnTheWarMapTheServersAnswersAndPushesReachTheWar) {
    LoopbackServer server("game_server.py", extended("sample.json", "clanwar.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);
    ClanWarMgr* war = ClanWarMgr::getInstance();
    GameDataMgr::gameState = 11;
    s->sendGetMatchTournament(31);
    ASSERT_TRUE(pumpUntil([war] { return war->warArmy && war->historyList; }));
    EXPECT_EQ(war->getTroopNumber("ARM_1"), 6);
    ASSERT_EQ(war->historyList->size(), 1u);
    EXPECT_EQ(war->historyList->front().enemyClanName, "Larks");
    EXPECT_EQ(war->rewardKey, 1);
    s->sendCustomMessage(clan_war_cmd::CLAN_RANK);
    ASSERT_TRUE(pumpUntil([war] { return war->rankList != nullptr; }));
    EXPECT_EQ(war->rankList->front().destruction, 410);

    const int stars = war->myClan.starTotal;
    server.control(R"({"to": "all", "actions": [{"command": 15010, "message": "war_attacked", "data": )"
                   R"({"attacker": 4242, "defender": 7001, "name": "Ada", "stars": 3, "percent": 80}}]})");
    ASSERT_TRUE(pumpUntil([war, stars] { return war->myClan.starTotal == stars + 3; }));
    EXPECT_EQ(war->enemyClan.members[0].bestDefence.second, 3);
    GameDataMgr::gameState = 0;
}

} // namespace
