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

#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

std::string recv(int command) { return "RECV 1 " + std::to_string(command); }

class WarLoopback : public testing_support::SessionLoopback {};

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
    EXPECT_EQ(ClanWarMgr::getInstance()->getOwnClan().name, "Owls");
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
    ASSERT_TRUE(pumpUntil([] { return ClanWarMgr::getInstance()->serverLayoutKnown; }));
    EXPECT_EQ(ClanWarMgr::getInstance()->serverLayout.size(), 1u);
    EXPECT_TRUE(server.waitForLines(recv(clan_war_cmd::WAR_CITY_INFO), 1));
    SortBuildingGUI::getInstance()->endSortMode();
}

} // namespace
