// The socket client over a scripted socket: how it cuts the byte stream and how it writes.
#include "Engine/Network/CommonSocket.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "engine/base/Director.h"
#include "engine/base/SystemClock.h"
#include "support/ClientProbe.h"
#include "support/LogCapture.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using testing_support::pumpFrames;
using testing_support::pumpUntil;
using testing_support::RecordingListener;

namespace {

// Reads hand out scripted chunks; writes take at most `writeLimit` bytes a call, and every
// second call takes nothing (a full socket).
class ScriptedSocket : public CommonSocket {
public:
    // Connecting succeeds at once for whatever host and port are given, so the tests need no
    // network.
    int connectSocket(const char*, int) override { return 1; }

    // Blocks like a real socket until a chunk arrives or the socket is closed. Chunks left at
    // closing are still handed out, and 0 is returned once none remain. One call takes bytes from
    // the first chunk alone, so a test decides where the stream is cut by how it splits its feed
    // calls.
    int readData(std::vector<char>& buffer, int count) override {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return closed || !chunks.empty(); });
        if (chunks.empty()) return 0;
        std::string& c = chunks.front();
        const int n = std::min<int>(count, static_cast<int>(c.size()));
        // The buffer is enlarged when it is too small but never shrunk, so the caller must go by
        // the returned count and not by the buffer's size.
        if (buffer.size() < static_cast<size_t>(n)) buffer.resize(static_cast<size_t>(n));
        std::copy(c.begin(), c.begin() + n, buffer.begin());
        c.erase(0, static_cast<size_t>(n));
        if (c.empty()) chunks.pop_front();
        return n;
    }

    // The failures are checked in order: an error gives -1, a full peer gives 0, and otherwise odd
    // calls take up to writeLimit bytes and even calls take none. The client must therefore treat
    // 0 as "try again" and not as a loss.
    int sendData(const char* bytes, int count) override {
        std::lock_guard<std::mutex> lock(mutex);
        if (failWrites) return -1;
        if (acceptNothing) return 0;
        if (++writeCalls % 2 == 0) return 0;
        const int n = std::min(count, writeLimit);
        written.append(bytes, static_cast<size_t>(n));
        return n;
    }

    // The notification wakes a reader blocked in readData; without it that thread would wait for a
    // chunk that never comes.
    void closeSocket() override {
        std::lock_guard<std::mutex> lock(mutex);
        closed = true;
        ready.notify_all();
    }

    void feed(const std::string& bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        chunks.push_back(bytes);
        ready.notify_all();
    }

    std::string writtenBytes() {
        std::lock_guard<std::mutex> lock(mutex);
        return written;
    }

    // Shows how much the reader has left behind, which is how the flood test sees that reading has
    // stopped.
    size_t unreadBytes() {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (const std::string& c : chunks) n += c.size();
        return n;
    }

    // A half-open peer: its socket buffer is full and stays full.
    void setAcceptNothing() {
        std::lock_guard<std::mutex> lock(mutex);
        acceptNothing = true;
    }

    void setFailWrites() {
        std::lock_guard<std::mutex> lock(mutex);
        failWrites = true;
    }

    // With 3 bytes a call, a 15-byte frame needs five accepted writes with empty ones in between.
    int writeLimit = 3;

private:
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::string> chunks;
    std::string written;
    bool closed = false;
    bool failWrites = false;
    bool acceptNothing = false;
    int writeCalls = 0;
};

// Puts the scripted socket where the client would make its own, and reports its destruction
// through a flag. The flag belongs to the fixture, which therefore has to outlive the client.
class ScriptedClient : public OrvoClient {
public:
    explicit ScriptedClient(std::shared_ptr<ScriptedSocket> s, bool* destroyed)
        : socket_(std::move(s)), destroyed_(destroyed) {}
    ~ScriptedClient() override { *destroyed_ = true; }

protected:
    std::shared_ptr<CommonSocket> makeSocket() override { return socket_; }

private:
    std::shared_ptr<ScriptedSocket> socket_;
    bool* destroyed_;
};

std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

// A reply frame with error 0.
std::string reply(int command, const std::string& body) {
    return wire_bytes::framed(wire_bytes::kPlainHeader, wire_bytes::replyPayload(command, 0, body));
}

