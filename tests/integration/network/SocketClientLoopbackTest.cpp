// The socket client against the loopback game server: framing under arbitrary TCP splits,
// compressed frames, broken lengths, lost connections and two clients side by side.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "engine/base/Director.h"
#include "support/ClientProbe.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using testing_support::LoopbackServer;
using testing_support::pumpFrames;
using testing_support::pumpUntil;
using testing_support::RecordingListener;

namespace {

// Runs the socket client against a scripted server and checks what its listener is told: connect
// results, packets and losses, and on which thread and engine frame. A client is set up in a fixed
// order: initThread(), setListener(), connect(). The fixture keeps each client in slots_ with a
// shared flag that the client's destructor sets, so its end can be seen without touching the
// object. Letting go is disconnect() then release(), and TearDown pumps until every flag is set,
// as a reader thread can hold a client longer than its owner does.
class ProbeClient : public OrvoClient {
public:
    explicit ProbeClient(std::shared_ptr<bool> destroyed) : destroyed_(std::move(destroyed)) {}
    ~ProbeClient() override { *destroyed_ = true; }

private:
    // Shared with the slot, so it can still be read after the client is gone.
    std::shared_ptr<bool> destroyed_;
};

// Builds a body from byte values. Zero bytes are kept, so bodyOf({0}) has size 1, where a plain C
// string would be empty.
std::string bodyOf(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

class SocketClientLoopback : public ::testing::Test {
protected:
    // Once *destroyed is true the client pointer dangles and serves only as a key to compare.
    struct Slot {
        ProbeClient* client;
        std::shared_ptr<bool> destroyed;
        bool released = false;
    };

    // Makes a client, starts its thread and connects it to the server, as an owner does.
    ProbeClient* open(const LoopbackServer& server, RecordingListener& listener) {
        auto destroyed = std::make_shared<bool>(false);
        auto* client = new ProbeClient(destroyed);
        slots_.push_back({client, destroyed});
        client->initThread();
        // The listener is in place before connect(), so that the first result has somewhere to go.
        client->setListener(&listener);
        client->connect("127.0.0.1", server.port());
        return client;
    }

    // The owner lets go: disconnect, then drop its reference.
    void drop(ProbeClient* client) {
        // The released mark makes a second drop of a client do nothing. TearDown relies on it for
        // clients a case has already dropped, since another release would be one too many.
        for (auto& s : slots_)
            if (s.client == client && !s.released) {
                // Disconnecting comes first because it wakes a reader blocked on the socket, which
                // would otherwise keep the client alive.
                client->disconnect();
                client->release();
                s.released = true;
            }
    }

    // Tells whether the client's destructor has run. A pointer that is in no slot gives false.
    bool destroyed(ProbeClient* client) const {
        for (const auto& s : slots_)
            if (s.client == client) return *s.destroyed;
        return false;
    }

    void TearDown() override {
        for (auto& s : slots_)
            if (!s.released) drop(s.client);
        // The flags are set over later frames, so frames are pumped until the last one, and only
        // then does the director go.
        EXPECT_TRUE(pumpUntil([&] {
            for (auto& s : slots_)
                if (!*s.destroyed) return false;
            return true;
        })) << "every client ends once its reader thread has let go";
        engine::Director::destroyInstance();
    }

    // True once any connect result is in, a failed one too, so a case that cares about success
    // must look at the value itself.
    static bool connected(const RecordingListener& l) { return !l.connectResults.empty(); }

    std::vector<Slot> slots_;
};

TEST_F(SocketClientLoopback, GreetingThenAFrameSplitByteByByte) {
    // With a split of 1 the frame is written one byte at a time, so its length field and its body
    // both arrive in pieces.
    LoopbackServer server("game_server.py", R"({
        "on_connect": [{"command": 1001, "error": 0, "body": [["string", "hello-split"], ["int", 42]], "split": 1}]
    })");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    open(server, l);
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 2; }));
    // A few more frames let a surplus packet show up before the exact count is checked.
    pumpFrames(5);
    ASSERT_EQ(l.connectResults, std::vector<bool>{true});
    ASSERT_EQ(l.packets.size(), 2u);
    // The greeting comes first, as command 0 with a single zero byte for a body.
    EXPECT_EQ(l.packets[0].command, 0);
    EXPECT_EQ(l.packets[0].body, bodyOf({0}));
    EXPECT_EQ(l.packets[1].command, 1001);
    EXPECT_EQ(l.packets[1].controller, 1);
    // The string has two length bytes, 00 0b for 11, then its 11 letters, and 42 follows as 00 00
    // 00 2a: 2 + 11 + 4 = 17 bytes. The size is passed because the literal would otherwise end at
    // its first zero.
    EXPECT_EQ(l.packets[1].body, std::string("\0\x0bhello-split\0\0\0\x2a", 17));
    EXPECT_EQ(l.offMainThreadCalls, 0);
}

