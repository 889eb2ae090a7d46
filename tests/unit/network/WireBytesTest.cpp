// The frame builder the codec and reply tests feed from, against literal bytes: a wrong length
// width or header here would make those tests pass or fail on frames the servers never send.
#include "support/WireBytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Runs the builder two ways: this test compares its frames and payloads with hand-written bytes,
// and the next sends its compressed output through zlib's own inflate and expects the input back.
// The first catches a wrong width or byte order, the second a wrong wrapper.
TEST(WireBytes, FramesAndReplyPayloadsAreTheLiteralBytes) {
    struct Case {
        const char* name;
        Bytes built;
        Bytes expected;
    };
    // Braces make this the two bytes 7 and 'x'; the parentheses below make 0x1234 copies of 'b'.
    // That length has unequal high and low bytes, so swapping them would show.
    const Bytes body{7, 'x'};
    const Bytes big(0x1234, 'b');
    Bytes bigFrame{0x90, 0x12, 0x34};
    bigFrame.insert(bigFrame.end(), big.begin(), big.end());
    const std::vector<Case> cases = {
        {"plain: two-byte length", wire_bytes::framed(0x90, body), {0x90, 0x00, 0x02, 7, 'x'}},
        {"bit 5 alone keeps the two-byte length", wire_bytes::framed(0xB0, body), {0xB0, 0x00, 0x02, 7, 'x'}},
        {"wide: four-byte length", wire_bytes::framed(0x98, body), {0x98, 0x00, 0x00, 0x00, 0x02, 7, 'x'}},
        {"wide and compressed", wire_bytes::framed(0xB8, body), {0xB8, 0x00, 0x00, 0x00, 0x02, 7, 'x'}},
        {"length high byte first", wire_bytes::framed(0x90, big), bigFrame},
        {"empty", wire_bytes::framed(0x90, Bytes{}), {0x90, 0x00, 0x00}},
        {"reply payload", wire_bytes::replyPayload(3004, 7, body), {0x01, 0x0B, 0xBC, 0x07, 7, 'x'}},
        {"negative command", wire_bytes::replyPayload(-2, 0, Bytes{}), {0x01, 0xFF, 0xFE, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.built, c.expected);
    }
    // Every container gets the same bytes.
    const std::string asString = wire_bytes::framed(wire_bytes::kPlainHeader,
                                                    wire_bytes::replyPayload(1013, 0, std::string(1, '\6')));
    // The explicit 8 is needed because the literal holds zero bytes; without it the string would
    // end after 0x90.
    EXPECT_EQ(asString, std::string("\x90\x00\x05\x01\x03\xF5\x00\x06", 8));
    wire_bytes::Body b;
    b.byte(6);
    // Dropping 3 bytes removes the header and the two-byte length, which leaves the payload alone.
    EXPECT_EQ(wire_bytes::as<std::string>(wire_bytes::reply(1013, 0, b)), asString.substr(3));
}

TEST(WireBytes, DeflatedBytesInflateBackUnderTheirWrapper) {
    struct Case {
        const char* name;
        int windowBits;
        unsigned char first; // 0x78 starts a zlib stream, 0x1F a gzip one
    };
    Bytes payload{1, 0x03, 0xEA, 0};
    // A run that repeats every 13 bytes compresses well, so the size check below holds.
    for (int i = 0; i < 5000; ++i) payload.push_back(static_cast<unsigned char>(i % 13));
    for (const Case& c : {Case{"zlib", wire_bytes::kZlibWindow, 0x78}, Case{"gzip", wire_bytes::kGzipWindow, 0x1F}}) {
        SCOPED_TRACE(c.name);
        const Bytes packed = wire_bytes::deflated(payload, c.windowBits);
        ASSERT_FALSE(packed.empty());
        EXPECT_EQ(packed[0], c.first);
        EXPECT_LT(packed.size(), payload.size());
        z_stream s{};
        ASSERT_EQ(inflateInit2(&s, c.windowBits), Z_OK);
        // The 16 spare bytes let output that is too long show up as a wrong size.
        Bytes back(payload.size() + 16);
        s.next_in = const_cast<unsigned char*>(packed.data());
        s.avail_in = static_cast<uInt>(packed.size());
        s.next_out = back.data();
        s.avail_out = static_cast<uInt>(back.size());
        // EXPECT rather than ASSERT, so a failure here still reaches inflateEnd and the stream
        // state is freed.
        EXPECT_EQ(inflate(&s, Z_FINISH), Z_STREAM_END);
        back.resize(s.total_out);
        inflateEnd(&s);
        EXPECT_EQ(back, payload);
    }
}

} // namespace
