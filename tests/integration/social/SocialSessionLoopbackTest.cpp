// The social requests to the game server go out on the game session, also when the chat
// connection was opened after it.
#include "Engine/Utility/AppSettings.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Social/SocialMgr.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

namespace {

class SocialSessionLoopback : public testing_support::SessionLoopback {
protected:
    void TearDown() override {
        ServerChatCommunication::destroyInstance();
        SessionLoopback::TearDown();
    }
    // Game session first, then the chat connection, the way the game opens them.
    void connectBoth(const LoopbackServer& game, const LoopbackServer& chat) {
        ServerCommunication* s = connectTo(game);
        ASSERT_TRUE(pumpUntil([&] { return s->isHandshakeDone(); }));
        AppSettings::getInstance()->setString(AppSettings::kChatFixedAddress, "127.0.0.1");
        AppSettings::getInstance()->setString(AppSettings::kChatFixedPort, std::to_string(chat.port()));
        SERVER_IP_CHAT = "127.0.0.1";
        SERVER_PORT_CHAT = chat.port();
        ServerChatCommunication* c = ServerChatCommunication::getInstance();
        c->connectServer();
        ASSERT_TRUE(pumpUntil([&] { return c->getConnectState() == 1; }));
    }
};

// A string as the packet writes it: 16-bit length, then the bytes, in hex.
std::string hexString(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    const size_t n = text.size();
    for (unsigned char c : std::string{static_cast<char>(n >> 8), static_cast<char>(n & 0xff)} + text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST_F(SocialSessionLoopback, SocialRequestsGoOutOnTheGameSession) {
    struct Row {
        const char* name;
        std::function<void()> send;
        int command;
        std::string body;
    };
    const Row rows[] = {
        {"the Facebook user, fields b c a",
         [] { SocialMgr::shared()->sendInfoFacebookUser("Al & Bo", "1000123", "http://p/a.jpg"); }, 1020,
         hexString("1000123") + hexString("http://p/a.jpg") + hexString("Al & Bo")},
        {"the messenger id from the Java side's profile",
         [] {
             PontixUtility::getInstance()->accessToken = "held";
             PontixUtility::getInstance()->onGetProfile(R"({"userId": 8000000000000000001})");
         },
         16001, hexString("8000000000000000001")},
    };
    LoopbackServer game("game_server.py", "{}");
    LoopbackServer chat("chat_server.py", "{}");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(chat.started());
    connectBoth(game, chat);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.send();
        const std::string line = "RECV 1 " + std::to_string(row.command) + " ";
        // Frames run until the game server has it (a hand-over from the Java side takes one).
        ASSERT_TRUE(pumpUntil([&] {
            for (const auto& l : game.lines())
                if (l.rfind(line, 0) == 0) return true;
            return false;
        }));
        game.sync();
        EXPECT_EQ(game.countLines(line + row.body), 1) << "body " << row.body;
        chat.sync();
        EXPECT_EQ(chat.countLines(line), 0);
    }
}

} // namespace