TEST_F(SocketClientLoopback, SeveralFramesInOneWriteArriveOnePerFrameInOrder) {
    // The greeting is switched off so that packet i is command 2001 + i. The compressed and the
    // wide frame sit in the middle: if the size of either were misread, the frames behind it would
    // be lost or garbled.
    LoopbackServer server("game_server.py", R"({
        "greeting": null,
        "on_connect": [{"action": "batch", "frames": [
            {"command": 2001, "body": [["byte", 1]]}, {"command": 2002, "body": [["byte", 2]]},
            {"command": 2003, "body": [["byte", 3]], "compress": true}, {"command": 2004, "body": [["byte", 4]], "wide": true},
            {"command": 2005, "body": [["byte", 5]]}]}]
    })");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    open(server, l);
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 5; }));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l.packets[i].command, 2001 + i);
        EXPECT_EQ(l.packets[i].body, bodyOf({i + 1}));
        // All five arrive in one write, yet each is handed over one engine frame after the one
        // before it.
        if (i > 0) {
            EXPECT_EQ(l.packets[i].frame, l.packets[i - 1].frame + 1) << "one frame per engine frame";
        }
    }
}

TEST_F(SocketClientLoopback, CompressedReplyLargerThanTheInflateGuess) {
    // 60000 ints: 240000 bytes inflated, far past the first 20480-byte guess and many reads.
    LoopbackServer server("game_server.py", R"({
        "replies": {"1002": [{"command": 1002, "compress": true, "split": 7000,
                              "body": [["repeat", 60000, [["int", 16909060]]]]}]}
    })");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    OrvoClient* c = open(server, l);
    CmdSendCustomMessage request(1002);
    request.pack();
    c->send(&request);
    // Packet 0 is the greeting, so the reply is packet 1.
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 2; }));
    ASSERT_EQ(l.packets[1].command, 1002);
    ASSERT_EQ(l.packets[1].body.size(), 240000u);
    // 16909060 is 0x01020304, so each int appears as the bytes 1, 2, 3, 4.
    EXPECT_EQ(l.packets[1].body.substr(0, 8), bodyOf({1, 2, 3, 4, 1, 2, 3, 4}));
    // Offset 239996 is the last int, 240000 - 4, which shows that the tail was inflated too.
    EXPECT_EQ(l.packets[1].body.substr(239996), bodyOf({1, 2, 3, 4}));
    EXPECT_TRUE(server.waitForLines("RECV 1 1002", 1));
}

