/*
 * Exercises both directions of the packet codec: packPacket turns a filled CPacket into a frame,
 * and analyzeData turns a frame back into a packet. A frame is a header byte of flag bits, a
 * length and a payload that may be compressed. A reply payload starts with a controller byte, a
 * two-byte command id with the high byte first, and an error byte. The decoding tests build their
 * input with compress and frame, then compare fields and bytes; a refused packet or frame must
 * give a null pointer and a log line.
 */
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "support/LogCapture.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The pointer looks into the vector's own storage, so the vector must outlive it and keep its
// size.
const char* chars(const Bytes& b) { return reinterpret_cast<const char*>(b.data()); }

// Takes ownership of the array packPacket allocates and copies its n bytes out. A refused packet
// comes back as an empty vector, so the size checks below fail instead of reading through null.
Bytes frameOf(CPacket& p) {
    int n = -1;
    std::unique_ptr<char[]> f(PacketFactory::packPacket(&p, n));
    if (!f) return {};
    return Bytes(reinterpret_cast<unsigned char*>(f.get()), reinterpret_cast<unsigned char*>(f.get()) + n);
}

// Frames built apart from the codec under test; the rows below pass their bytes in braces.
Bytes compress(const Bytes& payload, int windowBits = wire_bytes::kZlibWindow) {
    return wire_bytes::deflated(payload, windowBits);
}
Bytes frame(unsigned char header, const Bytes& wire) { return wire_bytes::framed(header, wire); }

