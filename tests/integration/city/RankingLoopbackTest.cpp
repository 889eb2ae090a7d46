// The player rankings against the loopback game server's sample scenario: both kinds asked for
// in turn, each answered with its own list, and read whole by the client.
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

class RankingLoopback : public testing_support::SessionLoopback {};

TEST_F(RankingLoopback, BothKindsAreAnsweredFromTheScenarioInTheirOrder) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);
    testing_support::LogCapture log;

    s->sendGetRank(0);
    s->sendGetRank(1);
    ASSERT_TRUE(server.waitForLines("RANKING 1 kind 0 players 2", 1));
    ASSERT_TRUE(server.waitForLines("RANKING 1 kind 1 players 1", 1));
    EXPECT_TRUE(server.waitForLines("RECV 1 " + std::to_string(player_cmd::GET_RANK) + " 00", 1));
    EXPECT_TRUE(server.waitForLines("RECV 1 " + std::to_string(player_cmd::GET_RANK) + " 01", 1));
    // Both answers reach the reader, which would log a body it cannot read.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    pumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_FALSE(log.contains("CmdReceiveRanking"));
}

} // namespace