class OrvoClientScripted : public ::testing::Test {
protected:
    // The client's thread is started and the listener set before connecting, so the result has
    // somewhere to go. The main loop is pumped until that result arrives, and each test then
    // starts connected.
    void SetUp() override {
        socket = std::make_shared<ScriptedSocket>();
        client = new ScriptedClient(socket, &destroyed);
        client->initThread();
        client->setListener(&listener);
        client->connect("scripted", 1);
        ASSERT_TRUE(pumpUntil([&] { return !listener.connectResults.empty(); }));
    }

    // A test that has already released the client sets ownerReleased, so it is not released twice.
    // The wait matters because the client holds pointers to the listener and the destroyed flag,
    // both members of this fixture. The Director goes after the client, and the clock is reset for
    // the next test.
    void TearDown() override {
        if (!ownerReleased) {
            client->disconnect();
            client->release();
        }
        EXPECT_TRUE(pumpUntil([&] { return destroyed; }));
        engine::Director::destroyInstance();
        engine::SystemClock::reset();
    }

    std::shared_ptr<ScriptedSocket> socket;
    ScriptedClient* client = nullptr;
    bool destroyed = false;
    bool ownerReleased = false;
    RecordingListener listener;
};

TEST_F(OrvoClientScripted, FramesAreWrittenWholeAndInOrderAcrossPartialWrites) {
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        CmdSendCustomMessage m(static_cast<short>(2000 + i));
        m.putString("frame-" + std::to_string(i));
        client->send(&m);
        // By the bytes: 0x90, a payload length of 12, controller 1, the command with its high byte
        // first, the string length 7 and the seven letters. The payload is 1 + 2 + 2 + 7 = 12.
        expected += bytes({0x90, 0, 12, 1, (2000 + i) >> 8, (2000 + i) & 0xFF, 0, 7}) + "frame-" + std::to_string(i);
    }
    ASSERT_TRUE(pumpUntil([&] { return client->pendingSendCount() == 0; }));
    EXPECT_EQ(socket->writtenBytes(), expected);
}

TEST_F(OrvoClientScripted, AFrameSplitOverThreeReadsIsDeliveredOnceAfterTheThird) {
    const std::string f = reply(1015, bytes({0x41, 0xDA, 0x5C, 0x89, 0, 0, 0, 0}));
    // The first cut falls inside the three-byte frame header, before the length is complete. The
    // second comes after the four-byte reply header, with the whole body still to come.
    socket->feed(f.substr(0, 2));
    socket->feed(f.substr(2, 5));
    pumpFrames(10);
    EXPECT_TRUE(listener.packets.empty());
    socket->feed(f.substr(7));
    ASSERT_TRUE(pumpUntil([&] { return !listener.packets.empty(); }));
    // More frames are pumped after the delivery, so a second copy of the packet would have time to
    // show up.
    pumpFrames(5);
    ASSERT_EQ(listener.packets.size(), 1u);
    EXPECT_EQ(listener.packets[0].command, 1015);
    EXPECT_EQ(listener.packets[0].body.size(), 8u);
}

TEST_F(OrvoClientScripted, AReadEndingOneByteIntoTheNextHeaderWaitsForTheRest) {
    const std::string a = reply(1013, bytes({5})), b = reply(1040, bytes({0, 0, 0, 9}));
    // The one extra byte already belongs to the second frame. It must be kept until the rest
    // arrives, or the stream would be cut wrongly from there on.
    socket->feed(a + b.substr(0, 1));
    ASSERT_TRUE(pumpUntil([&] { return !listener.packets.empty(); }));
    pumpFrames(10);
    ASSERT_EQ(listener.packets.size(), 1u);
    socket->feed(b.substr(1));
    ASSERT_TRUE(pumpUntil([&] { return listener.packets.size() == 2; }));
    EXPECT_EQ(listener.packets[1].command, 1040);
    EXPECT_EQ(listener.packets[1].body, bytes({0, 0, 0, 9}));
}