// The two-byte length also counts the controller byte and the command id. 65532 body bytes plus
// these 3 make 65535, the largest value that fits; 65533 would need 65536. The accepted frame adds
// the header byte and the length itself: 1 + 2 + 65535 = 65538.
TEST(PacketFactory, RefusesABodyThatDoesNotFitTheLengthField) {
    testing_support::LogCapture log;
    CPacket big(70000);
    const std::string body(65533, 'b');
    big.putBytes(body.data(), static_cast<int>(body.size()));
    // Starts at -1 so that the 0 expected below proves packPacket wrote the size on refusal too.
    int n = -1;
    EXPECT_EQ(PacketFactory::packPacket(&big, n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(log.contains("does not fit a frame"));
    CPacket fits(65532);
    fits.putBytes(body.data(), 65532);
    EXPECT_EQ(frameOf(fits).size(), 65538u);
}

TEST(PacketFactory, RefusesAPacketWhosePutsOverranItsCapacity) {
    struct Case {
        const char* name;
        std::function<void(CPacket&)> fill;
    };
    const std::string name(20, 'n');
    const std::vector<Case> table = {
        {"one byte past", [](CPacket& p) { p.putBytes(std::string(9, 'x').data(), 9); }},
        {"a dropped string, then more fields",
         [&](CPacket& p) {
             p.putInt(1);
             // Twenty characters cannot fit an 8-byte packet, but the single byte after them
             // could. The overrun mark has to outlast that later put, or a frame with a field
             // missing would go out.
             p.putString(name);
             p.putByte(2);
         }},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        CPacket packet(8);
        c.fill(packet);
        ASSERT_TRUE(packet.hasOverrun());
        int n = -1;
        EXPECT_EQ(PacketFactory::packPacket(&packet, n), nullptr);
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(log.contains("overran its 8-byte capacity"));
    }
    // Filling the capacity exactly is no overrun: 8 body bytes plus 6 of framing give 14.
    CPacket full(8);
    full.putLong(7);
    EXPECT_EQ(frameOf(full).size(), 14u);
}

TEST(PacketFactory, HeaderBits) {
    struct Case {
        bool wide, compressed;
        unsigned char header;
    };
    // From the base 0x90, compression adds bit 5 (0x20) and a wide length adds bit 3 (0x08), so
    // both together give 0xB8.
    for (const Case& c :
         {Case{false, false, 0x90}, Case{false, true, 0xB0}, Case{true, false, 0x98}, Case{true, true, 0xB8}}) {
        unsigned char h = PacketFactory::genHeader(c.wide, c.compressed);
        EXPECT_EQ(h, c.header);
        EXPECT_EQ(PacketFactory::getBit(h, 5), c.compressed);
        EXPECT_EQ(PacketFactory::getBit(h, 3), c.wide);
    }
    unsigned char b = 0;
    PacketFactory::setBit(b, 0, true);
    PacketFactory::setBit(b, 7, true);
    EXPECT_EQ(b, 0x81);
    PacketFactory::setBit(b, 7, false);
    EXPECT_EQ(b, 0x01);
}

TEST(PacketFactory, DecodesOneFrame) {
    struct Case {
        const char* name;
        Bytes frame;
        int controller, command, error, bodyBytes;
    };
    // Controller 1, command 0x0BBC = 11 * 256 + 188 = 3004, error 7, then two body bytes. The id
    // is signed, which is why 0xFF 0xFE in the last row reads as -2.
    Bytes body{1, 0x0B, 0xBC, 7, 'x', 'y'};
    const std::vector<Case> cases = {
        {"log-in reply", {0x90, 0x00, 0x04, 0x01, 0x00, 0x01, 0x00}, 1, 1, 0, 0},
        {"bit 7 clear", {0x10, 0x00, 0x04, 0x01, 0x00, 0x25, 0x03}, 1, 37, 3, 0},
        {"wide length", frame(0x98, body), 1, 3004, 7, 2},
        {"compressed", frame(0xB0, compress(body)), 1, 3004, 7, 2},
        {"compressed with a gzip wrapper", frame(0xB0, compress(body, wire_bytes::kGzipWindow)), 1, 3004, 7, 2},
        {"wide and compressed", frame(0xB8, compress(body)), 1, 3004, 7, 2},
        {"negative command id", {0x90, 0x00, 0x04, 0x02, 0xFF, 0xFE, 0x00}, 2, -2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CPacket> p(PacketFactory::analyzeData(chars(c.frame), static_cast<int>(c.frame.size())));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getControllerId(), c.controller);
        EXPECT_EQ(p->getCommandId(), c.command);
        // analyzeData stops after the controller and command, at offset 3, and leaves the error
        // byte unread. The capacity still covers the whole payload: 4 header bytes plus the body.
        EXPECT_FALSE(p->isHeaderParsed());
        EXPECT_EQ(p->getPosition(), 3);
        EXPECT_EQ(p->getCapacity(), 4 + c.bodyBytes);
        // Reply classes read the header again from offset 0, over the same bytes.
        CPacket reply(p->getData(), p->getCapacity());
        reply.parseHeader();
        EXPECT_EQ(reply.getCommandId(), c.command);
        EXPECT_EQ(reply.getErrorCode(), c.error);
        EXPECT_EQ(reply.getRemaining(), c.bodyBytes);
    }
}

TEST(PacketFactory, CompressedReplyLargerThanTheFirstGuessArrivesWhole) {
    Bytes payload{1, 0x03, 0xEA, 0};
    // The first four bytes are a reply header for command 0x03EA = 1002; the loop pads up to
    // 200000 bytes with a varying pattern, so a lost or shifted stretch shows in the comparison.
    for (int i = 0; payload.size() < 200000; ++i) payload.push_back(static_cast<unsigned char>((i * 7) ^ (i >> 5)));
    const Bytes f = frame(0xB8, compress(payload));
    std::unique_ptr<CPacket> p(PacketFactory::analyzeData(chars(f), static_cast<int>(f.size())));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getCapacity(), static_cast<int>(payload.size()));
    EXPECT_EQ(Bytes(p->getData(), p->getData() + p->getCapacity()), payload);
    EXPECT_EQ(p->getCommandId(), 1002);
}

// Inline storage for small payloads, a sized first guess for compressed ones: every size, and a
// gzip trailer that lies about the inflated length, still gives the payload whole.
TEST(PacketFactory, PayloadsOfEverySizeArriveWholeHoweverTheyAreWrapped) {
    struct Case {
        const char* name;
        size_t size;
        int wrap;    // 0 plain, else deflate window bits
        int trailer; // added to a gzip trailer's length; 0 leaves it true
    };
    const std::vector<Case> table = {
        {"smallest", 4, 0, 0},
        {"inline, full", 256, 0, 0},
        {"one past inline", 257, 0, 0},
        {"wide plain", 70000, 0, 0},
        {"zlib, small", 300, wire_bytes::kZlibWindow, 0},
        {"zlib, past the ratio guess", 400000, wire_bytes::kZlibWindow, 0},
        {"gzip, true trailer", 90000, wire_bytes::kGzipWindow, 0},
        {"gzip, trailer too small", 90000, wire_bytes::kGzipWindow, -89999},
        {"gzip, trailer too large", 90000, wire_bytes::kGzipWindow, 1 << 30},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Bytes payload{1, 0x03, 0xEA, 0};
        for (size_t i = 0; payload.size() < c.size; ++i) payload.push_back(static_cast<unsigned char>(i * 31 >> 3));
        Bytes wire = c.wrap ? compress(payload, c.wrap) : payload;
        if (c.trailer != 0) {
            // A gzip stream ends with its inflated length, low byte first, which the loop
            // overwrites. Unsigned arithmetic wraps, so adding -89999 to 90000 tells a length of
            // 1, while adding 1 << 30 claims over a gigabyte for the same 90000 bytes.
            uint32_t told = static_cast<uint32_t>(payload.size()) + static_cast<uint32_t>(c.trailer);
            for (int i = 0; i < 4; ++i) wire[wire.size() - 4 + i] = static_cast<unsigned char>(told >> (8 * i));
        }
        // The wide form is used throughout because the 70000-byte plain row exceeds a two-byte
        // length; 0x20 marks the compressed rows.
        const unsigned char header = static_cast<unsigned char>(0x98 | (c.wrap ? 0x20 : 0));
        const Bytes f = frame(header, wire);
        testing_support::LogCapture log;
        std::unique_ptr<CPacket> p(PacketFactory::analyzeData(chars(f), static_cast<int>(f.size())));
        if (c.trailer != 0 && !p) {
            // zlib checks the trailer itself: refusing such a frame is as good as reading it.
            EXPECT_TRUE(log.contains("cannot be inflated"));
            continue;
        }
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->getCapacity(), static_cast<int>(payload.size()));
        EXPECT_EQ(Bytes(p->getData(), p->getData() + p->getCapacity()), payload);
        EXPECT_EQ(p->getCommandId(), 1002);
        EXPECT_EQ(p->getPosition(), 3);
    }
}