TEST_F(SocketClientLoopback, ALengthPastTheCapClosesTheConnectionAndReportsTheLossOnce) {
    struct Case {
        const char* name;
        const char* broken; // the action that sends the broken frame
    };
    // 4294967295 is 2^32 - 1, so adding a header size to it in 32 bits wraps round to a small
    // number that a later cap check would let pass. Header 184 is 0xB8 with bit 7 set, and header
    // 24 is 0x18 with it clear. In the raw frame the bytes fffffff0 stand for 4294967280, just 16
    // below 2^32.
    const std::vector<Case> cases = {
        {"wide length near 2^32", R"({"action": "raw", "hex": "98fffffff0010000"})"},
        {"one byte past the cap", R"({"command": 1001, "wide": true, "length": 8388604})"},
        {"0xFFFFFFFF, compressed, would overflow plus the header",
         R"({"command": 1001, "header": 184, "length": 4294967295})"},
        {"0x7FFFFFFF with bit 7 clear", R"({"command": 1001, "header": 24, "length": 2147483647})"},
    };
    // One server for the table: each case is a connection of its own, sent its frames once its
    // greeting is in.
    LoopbackServer server("game_server.py", "{}");
    ASSERT_TRUE(server.started());
    // A deque does not move its elements when it grows at the end, so listeners that earlier
    // clients point to stay where they are.
    std::deque<RecordingListener> listeners;
    int connection = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured anew for each case, so the closing line of one case cannot satisfy the next.
        testing_support::LogCapture log;
        RecordingListener& l = listeners.emplace_back();
        open(server, l);
        // Counts from 1 in step with the server, which numbers its connections in the order they
        // arrive.
        ++connection;
        ASSERT_TRUE(server.waitForLines("CONNECT " + std::to_string(connection), 1));
        ASSERT_TRUE(pumpUntil([&] { return l.packets.size() == 1; }));
        // A good frame goes out just ahead of the broken one, to show that a bad length does not
        // cost the frames before it.
        ASSERT_TRUE(server.run(std::to_string(connection),
                               std::string(R"([{"command": 1013, "body": [["byte", 9]]}, )") + c.broken + "]"));
        ASSERT_TRUE(pumpUntil([&] { return l.disconnects > 0; }));
        // Further frames would bring out a second report of the same loss.
        pumpFrames(20);
        EXPECT_EQ(l.disconnects, 1);
        EXPECT_EQ(l.offMainThreadCalls, 0);
        ASSERT_EQ(l.packets.size(), 2u) << "the frames before the broken one are delivered first";
        EXPECT_EQ(l.packets[1].command, 1013);
        EXPECT_EQ(l.packetsAfterDisconnect, 0);
        EXPECT_TRUE(log.contains("closing the connection"));
        EXPECT_TRUE(server.waitForLines("CLOSED " + std::to_string(connection), 1)) << "the client closed its end";
    }
}

TEST_F(SocketClientLoopback, ServerClosingMidFrameDeliversWholeFramesThenTheLoss) {
    // One whole frame, one cut short, then the close. With the greeting that makes two packets for
    // the listener, and the cut frame must not become a third.
    LoopbackServer server("game_server.py", R"({
        "on_connect": [{"command": 1040, "body": [["int", 7]]},
                       {"command": 1001, "body": [["string", "never whole"]], "truncate": 9},
                       {"action": "close"}]
    })");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    ProbeClient* c = open(server, l);
    // The loss is the thing to wait for, as it has to come after the packets still queued. Once it
    // is in, the packet count is final.
    ASSERT_TRUE(pumpUntil([&] { return l.disconnects > 0; }));
    pumpFrames(20);
    EXPECT_EQ(l.disconnects, 1);
    ASSERT_EQ(l.packets.size(), 2u);
    EXPECT_EQ(l.packets[0].command, 0);
    EXPECT_EQ(l.packets[1].command, 1040);
    EXPECT_EQ(l.packetsAfterDisconnect, 0);
    EXPECT_FALSE(c->isConnected());
}

