/*
 * Packets are written field by field and read back through a cursor, and these tests pin down what
 * happens at the edges of the buffer. A read or write that does not fit is refused whole: it logs
 * one IndexOutOfBoundsException line, and the cursor or size stays where it was. The tests count
 * those lines through a log capture and compare the position or size afterwards. The last two
 * tests add the reply header, which has to be parsed before the body is read.
 */
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/CmdReceiveHandshake.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Network/packet/MessageBuffer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Counts matching lines rather than looking for one, so a refused call that reported twice would
// fail as well.
int overrunReports(const testing_support::LogCapture& log) {
    int n = 0;
    for (const auto& l : log.lines())
        if (l.find("IndexOutOfBoundsException") != std::string::npos) ++n;
    return n;
}

TEST(MessageBuffer, WrittenBytesReadBackAfterReload) {
    CmdSendCustomMessage out(2001);
    out.putByte(7);
    out.putShort(-300);
    out.putInt(123456789);
    out.putLong(-5);
    out.putString("tarn");
    // Fields carry no type marks, so they must be read in the order they were written. The
    // packet's data starts at its first body byte, with no header to skip.
    MessageBuffer in;
    in.reload(out.getData(), out.getSize());
    EXPECT_EQ(in.getByte(), 7);
    EXPECT_EQ(in.getShort(), -300);
    EXPECT_EQ(in.getInt(), 123456789);
    EXPECT_EQ(in.getLong(), -5);
    EXPECT_EQ(in.getString(), "tarn");
    EXPECT_EQ(in.getRemaining(), 0);
}

// One refused read: the bytes, the call that also checks its own result, and the cursor position
// expected afterwards.
struct OverrunCase {
    const char* name;
    Bytes input;
    std::function<void(MessageBuffer&)> read;
    int positionAfter;
};