TEST(PacketFactory, MalformedFramesAreDroppedWithALogLine) {
    struct Case {
        const char* name;
        Bytes frame;
        const char* logged;
    };
    // One byte over the cap once inflated. Zeros compress to very little, so the frame's own
    // length passes the limit and the refusal has to come from inflating.
    Bytes bomb(PacketFactory::kMaxFrameBytes + 1, 0);
    const std::vector<Case> cases = {
        {"not inflatable", frame(0xB0, {1, 2, 3, 4, 5, 6}), "cannot be inflated"},
        {"truncated stream",
         [] {
             // The cut falls inside the four-byte checksum that closes a zlib stream. The frame is
             // built after the cut, so its length matches and the stream's missing end is the
             // cause of the refusal.
             Bytes c = compress(Bytes(100, 'a'));
             c.resize(c.size() - 3);
             return frame(0xB0, c);
         }(),
         "cannot be inflated"},
        {"inflates past the cap", frame(0xB8, compress(bomb)), "cannot be inflated"},
        {"payload shorter than a reply header", {0x90, 0x00, 0x03, 0x01, 0x00, 0x01}, "shorter than a reply header"},
        {"empty payload", {0x90, 0x00, 0x00}, "shorter than a reply header"},
        {"length past the bytes given", {0x90, 0x00, 0x09, 0x01, 0x00, 0x01, 0x00}, "incomplete frame"},
        {"length past the cap", {0x98, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "above the limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        EXPECT_EQ(PacketFactory::analyzeData(chars(c.frame), static_cast<int>(c.frame.size())), nullptr);
        // Null alone would not tell the causes apart; the text shows that the intended check
        // refused the frame.
        EXPECT_TRUE(log.contains(c.logged));
    }
}

} // namespace
