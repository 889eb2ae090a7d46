// The chat connection against the loopback chat server: the build's fixed chat address while
// logging is off, the log-in with the session key, world-chat lines shown only where the chat
// panel is, and what the connection ignores.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Chat/ChatCommands.h"
#include "Game/Network/Chat/CndReceiveGlobalChat.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

namespace {

struct Line {
    int sender;
    std::string name;
    std::string message;
    int level;
};

class ChatServerLoopback : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ServerChatCommunication::globalMessageReceiver = [this](const CndReceiveGlobalChat& c) {
            lines.push_back({c.senderId, c.senderName, c.message, c.senderLevel});
        };
    }
    void TearDown() override {
        ServerChatCommunication::globalMessageReceiver = nullptr;
        ServerChatCommunication::destroyInstance();
        EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
        server.reset();
        AppFixture::TearDown();
    }

    ServerChatCommunication* connect(const std::string& scenario) {
        server = std::make_unique<LoopbackServer>("chat_server.py", scenario);
        EXPECT_TRUE(server->started());
        // Logging is off: the configured address is replaced by the build's fixed one.
        NEED_LOG = false;
        SERVER_IP_CHAT = "192.0.2.1";
        SERVER_PORT_CHAT = 465;
        AppSettings::getInstance()->setString(AppSettings::kChatFixedAddress, "127.0.0.1");
        AppSettings::getInstance()->setString(AppSettings::kChatFixedPort, std::to_string(server->port()));
        ServerChatCommunication* chat = ServerChatCommunication::getInstance();
        chat->connectServer();
        EXPECT_TRUE(pumpUntil([&] { return chat->getConnectState() != 0; }));
        return chat;
    }

    std::unique_ptr<LoopbackServer> server;
    std::vector<Line> lines;
};

TEST_F(ChatServerLoopback, LogsInAndShowsWorldChatOnlyInTheOwnCityAndTheClanWarMap) {
    ServerChatCommunication* chat = connect("{}");
    ASSERT_EQ(chat->getConnectState(), 1);
    ASSERT_TRUE(pumpUntil([&] { return chat->isHandshakeOk(); }));
    chat->login("chat-key-secret-91");
    ASSERT_TRUE(pumpUntil([&] { return chat->isLoggedIn(); }));
    EXPECT_TRUE(log->contains("server chat Login success"));
    EXPECT_FALSE(log->contains("chat-key-secret-91"));

    struct Case {
        int state;
        bool shown;
    };
    const Case cases[] = {{0, true}, {11, true}, {1, false}, {4, false}, {-2, false}};
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameDataMgr::gameState = c.state;
        const size_t before = lines.size();
        chat->sendChat(("line " + std::to_string(c.state)).c_str());
        ++sent;
        ASSERT_TRUE(server->waitForLines("RECV 1 " + std::to_string(chat_cmd::GLOBAL_CHAT) + " ", sent));
        // Shown states come first, so a dropped line arriving late cannot count for one.
        if (c.shown)
            ASSERT_TRUE(pumpUntil([&] { return lines.size() == before + 1; }));
        else
            testing_support::pumpFrames(20);
        EXPECT_EQ(lines.size(), before + (c.shown ? 1 : 0));
        if (c.shown && !lines.empty()) {
            EXPECT_EQ(lines.back().sender, 1);
            EXPECT_EQ(lines.back().name, "player1");
            EXPECT_EQ(lines.back().message, "line " + std::to_string(c.state));
            EXPECT_EQ(lines.back().level, 1);
        }
    }

    chat->doDisconnect();
    EXPECT_FALSE(chat->isLoggedIn());
    chat->sendChat("after the end"); // no client: dropped quietly
    EXPECT_EQ(chat->getClient(), nullptr);
}

TEST_F(ChatServerLoopback, WhatTheChatConnectionIgnoresOrOnlyLogs) {
    // A greeting refusing (byte 1), a refused log-in, a line with an error code and a city reply.
    ServerChatCommunication* chat = connect(R"({"greeting": {"command": 0, "error": 0, "body": [["byte", 1]]},
        "login_error": 5,
        "replies": {"4005": [{"command": 4005, "error": 3}, {"command": 2001, "error": 0}]}})");
    GameDataMgr::gameState = 0;
    testing_support::pumpFrames(20);
    EXPECT_FALSE(chat->isHandshakeOk());
    ASSERT_TRUE(server->run("all", R"([{"command": 0, "error": 0, "body": [["byte", 0]]}])"));
    ASSERT_TRUE(pumpUntil([&] { return chat->isHandshakeOk(); }));

    chat->login("K");
    ASSERT_TRUE(pumpUntil([&] { return chat->isLoggedIn(); }));
    EXPECT_TRUE(log->contains("server chat login fail"));

    chat->sendChat("hello");
    ASSERT_TRUE(pumpUntil([&] { return log->contains("=========Error code = 3========="); }));
    testing_support::pumpFrames(20);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(chat->isLoggedIn()) << "the city reply changed nothing";
}

} // namespace
