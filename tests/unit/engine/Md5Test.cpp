/*
 * Compares the lowercase hex digest of md5Hex() with known results, from the empty text up to 80
 * digits, which is longer than one 64-byte MD5 block.
 */
#include "engine/base/Md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5Test, MatchesTheRfcTestSuite) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::md5Hex(c.first), c.second) << c.first;
}

} // namespace
