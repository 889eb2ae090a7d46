// The game-server session against the loopback game server: connecting from the launch
// configuration, the greeting, the hold-until-reply queue and both ways a connection ends.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpFrames;
using testing_support::pumpUntil;

namespace {

// Drives the game's server session against a scripted loopback server and checks both ends: the
// state the session reports and the lines the server wrote about what it received. A case builds
// the server from a JSON script, connects, then pumps frames until a condition holds, because
// results come in during later frames. Disconnect dialogs are counted in the captured log. The
// server's number for the connection, 1 here, opens its request lines, and the space after the
// command keeps command 1 from matching 10.
class ServerSessionLoopback : public testing_support::SessionLoopback {
protected:
    // The server's line of a request it received.
    static std::string received(int command) { return "RECV 1 " + std::to_string(command) + " "; }
    // Counts the logged dialogs whose key starts with messageKey. An empty key matches them all,
    // so dialogs("") is the total over every reason and shows a second dialog even when it carries
    // another key.
    int dialogs(const std::string& messageKey) const {
        int n = 0;
        for (const auto& l : log->lines())
            if (l.find("disconnect dialog NOTIFY_TITLE_DISCONNECT: " + messageKey) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ServerSessionLoopback, ConnectsFromTheLaunchConfigurationAndTakesTheGreeting) {
    LoopbackServer server("game_server.py", "{}");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
    EXPECT_EQ(s->getConnectState(), 1);
    EXPECT_TRUE(s->isConnected());
    EXPECT_TRUE(log->contains("************************* SERVER IP: 127.0.0.1 PORT: " + std::to_string(server.port())));
}

TEST_F(ServerSessionLoopback, HoldUntilReplyQueueStopsAfterAWaitingRequestUntilItsReply) {
    LoopbackServer server("game_server.py", "{}");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isConnected(); }));
    auto* first = new CmdSendCustomMessage(city_cmd::PLACE_BUILDING);
    auto* waiting = new CmdSendCustomMessage(player_cmd::UPDATE_TUT); // its reply resumes the queue
    waiting->setWaitForReply(true);
    auto* held = new CmdSendCustomMessage(city_cmd::UPGRADE);
    s->queueRequest(first);
    s->queueRequest(waiting);
    s->queueRequest(held);
    // No frame has been pumped yet, so the queue decides inside queueRequest(): the first two
    // requests have left it, the second closed it behind itself, and the third is the one still
    // waiting.
    EXPECT_TRUE(s->isWaitingForReply());
    EXPECT_EQ(s->waitQueueSize(), 1u);
    s->queueRequest(new CmdSendCustomMessage(city_cmd::COLLECT));
    EXPECT_TRUE(log->contains("WAITTING>>>>>>>>>>>>>>>>>"));
    ASSERT_TRUE(server.waitForLines(received(player_cmd::UPDATE_TUT), 1));
    // The server already has the waiting request, so twenty more frames give a wrongly released
    // one time to arrive. Without them a count of zero would prove nothing.
    pumpFrames(20);
    EXPECT_EQ(server.countLines(received(city_cmd::UPGRADE)), 0) << "held until the reply";
    EXPECT_TRUE(s->isWaitingForReply());

    // The reply carries the command of the waiting request, which is what opens the queue again.
    ASSERT_TRUE(server.run("1", R"([{"command": )" + std::to_string(player_cmd::UPDATE_TUT) + R"(, "error": 0}])"));
    ASSERT_TRUE(pumpUntil([&] { return !s->isWaitingForReply(); }));
    // COLLECT was queued last, so once it has arrived the whole order can be read.
    ASSERT_TRUE(server.waitForLines(received(city_cmd::COLLECT), 1));
    EXPECT_EQ(s->waitQueueSize(), 0u);
    std::vector<int> order;
    // The prefix "RECV 1 " has seven characters and stoi stops at the space after the number, so
    // "RECV 1 52 ..." gives 52.
    for (const auto& l : server.lines())
        if (l.rfind("RECV 1 ", 0) == 0) order.push_back(std::stoi(l.substr(7)));
    EXPECT_EQ(order, (std::vector<int>{city_cmd::PLACE_BUILDING, player_cmd::UPDATE_TUT, city_cmd::UPGRADE,
                                       city_cmd::COLLECT}));
}

TEST_F(ServerSessionLoopback, ServerClosingWithCommand37ShowsItsReasonAndClosesOnce) {
    LoopbackServer server("game_server.py", R"({"replies": {"1": [{"command": 37, "error": 3}]}})");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
    // The script answers command 1 with command 37 and error 3, and the error number ends up in
    // the key DISCONNECT_3.
    s->waitToSend(new CmdSendCustomMessage(1));
    ASSERT_TRUE(pumpUntil([&] { return dialogs("DISCONNECT_3") > 0; }));
    EXPECT_TRUE(server.waitForLines("CLOSED 1", 1));
    pumpFrames(30);
    EXPECT_EQ(dialogs(""), 1) << "the close on request adds no second dialog";
    EXPECT_EQ(s->getClient(), nullptr);
    // The session has already let go of its client, but the object lives on until its reader
    // thread is done, so its end is waited for.
    EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
}

TEST_F(ServerSessionLoopback, ALostConnectionShowsTheDialogOnceAndForgetsTheClient) {
    LoopbackServer server("game_server.py", R"({"on_connect": [{"action": "close"}]})");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return dialogs("DISCONNECT_4") > 0; }));
    pumpFrames(30);
    EXPECT_EQ(dialogs(""), 1);
    // The flag must be down after the loss, whether or not a greeting got through before the
    // close.
    EXPECT_FALSE(s->isHandshakeDone());
    EXPECT_EQ(s->getClient(), nullptr);
    EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
}

TEST_F(ServerSessionLoopback, AFailedConnectShowsTheDialog) {
    // The port comes from a server that is gone at the end of the block, so nothing listens there
    // when the session connects.
    int port;
    {
        LoopbackServer gone("game_server.py", "{}");
        ASSERT_TRUE(gone.started());
        port = gone.port();
    }
    // The address is set by hand because there is no running server to hand to connectTo().
    SERVER_IP = "127.0.0.1";
    SERVER_PORT = port;
    ServerCommunication* s = ServerCommunication::getInstance();
    s->connectServer();
    // The state stays 0 while the attempt is open, then becomes 1 on success or 2 on failure.
    ASSERT_TRUE(pumpUntil([&] { return s->getConnectState() != 0; }));
    EXPECT_EQ(s->getConnectState(), 2);
    EXPECT_EQ(dialogs("DISCONNECT_4"), 1);
}

TEST_F(ServerSessionLoopback, WithoutAnAddressAndWithoutLoggingTheFallbackIsUsed) {
    NEED_LOG = false;
    ServerCommunication* s = ServerCommunication::getInstance();
    s->connectServer();
    EXPECT_TRUE(log->contains("************************* SERVER IP: 127.0.0.1 PORT: 443"));
    // The case looks only at the chosen address and ends the attempt without waiting for its
    // result.
    s->doDisconnect();
}

} // namespace
