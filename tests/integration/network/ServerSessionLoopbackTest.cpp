// The game-server session against the loopback game server: connecting from the launch
// configuration, the greeting, the hold-until-reply queue and both ways a connection ends.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerSessionHooks.h"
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

class ServerSessionLoopback : public testing_support::SessionLoopback {
protected:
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
    auto* first = new CmdSendCustomMessage(2001);
    auto* waiting = new CmdSendCustomMessage(1009); // its reply resumes the queue
    waiting->setWaitForReply(true);
    auto* held = new CmdSendCustomMessage(2003);
    s->queueRequest(first);
    s->queueRequest(waiting);
    s->queueRequest(held);
    EXPECT_TRUE(s->isWaitingForReply());
    EXPECT_EQ(s->waitQueueSize(), 1u);
    s->queueRequest(new CmdSendCustomMessage(2004));
    EXPECT_TRUE(log->contains("WAITTING>>>>>>>>>>>>>>>>>"));
    ASSERT_TRUE(server.waitForLines("RECV 1 1009", 1));
    pumpFrames(20);
    EXPECT_EQ(server.countLines("RECV 1 2003"), 0) << "held until the reply";
    EXPECT_TRUE(s->isWaitingForReply());

    ASSERT_TRUE(server.run("1", R"([{"command": 1009, "error": 0}])"));
    ASSERT_TRUE(pumpUntil([&] { return !s->isWaitingForReply(); }));
    ASSERT_TRUE(server.waitForLines("RECV 1 2004", 1));
    EXPECT_EQ(s->waitQueueSize(), 0u);
    std::vector<std::string> order;
    for (const auto& l : server.lines())
        if (l.rfind("RECV 1 ", 0) == 0) order.push_back(l.substr(7, 4));
    EXPECT_EQ(order, (std::vector<std::string>{"2001", "1009", "2003", "2004"}));
}

TEST_F(ServerSessionLoopback, ServerClosingWithCommand37ShowsItsReasonAndClosesOnce) {
    LoopbackServer server("game_server.py", R"({"replies": {"1": [{"command": 37, "error": 3}]}})");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
    s->waitToSend(new CmdSendCustomMessage(1));
    ASSERT_TRUE(pumpUntil([&] { return dialogs("DISCONNECT_3") > 0; }));
    EXPECT_TRUE(server.waitForLines("CLOSED 1", 1));
    pumpFrames(30);
    EXPECT_EQ(dialogs(""), 1) << "the close on request adds no second dialog";
    EXPECT_EQ(s->getClient(), nullptr);
    EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
}

TEST_F(ServerSessionLoopback, ALostConnectionShowsTheDialogOnceAndForgetsTheClient) {
    LoopbackServer server("game_server.py", R"({"on_connect": [{"action": "close"}]})");
    ASSERT_TRUE(server.started());
    ServerCommunication* s = connectTo(server);
    ASSERT_TRUE(pumpUntil([&] { return dialogs("DISCONNECT_4") > 0; }));
    pumpFrames(30);
    EXPECT_EQ(dialogs(""), 1);
    EXPECT_FALSE(s->isHandshakeDone());
    EXPECT_EQ(s->getClient(), nullptr);
    EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
}

TEST_F(ServerSessionLoopback, AFailedConnectShowsTheDialog) {
    int port;
    {
        LoopbackServer gone("game_server.py", "{}");
        ASSERT_TRUE(gone.started());
        port = gone.port();
    }
    ServerSessionHooks::launchServerIp = [] { return std::string("127.0.0.1"); };
    ServerSessionHooks::launchServerPort = [port] { return port; };
    ServerCommunication* s = ServerCommunication::getInstance();
    s->connectServer();
    ASSERT_TRUE(pumpUntil([&] { return s->getConnectState() != 0; }));
    EXPECT_EQ(s->getConnectState(), 2);
    EXPECT_EQ(dialogs("DISCONNECT_4"), 1);
}

TEST_F(ServerSessionLoopback, WithoutAnAddressAndWithoutLoggingTheFallbackIsUsed) {
    NEED_LOG = false;
    ServerCommunication* s = ServerCommunication::getInstance();
    s->connectServer();
    EXPECT_TRUE(log->contains("************************* SERVER IP: 127.0.0.1 PORT: 443"));
    s->doDisconnect();
}

} // namespace
