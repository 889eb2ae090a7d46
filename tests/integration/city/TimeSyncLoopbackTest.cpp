// The city controller keeps the clock in step with the loopback game server: the "get time"
// request every 150 seconds of game time while connected, and none once the connection is gone.
#include "Game/City/CityMgr.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

const std::string kGetTime = "RECV 1 " + std::to_string(player_cmd::GET_CUR_TIME) + " ";

class TimeSyncLoopback : public testing_support::SessionLoopback {};

TEST_F(TimeSyncLoopback, TheTimeIsAskedEvery150SecondsOnlyWhileConnected) {
    LoopbackServer server("game_server.py", "{}");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isConnected(); }));
    server.sync();
    const int before = server.countLines(kGetTime);
    CityMgr* city = CityMgr::getInstance();
    city->startLoopGetTime();

    struct Case {
        const char* name;
        int seconds; // of game time, in one-second frames, after the previous row
        int asked;   // requests the server has received since the start
    };
    const Case cases[] = {
        {"149 s", 149, 0},
        {"150 s", 1, 1},
        {"299 s", 149, 1},
        {"300 s", 1, 2},
        {"a long wait asks once per period", 450, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        step(1.f, c.seconds);
        if (c.asked > 0) ASSERT_TRUE(server.waitForLines(kGetTime, before + c.asked));
        server.sync();
        EXPECT_EQ(server.countLines(kGetTime), before + c.asked);
    }

    s->doDisconnect();
    ASSERT_FALSE(s->isConnected());
    step(1.f, 600);
    server.sync();
    EXPECT_EQ(server.countLines(kGetTime), before + 5);

    city->stopLoopGetTime();
    ServerCommunication* again = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return again->isConnected(); }));
    step(1.f, 300);
    server.sync();
    EXPECT_EQ(server.countLines(kGetTime), before + 5) << "a stopped timer asks nothing";
}

} // namespace
