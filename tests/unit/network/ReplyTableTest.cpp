// The reply table both connections dispatch through, and the greeting both read with one function.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ReplyTable.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/SessionCommands.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for a connection as the table's session type and records which handlers ran, in order.
struct FakeSession {
    std::vector<int> handled;
};

// The distinct return values, 11 here and 22 in second, show that a row's result comes back
// unchanged. Neither handler touches the packet, which lets the test pass null.
int first(FakeSession& s, CPacket*) {
    s.handled.push_back(1);
    return 11;
}
int second(FakeSession& s, CPacket*) {
    s.handled.push_back(2);
    return 22;
}

class ReplyTableTest : public testing_support::AppFixture {};

TEST_F(ReplyTableTest, RowsAreFoundByIdWhateverTheirOrderAndADoubledIdIsLogged) {
    // The rows are given out of order on purpose, as a lookup must not depend on how they are
    // listed.
    const ReplyTable<FakeSession> table({{9, second}, {3, first}, {70, second}}, "test table");
    EXPECT_EQ(table.rowCount(), 3);
    FakeSession s;
    for (int id : {3, 9, 70}) {
        SCOPED_TRACE(id);
        const auto* row = table.find(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->commandId, id);
        EXPECT_EQ(row->handle(s, nullptr), id == 3 ? 11 : 22);
    }
    EXPECT_EQ(s.handled, (std::vector<int>{1, 2, 2}));
    // Misses below the lowest id, between 3 and 9, and just above 70, the places where a search
    // could settle on a neighbouring row.
    for (int id : {-1, 0, 4, 71}) EXPECT_EQ(table.find(id), nullptr) << id;
    EXPECT_FALSE(log->contains("two rows"));

    // The two rows for 5 have another row between them, so comparing neighbours in the given order
    // would miss the pair. The table stays usable and finds one of them; which one is left open.
    const ReplyTable<FakeSession> doubled({{5, first}, {8, second}, {5, second}}, "test table");
    EXPECT_TRUE(log->contains("reply 5 has two rows in the test table"));
    EXPECT_NE(doubled.find(5), nullptr);
}

class Greeting : public testing_support::AppFixture {
protected:
    // Both sessions go first, then the loop is pumped until no OrvoClient is left alive, and the
    // base fixture is torn down last, so that no client outlives the application it runs in.
    void TearDown() override {
        ServerCommunication::destroyInstance();
        ServerChatCommunication::destroyInstance();
        EXPECT_TRUE(testing_support::pumpUntil([] { return OrvoClient::liveCount() == 0; }));
        AppFixture::TearDown();
    }
};

TEST_F(Greeting, BothConnectionsTakeTheSameGreetingsAsAcceptance) {
    struct Case {
        const char* name;
        std::string body;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"byte 0", std::string(1, '\0'), true},
        {"byte 0 and more", std::string("\0\7", 2), true},
        {"byte 1", std::string(1, '\1'), false},
        {"no byte", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New instances for each case, since an acceptance from an earlier row would otherwise
        // still be set when a refusing row is checked.
        ServerCommunication::destroyInstance();
        ServerChatCommunication::destroyInstance();
        std::string payload = {1, 0, static_cast<char>(session_cmd::HANDSHAKE), 0};
        payload += c.body;
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        // This packet is built from raw bytes and has not been through analyzeData, so its command
        // id must be read here before dispatch.
        packet.parseHeader();
        ServerCommunication::getInstance()->onReceived(&packet);
        // The same packet object goes to both connections, so the chat result must not depend on
        // how far the first one read.
        ServerChatCommunication::getInstance()->onReceived(&packet);
        EXPECT_EQ(ServerCommunication::getInstance()->isHandshakeDone(), c.accepted);
        EXPECT_EQ(ServerChatCommunication::getInstance()->isHandshakeOk(), c.accepted);
    }
}

TEST_F(Greeting, TheChatConnectionIgnoresTheGameServersReplies) {
    // Ids with game-server rows change nothing on the chat connection; its own log-in answer does.
    for (int command : {player_cmd::GET_PLAYER_INFO, city_cmd::GET_BUILDING_INFO, session_cmd::CONNECTION_LOST, 2}) {
        SCOPED_TRACE(command);
        // The id is split high byte first, as on the wire: 1002 would become 0x03 and 0xEA.
        std::string payload = {1, static_cast<char>(command >> 8), static_cast<char>(command & 0xFF), 0};
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.parseHeader();
        ServerChatCommunication::getInstance()->onReceived(&packet);
        EXPECT_FALSE(ServerChatCommunication::getInstance()->isLoggedIn());
        EXPECT_FALSE(ServerChatCommunication::getInstance()->isHandshakeOk());
    }
    // The chat instance is the one that ignored the ids above, and its handshake flag is still
    // clear; the log-in answer is taken all the same.
    std::string login = {1, 0, static_cast<char>(session_cmd::LOGIN), 0};
    CPacket packet(login.data(), static_cast<int>(login.size()));
    packet.parseHeader();
    ServerChatCommunication::getInstance()->onReceived(&packet);
    EXPECT_TRUE(ServerChatCommunication::getInstance()->isLoggedIn());
    EXPECT_TRUE(log->contains("server chat Login success"));
}

} // namespace
