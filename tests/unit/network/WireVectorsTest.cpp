// The byte vectors of the packet encodings and the frame codec, in one table: each row is the
// bytes on the wire and what the code must make of them (or make them from).
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Network/packet/MessageBuffer.h"
#include "Engine/Network/packet/PacketFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Pairs a row's bytes with the check that uses them. The helpers below each build one kind of row:
// they move the bytes in and wrap the row's own operation in a closure, and the test at the end
// hands every row's bytes to its own check. Depending on the helper, those bytes are the input to
// read or the output to expect, so a row states them once.
struct WireVector {
    const char* name;
    Bytes wire;
    std::function<void(const Bytes&)> check;
};

// The result points into b and is valid only while b lives and keeps its size; the checks use it
// within one call.
const char* chars(const Bytes& b) { return reinterpret_cast<const char*>(b.data()); }
int count(const Bytes& b) { return static_cast<int>(b.size()); }

// Row whose bytes are what the put operations write into a fresh buffer.
WireVector put(const char* name, Bytes wire, std::function<void(MessageBuffer&)> write) {
    // The closure holds its own copy of write, because it runs from the table long after this
    // function's parameters are gone.
    return {name, std::move(wire), [write](const Bytes& expected) {
                // 64 bytes is room enough for the put rows, whose longest vector is 8 bytes. A
                // longer row would need a larger packet here.
                CPacket p(64);
                write(p);
                // Comparing up to getSize() also catches extra bytes. For example putShort(70000),
                // which is 0x11170, must leave just 0x11 and 0x70.
                EXPECT_EQ(Bytes(p.getData(), p.getData() + p.getSize()), expected);
            }};
}

// Row whose bytes are read back by the get operations.
WireVector get(const char* name, Bytes wire, std::function<void(MessageBuffer&)> read) {
    return {name, std::move(wire), [read](const Bytes& in) {
                MessageBuffer b(chars(in), count(in));
                read(b);
                // A read of the wrong width can still return the right value, so the leftover
                // count is checked too. A getShort that took one byte of FF FE would leave 1.
                EXPECT_EQ(b.getRemaining(), 0) << "every byte of the vector is consumed";
            }};
}

// Row whose bytes are the frame of an outgoing packet.
WireVector packed(const char* name, Bytes wire, std::function<void(CPacket&)> fill, short command) {
    // Both the body writer and the command are copied into the closure, as the row outlives this
    // call.
    return {name, std::move(wire), [fill, command](const Bytes& expected) {
                CmdSendCustomMessage p(command);
                fill(p);
                // The body is filled before pack(), and pack() comes before packPacket, which
                // builds the frame from the finished packet.
                p.pack();
                // Starts at an impossible length, so the range below is right only if packPacket
                // sets it.
                int n = -1;
                // The caller owns the returned array, and the char[] form of unique_ptr frees it
                // with delete[].
                std::unique_ptr<char[]> f(PacketFactory::packPacket(&p, n));
                // A failed ASSERT returns from this closure only, so the remaining rows of the
                // table still run.
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(Bytes(f.get(), f.get() + n), expected);
            }};
}

// Row whose bytes are the front of the reader's buffer; the frame length it announces.
WireVector sized(const char* name, Bytes wire, int expected) {
    // The expected value counts the whole frame, not just the payload: 90 00 04 gives 1 + 2 + 4 =
    // 7, and 98 00 00 00 10 gives 1 + 4 + 16 = 21. It is -1 while the length field is incomplete.
    // At the cap, 0x7FFFFB + 5 makes 8388608, and one more byte turns the answer into
    // kFrameTooLarge.
    return {name, std::move(wire),
            [expected](const Bytes& in) { EXPECT_EQ(PacketFactory::getValidSize(chars(in), count(in)), expected); }};
}

// Row whose bytes are one received frame.
WireVector decoded(const char* name, Bytes wire, int controller, int command, int error, Bytes body) {
    // Captures by value, so the expected numbers and the body live as long as the row.
    return {name, std::move(wire), [=](const Bytes& in) {
                std::unique_ptr<CPacket> p(PacketFactory::analyzeData(chars(in), count(in)));
                // Stops this row before a null packet is dereferenced.
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->getControllerId(), controller);
                EXPECT_EQ(p->getCommandId(), command);
                // Only the controller byte and the two command bytes have been read by now, which
                // leaves the position at 3 with the error byte still unread.
                EXPECT_EQ(p->getPosition(), 3);
                EXPECT_FALSE(p->isHeaderParsed());
                // The second step of decoding: a packet made over the same payload parses the full
                // header, including the error byte. p is declared first and so outlives reply.
                CPacket reply(p->getData(), p->getCapacity());
                reply.parseHeader();
                EXPECT_EQ(reply.getControllerId(), controller);
                EXPECT_EQ(reply.getCommandId(), command);
                EXPECT_EQ(reply.getErrorCode(), error);
                // The body starts after 1 controller, 2 command and 1 error byte. In the 0x98 row
                // the payload 01 00 25 03 09 gives command 37, error 3 and the body 09; a payload
                // of exactly 4 bytes gives an empty body.
                EXPECT_EQ(Bytes(reply.getData() + 4, reply.getData() + reply.getCapacity()), body);
            }};
}

