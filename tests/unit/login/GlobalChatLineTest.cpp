// The world-chat line as the chat server sends it, and what a bad one gives.
#include "Game/Network/Chat/ChatCommands.h"
#include "Game/Network/Chat/CndReceiveGlobalChat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Builds chat packets byte by byte, highest byte first, and checks what CndReceiveGlobalChat reads
// from them. The string and number helpers both write through the integer one, and line() joins
// their output into a packet that can carry an error or be cut short.
std::string be(uint64_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}
// A two-byte length comes before the characters: "hello" is 00 05 and then its five bytes.
std::string text(const std::string& s) { return be(s.size(), 2) + s; }
std::string number(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return be(bits, 8);
}
// A nonzero error ends the packet after the error byte; whole = false leaves out only the last
// four bytes, the sender's level.
std::string line(int error, double time, bool whole = true) {
    std::string p = std::string("\x01", 1) + be(chat_cmd::GLOBAL_CHAT, 2) + static_cast<char>(error);
    if (error) return p;
    p += be(7, 4) + text("player7") + text("hello") + number(time) + be(0, 4);
    if (whole) p += be(12, 4);
    return p;
}

TEST(GlobalChatLine, ReadsTheSixFieldsAndRefusesWhatCannotBe) {
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        int time;
    };
    // 1e300 and NaN have no int value and converting them is undefined in C++, so the reader must
    // give 0 instead, while the rest of the line is still read.
    const Case cases[] = {
        {"a line", line(0, 1767225600.0), true, 1767225600},
        {"a short line", line(0, 1.0, false), false, 1},
        {"a time past the range", line(0, 1e300), true, 0},
        {"a time that is no number", line(0, std::numeric_limits<double>::quiet_NaN()), true, 0},
        {"an error line has no body", line(3, 0), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CndReceiveGlobalChat reply(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(reply.readData(), c.read);
        if (!c.read) continue;
        EXPECT_EQ(reply.time, c.time);
        if (reply.getErrorCode() == 0) {
            EXPECT_EQ(reply.senderId, 7);
            EXPECT_EQ(reply.senderName, "player7");
            EXPECT_EQ(reply.message, "hello");
            EXPECT_EQ(reply.senderLevel, 12);
        } else {
            EXPECT_EQ(reply.getErrorCode(), 3);
            EXPECT_EQ(reply.message, "");
        }
    }
}

} // namespace