// A read that does not fit reports once, yields 0 or nothing and leaves the cursor alone.
TEST(MessageBuffer, ReadsThatDoNotFitReportOnceAndTouchNothing) {
    const std::vector<OverrunCase> cases = {
        {"short with one byte left",
         {9, 0x7F},
         [](MessageBuffer& b) {
             // This read succeeds and moves the cursor to 1. The short then needs two bytes with
             // one left, so the cursor must stay at 1.
             b.getByte();
             EXPECT_EQ(b.getShort(), 0);
         },
         1},
        {"byte on empty", {}, [](MessageBuffer& b) { EXPECT_EQ(b.getByte(), 0); }, 0},
        {"int with three left", {1, 2, 3}, [](MessageBuffer& b) { EXPECT_EQ(b.getInt(), 0); }, 0},
        {"double with seven left", Bytes(7, 0x40), [](MessageBuffer& b) { EXPECT_EQ(b.getDouble(), 0); }, 0},
        {"string longer than the bytes", {0, 5, 'a', 'b'}, [](MessageBuffer& b) { EXPECT_EQ(b.getString(), ""); }, 0},
        {"char array with half a length",
         {0},
         [](MessageBuffer& b) {
             // Starting from 7 shows that the refused call really sets the length to 0.
             int n = 7;
             EXPECT_EQ(b.getCharArray(n), nullptr);
             EXPECT_EQ(n, 0);
         },
         0},
        {"getBytes past the limit", {1, 2}, [](MessageBuffer& b) { EXPECT_EQ(b.getBytes(3), nullptr); }, 0},
        {"getBytes with a negative count", {1, 2}, [](MessageBuffer& b) { EXPECT_EQ(b.getBytes(-1), nullptr); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is built before the capture starts, so the one report counted comes from the
        // read.
        MessageBuffer b(reinterpret_cast<const char*>(c.input.data()), static_cast<int>(c.input.size()));
        testing_support::LogCapture log;
        c.read(b);
        EXPECT_EQ(overrunReports(log), 1);
        EXPECT_EQ(b.getPosition(), c.positionAfter);
    }
}

TEST(MessageBuffer, CustomMessageTakesTenThousandBodyBytesAndReportsOneMore) {
    CmdSendCustomMessage msg(3004);
    EXPECT_EQ(msg.getControllerId(), 1);
    EXPECT_EQ(msg.getCommandId(), 3004);
    EXPECT_FALSE(msg.isWaitForReply());
    EXPECT_EQ(msg.getSize(), 0);
    // A custom message has room for 10000 body bytes: filling it exactly reports nothing, and one
    // byte more is refused with the size unchanged.
    const std::string body(10000, 'x');
    testing_support::LogCapture log;
    msg.putBytes(body.data(), 10000);
    EXPECT_EQ(msg.getSize(), 10000);
    EXPECT_EQ(overrunReports(log), 0);
    msg.putByte(1);
    EXPECT_EQ(overrunReports(log), 1);
    EXPECT_EQ(msg.getSize(), 10000);
}

TEST(MessageBuffer, WritesThatDoNotFitAreDroppedWhole) {
    testing_support::LogCapture log;
    // The int takes four of the five bytes. The short needs two, the string 2 + 4 and the array
    // far more, which makes three reports and a size of 4. The null array is refused before its
    // bytes are needed.
    CPacket p(5);
    p.putInt(1);
    p.putShort(2); // needs 2, one left
    p.putString("abcd");
    p.putByteArray(nullptr, 70000);
    EXPECT_EQ(p.getSize(), 4);
    EXPECT_EQ(overrunReports(log), 3);
    // A packet made without a size has no room at all, so even one byte is refused.
    CPacket none;
    none.putByte(1);
    EXPECT_EQ(none.getSize(), 0);
    EXPECT_EQ(overrunReports(log), 4);
}

TEST(MessageBuffer, StringLongerThanItsLengthFieldIsRefused) {
    testing_support::LogCapture log;
    // The capacity of 70010 would hold either string, so the refusal is due to the two-byte length
    // field, which ends at 65535. The longest string allowed takes 65535 + 2 = 65537 bytes.
    CPacket p(70010);
    p.putString(std::string(65536, 'a'));
    EXPECT_EQ(p.getSize(), 0);
    EXPECT_EQ(overrunReports(log), 1);
    p.putString(std::string(65535, 'a'));
    EXPECT_EQ(p.getSize(), 65537);
}

TEST(CPacket, ParseHeaderReadsOnce) {
    // The header is one byte of controller, two of command with the high byte first (0x03E9 is
    // 1001) and one of error code.
    const unsigned char bytes[] = {1, 0x03, 0xE9, 5, 0xAA};
    CPacket p(reinterpret_cast<const char*>(bytes), 5);
    EXPECT_FALSE(p.isHeaderParsed());
    p.parseHeader();
    EXPECT_TRUE(p.isHeaderParsed());
    EXPECT_EQ(p.getControllerId(), 1);
    EXPECT_EQ(p.getCommandId(), 1001);
    EXPECT_EQ(p.getErrorCode(), 5);
    EXPECT_EQ(p.getPosition(), 4);
    // A second parse must change nothing. If it read on, it would swallow 0xAA, the first body
    // byte.
    p.parseHeader();
    EXPECT_EQ(p.getPosition(), 4);
    EXPECT_EQ(p.getCommandId(), 1001);
    EXPECT_EQ(p.getErrorCode(), 5);
    EXPECT_EQ(p.getByte(), 0xAA);
}

TEST(CPacket, HandshakeReadsHeaderThenString) {
    const unsigned char bytes[] = {1, 0, 0, 0, 0, 2, 'o', 'k'};
    CmdReceiveHandshake h(reinterpret_cast<const char*>(bytes), sizeof bytes);
    // readData parses the header itself before the string: four header bytes, a length of 2, then
    // "ok".
    h.readData();
    EXPECT_EQ(h.getCommandId(), 0);
    EXPECT_EQ(h.getErrorCode(), 0);
    EXPECT_EQ(h.getMessage(), "ok");
}

} // namespace