TEST_F(OrvoClientScripted, AFloodStopsTheReaderAtTheQueueBoundsAndEveryFrameArrivesInOrder) {
    struct Case {
        const char* name;
        size_t maxFrames, maxBytes;
        int bodyBytes; // after the sequence number
    };
    const std::vector<Case> table = {
        {"frame count", 16, OrvoClient::kMaxReceivedBytes, 0},
        {"bytes", OrvoClient::kMaxReceivedFrames, 4000, 300},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        listener.packets.clear();
        // The previous case ends with everything delivered and nothing left in the socket, so new
        // limits start from an empty queue.
        client->setReceiveLimits(c.maxFrames, c.maxBytes);
        constexpr int kFrames = 1000;
        // Each body begins with the frame's number, so a lost, repeated or swapped frame shows up
        // in the comparison at the end.
        std::string flood;
        for (int i = 0; i < kFrames; ++i)
            flood += reply(1040, wire_bytes::as<std::string>(wire_bytes::Body().intv(i).bytes()) +
                                     std::string(static_cast<size_t>(c.bodyBytes), 'f'));
        const size_t frameBytes = flood.size() / kFrames;
        socket->feed(flood);
        // Nobody delivers: the reader fills the queue up to the frame that would pass a bound,
        // and stops reading there.
        const size_t bound = std::min(c.maxFrames, c.maxBytes / frameBytes);
        const auto filled = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The test thread sleeps instead of pumping, so no frame leaves the queue while the reader
        // fills it.
        while (client->receivedCount() < bound && std::chrono::steady_clock::now() < filled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const size_t queued = client->receivedCount();
        EXPECT_EQ(queued, bound);
        EXPECT_LE(queued, c.maxFrames);
        EXPECT_LE(queued * frameBytes, c.maxBytes);
        EXPECT_GT(socket->unreadBytes(), 0u) << "the rest stays in the socket";
        // Deliver as fast as the client allows, not one frame per rendered frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (listener.packets.size() < static_cast<size_t>(kFrames) && std::chrono::steady_clock::now() < deadline) {
            client->dispatchResponseCallbacks(0);
            // An empty queue means the reader has yet to refill it after being held back, so this
            // thread gives way to it.
            if (client->receivedCount() == 0) std::this_thread::yield();
        }
        ASSERT_EQ(listener.packets.size(), static_cast<size_t>(kFrames));
        for (int i = 0; i < kFrames; ++i)
            ASSERT_EQ(listener.packets[i].body.substr(0, 4), bytes({0, 0, i >> 8, i & 0xFF}));
        EXPECT_EQ(socket->unreadBytes(), 0u);
    }
}

TEST_F(OrvoClientScripted, APeerThatTakesNothingIsLostOnceAfterTheStallTimeOut) {
    engine::SystemClock::setWallSeconds(1000);
    socket->setAcceptNothing();
    CmdSendCustomMessage m(2002);
    client->send(&m);
    // Lets the client run into the full socket before the clock moves, so that the stall is
    // measured from second 1000.
    pumpFrames(5);
    engine::SystemClock::advance(OrvoClient::kSendStallSeconds - 1);
    pumpFrames(5);
    EXPECT_EQ(listener.disconnects, 0) << "a slow peer is given its time";
    // Two more seconds take the wait from one second short of the limit to one second past it.
    engine::SystemClock::advance(2);
    ASSERT_TRUE(pumpUntil([&] { return listener.disconnects > 0; }, 5));
    // Neither three more time-outs nor another send may report the loss a second time.
    engine::SystemClock::advance(OrvoClient::kSendStallSeconds * 3);
    client->send(&m);
    pumpFrames(10);
    EXPECT_EQ(listener.disconnects, 1);
    EXPECT_EQ(listener.offMainThreadCalls, 0);
}

TEST_F(OrvoClientScripted, TheSendQueueRefusesFramesPastItsBound) {
    engine::SystemClock::setWallSeconds(1000); // stands still: no stall is declared meanwhile
    socket->setAcceptNothing();
    testing_support::LogCapture log;
    const std::string body(60000, 'b');
    // On the wire each body gains six bytes: three of frame header, one of controller and two of
    // command.
    const size_t frame = body.size() + 6;
    // Twice as many frames are offered as the queue can hold, so the bound is certain to be
    // reached.
    for (size_t i = 0; i < 2 * OrvoClient::kMaxSendBytes / frame; ++i) {
        CmdSendCustomMessage m(2002);
        // A custom message has room for 10000 body bytes unless more is reserved, so this must
        // come before the 60000 bytes are put.
        m.reserveBody(static_cast<int>(body.size()));
        m.putBytes(body.data(), static_cast<int>(body.size()));
        client->send(&m);
    }
    // Refused frames are dropped with a log line and are not counted as pending. A full queue
    // alone is not a lost connection.
    EXPECT_EQ(client->pendingSendCount(), OrvoClient::kMaxSendBytes / frame);
    EXPECT_TRUE(log.contains("send queue full"));
    EXPECT_EQ(listener.disconnects, 0);
}

