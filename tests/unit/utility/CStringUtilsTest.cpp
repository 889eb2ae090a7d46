#include "Engine/Utility/Base64.h"
#include "Engine/Utility/CStringUtils.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
    std::string text, from, to;
    bool changed;
    std::string once, all;
};

TEST(CStringUtils, ReplaceFirstAndAll) {
    const ReplaceCase cases[] = {
        {"Level @level of @level", "@level", "5", true, "Level 5 of @level", "Level 5 of 5"},
        {"no placeholder", "@level", "5", false, "no placeholder", "no placeholder"},
        {"abc", "", "x", false, "abc", "abc"},
        {"aaa", "a", "aa", true, "aaaa", "aaaaaa"}, // the inserted text is not searched again
        {"", "a", "b", false, "", ""},
        {"@n@n", "@n", "", true, "@n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.from);
        std::string once = c.text;
        EXPECT_EQ(CStringUtils::replace(once, c.from, c.to), c.changed);
        EXPECT_EQ(once, c.once);
        std::string all = c.text;
        CStringUtils::replaceAll(all, c.from, c.to);
        EXPECT_EQ(all, c.all);
    }
}

TEST(CStringUtils, ReplaceWithNumbers) {
    std::string t = "@a and @a";
    EXPECT_TRUE(CStringUtils::replace(t, "@a", -12));
    EXPECT_EQ(t, "-12 and @a");
    t = "@g @g";
    CStringUtils::replaceAll(t, "@g", 7);
    EXPECT_EQ(t, "7 7");
    t = "@big";
    CStringUtils::replaceAll(t, "@big", 9876543210123LL);
    EXPECT_EQ(t, "9876543210123");
    EXPECT_EQ(CStringUtils::toString(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(CStringUtils, StringToNumReadsLeadingDigits) {
    const std::pair<std::string, int> cases[] = {
        {"42abc", 42}, {"abc", 0}, {"", 0}, {"007", 7}, {"-5", 0}, {"12 34", 12}, {"99999999999999", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(CStringUtils::stringToNum(c.first), c.second) << c.first;
}

TEST(CStringUtils, SplitDropsTrailingPieceOnly) {
    struct Case {
        std::string text;
        bool ok;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"x;y;", true, {"x", "y"}},
        {";x", true, {"", "x"}},
        {"a;;b", true, {"a", "", "b"}},
        {"ab", true, {"ab"}},
        {"x", true, {"x"}}, // a one-character text is one piece
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> pieces{"kept"};
        EXPECT_EQ(CStringUtils::split(c.text, ';', pieces), c.ok);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected); // appends, never clears
    }
}

TEST(CStringUtils, PopulateMapKeepsFirstEntry) {
    const auto m = CStringUtils::populateMap("a:1;b:2;a:3;junk;c:x;d:-4;");
    const std::map<std::string, int> expected{{"a", 1}, {"b", 2}, {"c", 0}, {"d", -4}};
    EXPECT_EQ(m, expected);
    EXPECT_TRUE(CStringUtils::populateMap("").empty());
}

TEST(CStringUtils, StrToWstrWidensEachByte) {
    std::wstring w;
    EXPECT_TRUE(CStringUtils::StrToWstr(w, std::string("a\xC3\xA9")));
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], L'a');
    EXPECT_EQ(static_cast<unsigned>(w[1]), 0xC3u);
    EXPECT_EQ(static_cast<unsigned>(w[2]), 0xA9u);
}

TEST(CStringUtils, XorStringRoundTripsAgainstDefaultKey) {
    EXPECT_EQ(CStringUtils::xOrString(""), "");
    const std::string scrambled = CStringUtils::xOrString("secret12");
    EXPECT_EQ(scrambled, std::string("\x1e\x0a\x11\x04\x04\x07\x5a\x5f", 8));
    EXPECT_EQ(CStringUtils::xOrString(scrambled), "secret12");
}

TEST(Base64, KnownVectors) {
    // RFC 4648 section 10 and the one-to-three byte tails.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
        {"ab", "YWI="},
        {"a", "YQ=="},
        {std::string("\xff\xfe\x00\x3e\x3f", 5), "//4APj8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            base64_encode(reinterpret_cast<const unsigned char*>(c.first.data()), static_cast<int>(c.first.size())),
            c.second);
    }
    EXPECT_EQ(base64_encode(nullptr, 3), "");
}

// equals answers as text == literal does.
TEST(CStringUtils, EqualsAnswersAsTheStringComparison) {
    const struct {
        std::string text;
        const char* literal;
    } cases[] = {
        {"DEF_8", "DEF_8"}, {"DEF_8", "DEF_80"}, {"DEF_80", "DEF_8"}, {"DEF_9", "DEF_8"},
        {"", ""},           {"", "DEF_8"},       {"DEF_8", ""},       {std::string("DEF\0_8", 6), "DEF"},
        {"def_8", "DEF_8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.literal);
        EXPECT_EQ(CStringUtils::equals(c.text, c.literal), c.text == c.literal);
    }
    EXPECT_TRUE(CStringUtils::equals("DEF_8", "DEF_8"));
    EXPECT_FALSE(CStringUtils::equals("DEF_8", "DEF_9"));
}

} // namespace