TEST_F(SocketClientLoopback, TwoClientsNeverSeeEachOthersFrames) {
    LoopbackServer server("game_server.py", R"({"default": "echo"})");
    ASSERT_TRUE(server.started());
    RecordingListener a, b;
    OrvoClient* ca = open(server, a);
    OrvoClient* cb = open(server, b);
    ASSERT_TRUE(pumpUntil([&] { return connected(a) && connected(b); }));
    // The two clients send in turn and the server echoes each message, so a buffer shared between
    // them would mix A and B texts.
    for (int i = 0; i < 40; ++i) {
        CmdSendCustomMessage ma(4005), mb(4005);
        ma.putString("A" + std::to_string(i));
        mb.putString("B" + std::to_string(i));
        // Both messages live on the stack for one turn of the loop, so send() has to be finished
        // with them when it returns.
        ca->send(&ma);
        cb->send(&mb);
    }
    // One greeting and 40 echoes make 41 packets for each client.
    ASSERT_TRUE(pumpUntil([&] { return a.packets.size() >= 41 && b.packets.size() >= 41; }));
    pumpFrames(5);
    ASSERT_EQ(a.packets.size(), 41u);
    ASSERT_EQ(b.packets.size(), 41u);
    for (int i = 0; i < 40; ++i) {
        const std::string ta = "A" + std::to_string(i), tb = "B" + std::to_string(i);
        // Index i + 1 skips the greeting and substr(2) skips the string's length bytes: "A7" comes
        // back as 00 02 41 37.
        EXPECT_EQ(a.packets[i + 1].body.substr(2), ta);
        EXPECT_EQ(b.packets[i + 1].body.substr(2), tb);
    }
}

TEST_F(SocketClientLoopback, FramesQueuedBeforeTheConnectionAreWrittenOnceItIsUp) {
    LoopbackServer server("game_server.py", R"({"default": "ack"})");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    auto destroyed = std::make_shared<bool>(false);
    auto* c = new ProbeClient(destroyed);
    // The client is set up by hand because open() would connect before anything could be sent. It
    // still goes into slots_, so that TearDown ends it.
    slots_.push_back({c, destroyed});
    c->initThread();
    c->setListener(&l);
    CmdSendCustomMessage early(1015);
    c->send(&early);
    // With no connection yet, the frame stays in the client's queue.
    EXPECT_EQ(c->pendingSendCount(), 1u);
    c->connect("127.0.0.1", server.port());
    EXPECT_TRUE(l.connectResults.empty()) << "connect returns before the result";
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 2; }));
    EXPECT_EQ(l.packets[1].command, 1015);
    EXPECT_EQ(c->pendingSendCount(), 0u);
    // Exactly one line at the server: the queued frame was neither lost nor written twice.
    EXPECT_EQ(server.countLines("RECV 1 1015"), 1);
}

TEST_F(SocketClientLoopback, AFailedConnectIsReportedOnTheMainThread) {
    int port;
    {
        LoopbackServer gone("game_server.py", "{}");
        ASSERT_TRUE(gone.started());
        // The port is kept and the server ends with the block, which leaves a port that refuses
        // the connection.
        port = gone.port();
    }
    RecordingListener l;
    auto destroyed = std::make_shared<bool>(false);
    auto* c = new ProbeClient(destroyed);
    slots_.push_back({c, destroyed});
    c->initThread();
    c->setListener(&l);
    c->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return connected(l); }));
    EXPECT_EQ(l.connectResults, std::vector<bool>{false});
    EXPECT_EQ(l.offMainThreadCalls, 0);
    // A connect that fails is told as a false result and not also as a loss, since no connection
    // ever stood.
    EXPECT_EQ(l.disconnects, 0);
}

TEST_F(SocketClientLoopback, DisconnectFromASilentServerWakesTheBlockedReaderAndTheClientEnds) {
    LoopbackServer server("game_server.py", R"({"default": "ack", "on_connect": [{"action": "silent"}]})");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    ProbeClient* c = open(server, l);
    // The greeting still comes through, so the silence starts on a working connection.
    ASSERT_TRUE(pumpUntil([&] { return !l.packets.empty(); }));
    CmdSendCustomMessage request(1015);
    c->send(&request);
    // The server is known to have the request, so the missing answer is due to its silence and not
    // to a request that was never written.
    ASSERT_TRUE(server.waitForLines("RECV 1 1015", 1));
    pumpFrames(20);
    EXPECT_EQ(l.packets.size(), 1u) << "a silent server answers nothing";
    EXPECT_TRUE(c->isConnected());
    drop(c); // the reader is blocked waiting for bytes that never come
    // Waited for here and not left to TearDown, so that the case itself shows the blocked reader
    // being woken.
    EXPECT_TRUE(pumpUntil([&] { return destroyed(c); }));
    EXPECT_TRUE(server.waitForLines("CLOSED 1", 1));
    EXPECT_EQ(l.disconnects, 0) << "a close on request is not a loss";
}