// Inflating happens before the main thread sees a frame: a frame that inflates toward the cap
// is ready, or refused, while the main loop does not run at all.
TEST_F(OrvoClientScripted, CompressedFramesAreInflatedOffTheMainThread) {
    testing_support::LogCapture log;
    // Staying 64 bytes below the cap leaves room for the reply header, so the inflated frame is
    // still accepted.
    const std::vector<char> big(static_cast<size_t>(PacketFactory::kMaxFrameBytes) - 64, 'z');
    const std::vector<char> payload = wire_bytes::replyPayload(1002, 0, big);
    std::string bomb = wire_bytes::as<std::string>(wire_bytes::framed(
        wire_bytes::kPlainHeader | 0x20 | wire_bytes::kWideLengthBit, wire_bytes::deflated(payload)));
    std::string tooBig = wire_bytes::as<std::string>(wire_bytes::framed(
        wire_bytes::kPlainHeader | 0x20 | wire_bytes::kWideLengthBit,
        wire_bytes::deflated(std::vector<char>(static_cast<size_t>(PacketFactory::kMaxFrameBytes) + 1, 'y'))));
    // The frame over the cap goes first, so the arrival of the second one also shows that the
    // reader carries on after a refusal.
    socket->feed(tooBig + bomb);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Sleeping without pumping keeps the main loop still, so the inflating and the refusal can
    // have happened on the reader's side alone.
    while (std::chrono::steady_clock::now() < deadline &&
           !(log.contains("cannot be inflated") && client->receivedCount() == 1))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(log.contains("cannot be inflated")) << "refused by the reader";
    EXPECT_EQ(client->receivedCount(), 1u);
    EXPECT_TRUE(listener.packets.empty());
    // The frame was ready in the queue but not yet delivered; pumping the main loop now hands it
    // to the listener.
    ASSERT_TRUE(pumpUntil([&] { return !listener.packets.empty(); }));
    EXPECT_EQ(listener.packets[0].command, 1002);
    EXPECT_EQ(listener.packets[0].body.size(), big.size());
}

TEST_F(OrvoClientScripted, AMalformedFrameIsDroppedAndTheNextOneStillArrives) {
    // A compressed frame that does not inflate, then a good one.
    socket->feed(bytes({0xB0, 0, 4, 1, 2, 3, 4}) + reply(1013, bytes({6})));
    // 0xB0 is the plain 0x90 with the 0x20 compression bit set. The length of 4 is still valid, so
    // the reader can skip exactly those bytes and find the next header, and one bad payload does
    // not cost the connection.
    ASSERT_TRUE(pumpUntil([&] { return !listener.packets.empty(); }));
    EXPECT_EQ(listener.packets[0].command, 1013);
    EXPECT_EQ(listener.disconnects, 0);
}

TEST_F(OrvoClientScripted, AWriteErrorReportsTheLossOnceAndKeepsTheFrame) {
    socket->setFailWrites();
    CmdSendCustomMessage m(1);
    client->send(&m);
    ASSERT_TRUE(pumpUntil([&] { return listener.disconnects > 0; }));
    // A send after the loss still joins the queue, which makes two pending frames, but it must not
    // report the loss again.
    client->send(&m);
    pumpFrames(10);
    EXPECT_EQ(listener.disconnects, 1);
    EXPECT_EQ(client->pendingSendCount(), 2u) << "unsent frames stay queued";
    EXPECT_EQ(listener.offMainThreadCalls, 0);
}

TEST_F(OrvoClientScripted, AnOwnerReleasingTheClientInsideTheLossCallbackIsSafe) {
    // As the session owner does: forget the client while it reports the loss.
    listener.onDisconnectedHook = [&] {
        // This may be the last reference, dropped while the client is still inside its own
        // callback. The client has to stay alive until that call returns.
        client->release();
        ownerReleased = true;
    };
    // Closing makes the waiting read return 0, which the client takes as the loss that triggers
    // the hook.
    socket->closeSocket();
    ASSERT_TRUE(pumpUntil([&] { return destroyed; }));
    EXPECT_EQ(listener.disconnects, 1);
}

TEST(OrvoClientText, ByteToString) {
    // The length is passed separately because the second byte is zero and would end a C string.
    // Each byte becomes two uppercase hex digits and a space, the last one included.
    EXPECT_EQ(OrvoClient::byte_2_str("\x90\x00\x0b", 3), "90 00 0B ");
    EXPECT_EQ(OrvoClient::byte_2_str(nullptr, 0), "");
}

} // namespace