// Pi as a big-endian IEEE 754 double. Two rows share it, to show that getDouble cuts the value to
// 3 while getDoubleA keeps the fraction.
const Bytes kPi{0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18};

TEST(WireVectors, PacketsAndFrames) {
    const std::vector<WireVector> table = {
        // Packet encodings.
        put("putByte keeps the low 8 bits", {0xC8}, [](MessageBuffer& b) { b.putByte(0x1C8); }),
        put("putShort(70000)", {0x11, 0x70}, [](MessageBuffer& b) { b.putShort(70000); }),
        put("putShort(-2)", {0xFF, 0xFE}, [](MessageBuffer& b) { b.putShort(-2); }),
        put("putInt big-endian", {1, 2, 3, 4}, [](MessageBuffer& b) { b.putInt(0x01020304); }),
        put("putInt(-2)", {0xFF, 0xFF, 0xFF, 0xFE}, [](MessageBuffer& b) { b.putInt(-2); }),
        put("putLong high word 1, low word 2", {0, 0, 0, 1, 0, 0, 0, 2},
            [](MessageBuffer& b) { b.putLong((1LL << 32) | 2); }),
        put("putLong(-1)", Bytes(8, 0xFF), [](MessageBuffer& b) { b.putLong(-1); }),
        put("putBytes has no length", {'a', 'b'}, [](MessageBuffer& b) { b.putBytes("ab", 2); }),
        put("putByteArray", {0, 3, 'x', 'y', 'z'}, [](MessageBuffer& b) { b.putByteArray("xyz", 3); }),
        put("putString empty", {0, 0}, [](MessageBuffer& b) { b.putString(""); }),
        put("putString UTF-8 as is", {0, 3, 'h', 0xC3, 0xA9}, [](MessageBuffer& b) { b.putString("h\xc3\xa9"); }),
        get("getByte 0xC8 is 200", {0xC8}, [](MessageBuffer& b) { EXPECT_EQ(b.getByte(), 200); }),
        get("getBool 1", {1}, [](MessageBuffer& b) { EXPECT_TRUE(b.getBool()); }),
        get("getBool 0", {0}, [](MessageBuffer& b) { EXPECT_FALSE(b.getBool()); }),
        get("getBool 2", {2}, [](MessageBuffer& b) { EXPECT_FALSE(b.getBool()); }),
        get("getBool 255", {255}, [](MessageBuffer& b) { EXPECT_FALSE(b.getBool()); }),
        get("getShort FF FE", {0xFF, 0xFE}, [](MessageBuffer& b) { EXPECT_EQ(b.getShort(), -2); }),
        get("getUnsignedShort FF FE", {0xFF, 0xFE}, [](MessageBuffer& b) { EXPECT_EQ(b.getUnsignedShort(), 65534); }),
        get("getInt signed", {0xFF, 0xFF, 0xFF, 0xFE}, [](MessageBuffer& b) { EXPECT_EQ(b.getInt(), -2); }),
        get("getLong high word first", {0, 0, 0, 1, 0, 0, 0, 2},
            [](MessageBuffer& b) { EXPECT_EQ(b.getLong(), (1LL << 32) | 2); }),
        get("getDouble pi is 3", kPi, [](MessageBuffer& b) { EXPECT_EQ(b.getDouble(), 3); }),
        get("getDoubleA pi", kPi, [](MessageBuffer& b) { EXPECT_EQ(b.getDoubleA(), 3.141592653589793); }),
        get("getDouble -2.5 truncates toward zero", {0xC0, 0x04, 0, 0, 0, 0, 0, 0},
            [](MessageBuffer& b) { EXPECT_EQ(b.getDouble(), -2); }),
        get("getDouble a server time", {0x41, 0xDA, 0x5C, 0x89, 0, 0, 0, 0},
            [](MessageBuffer& b) { EXPECT_EQ(b.getDouble(), 1769088000LL); }),
        get("getDouble NaN has no integer: 0", {0x7F, 0xF8, 0, 0, 0, 0, 0, 0},
            [](MessageBuffer& b) { EXPECT_EQ(b.getDouble(), 0); }),
        get("getDouble +inf saturates", {0x7F, 0xF0, 0, 0, 0, 0, 0, 0},
            [](MessageBuffer& b) { EXPECT_EQ(b.getDouble(), std::numeric_limits<long long>::max()); }),
        get("getString empty", {0, 0}, [](MessageBuffer& b) { EXPECT_EQ(b.getString(), ""); }),
        get("getString", {0, 2, 'o', 'k'}, [](MessageBuffer& b) { EXPECT_EQ(b.getString(), "ok"); }),
        get("getCharArray reports its length", {0, 3, 1, 2, 3},
            [](MessageBuffer& b) {
                // A length no array can have, so the check for 3 proves that getCharArray wrote
                // it.
                int n = -1;
                // The array belongs to the caller, and unique_ptr releases it even when an ASSERT
                // below returns early.
                std::unique_ptr<char[]> a(b.getCharArray(n));
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(n, 3);
                EXPECT_EQ(a[2], 3);
            }),
        // Frames the system sends.
        packed(
            "empty 3004 request", {0x90, 0x00, 0x03, 0x01, 0x0B, 0xBC}, [](CPacket&) {}, 3004),
        packed(
            "10-byte body, length 13",
            {0x90, 0x00, 0x0D, 0x01, 0x03, 0xF7, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'},
            [](CPacket& p) { p.putBytes("0123456789", 10); }, 1015),
        packed(
            "log-in shaped body", {0x90, 0x00, 0x08, 0x01, 0x00, 0x01, 0x00, 0x02, 'k', 'y', 0x0E},
            [](CPacket& p) {
                // The string writes 00 02 'k' 'y' and the byte adds 0E, 5 bytes in all. With the 3
                // bytes of controller and command the frame announces 8.
                p.putString("ky");
                p.putByte(14);
            },
            1),
        // Frame lengths.
        sized("1 byte buffered", {0x90}, -1),
        sized("2 bytes buffered", {0x90, 0x00}, -1),
        sized("90 00 04 is 7 before the payload arrives", {0x90, 0x00, 0x04}, 7),
        sized("length 0x8000", {0x90, 0x80, 0x00}, 32771),
        sized("length 0xFFFF", {0x90, 0xFF, 0xFF}, 65538),
        sized("0x98 with 4 bytes", {0x98, 0x00, 0x00, 0x00}, -1),
        sized("0x98 with 5 bytes", {0x98, 0x00, 0x00, 0x00, 0x10}, 21),
        sized("0xB8", {0xB8, 0x00, 0x01, 0x00, 0x00}, 65541),
        sized("0x10: only bits 5 and 3 are read", {0x10, 0x00, 0x04}, 7),
        sized("0x18: wide although bit 7 is clear", {0x18, 0x00, 0x00, 0x00, 0x04}, 9),
        sized("wide length at the cap", {0x98, 0x00, 0x7F, 0xFF, 0xFB},
              static_cast<int>(PacketFactory::kMaxFrameBytes)),
        sized("wide length one past the cap", {0x98, 0x00, 0x7F, 0xFF, 0xFC}, PacketFactory::kFrameTooLarge),
        sized("wide length 0x7FFFFFFF, no overflow", {0x98, 0x7F, 0xFF, 0xFF, 0xFF}, PacketFactory::kFrameTooLarge),
        sized("wide length 0xFFFFFFFF, no overflow", {0x98, 0xFF, 0xFF, 0xFF, 0xFF}, PacketFactory::kFrameTooLarge),
        // Frames received.
        decoded("90 00 04 01 00 01 00", {0x90, 0x00, 0x04, 0x01, 0x00, 0x01, 0x00}, 1, 1, 0, {}),
        decoded("0x10 header still decoded", {0x10, 0x00, 0x04, 0x01, 0x00, 0x01, 0x00}, 1, 1, 0, {}),
        decoded("0x98 header", {0x98, 0x00, 0x00, 0x00, 0x05, 0x01, 0x00, 0x25, 0x03, 0x09}, 1, 37, 3, {0x09}),
        decoded("0x90 with a body", {0x90, 0x00, 0x06, 0x01, 0x03, 0xE9, 0x00, 0xAB, 0xCD}, 1, 1001, 0, {0xAB, 0xCD}),
        decoded("0xB0: zlib stream of 01 00 00 00",
                {0xB0, 0x00, 0x0C, 0x78, 0x9C, 0x63, 0x64, 0x60, 0x60, 0x00, 0x00, 0x00, 0x08, 0x00, 0x02}, 1, 0, 0,
                {}),
    };
    // SCOPED_TRACE adds the row's name to any failure inside the closures, whose own lines are
    // shared by many rows.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        row.check(row.wire);
    }
}

} // namespace