TEST_F(SocketClientLoopback, WritingToAPeerThatWentAwayReportsTheLossWithoutASignal) {
    LoopbackServer server("game_server.py", R"({"replies": {"1": [{"action": "close"}]}})");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    ProbeClient* c = open(server, l);
    ASSERT_TRUE(pumpUntil([&] { return !l.packets.empty(); }));
    CmdSendCustomMessage bye(1);
    c->send(&bye);
    // The first write after the peer has closed can still succeed, because TCP reports the break
    // only on a later one. The condition below therefore sends another 9000 bytes each time it is
    // asked, until the loss is told. A broken-pipe signal left at its default would end the whole
    // test process here.
    const std::string body(9000, 'x');
    ASSERT_TRUE(pumpUntil([&] {
        CmdSendCustomMessage m(2002);
        m.putBytes(body.data(), static_cast<int>(body.size()));
        c->send(&m);
        return l.disconnects > 0;
    }));
    pumpFrames(10);
    EXPECT_EQ(l.disconnects, 1);
}

TEST_F(SocketClientLoopback, AfterALossReconnectGreetsAndLogsInAgain) {
    LoopbackServer server("game_server.py", R"({"replies": {"1": [{"command": 1, "error": 0}]}})");
    ASSERT_TRUE(server.started());
    RecordingListener l;
    ProbeClient* c = open(server, l);
    // Sends the same login on whichever connection is current. It is used once before the loss and
    // once after.
    const auto logIn = [&] {
        CmdSendCustomMessage login(1);
        login.putString("session-key");
        c->send(&login);
    };
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 1; }));
    logIn();
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 2; }));
    // The close comes from the server's side, so the client sees a loss and not a close on
    // request.
    ASSERT_TRUE(server.run("1", R"([{"action": "close"}])"));
    ASSERT_TRUE(pumpUntil([&] { return l.disconnects > 0; }));
    pumpFrames(10); // the reader thread ends

    // No address is passed: the client goes back to the host and port kept from connect().
    ASSERT_TRUE(c->reconnect());
    ASSERT_TRUE(pumpUntil([&] { return l.connectResults.size() >= 2; }));
    EXPECT_EQ(l.connectResults, (std::vector<bool>{true, true}));
    // Packets go on counting across connections: 0 and 1 are the first greeting and login reply, 2
    // and 3 the second pair.
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 3; })) << "the new connection's greeting";
    EXPECT_EQ(l.packets[2].command, 0);
    logIn();
    ASSERT_TRUE(pumpUntil([&] { return l.packets.size() >= 4; }));
    EXPECT_EQ(l.packets[3].command, 1);
    EXPECT_TRUE(c->isConnected());
    EXPECT_EQ(server.countLines("CONNECT 2"), 1);
    // The server sees the second connection as number 2. The closing space keeps the login's
    // command 1 apart from longer numbers such as 1001.
    EXPECT_EQ(server.countLines("RECV 2 1 "), 1);
    EXPECT_EQ(l.disconnects, 1);
    EXPECT_EQ(l.offMainThreadCalls, 0);
}

TEST_F(SocketClientLoopback, ReconnectWithoutAStoredPortDoesNothing) {
    auto destroyed = std::make_shared<bool>(false);
    auto* c = new ProbeClient(destroyed);
    slots_.push_back({c, destroyed});
    c->initThread();
    EXPECT_FALSE(c->isDoConnection());
    // connect() was never called, so there is no port to return to and the call gives false
    // without trying.
    EXPECT_FALSE(c->reconnect());
    EXPECT_FALSE(c->isConnected());
}

} // namespace
