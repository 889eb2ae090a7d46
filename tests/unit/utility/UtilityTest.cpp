#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/SystemClock.h"

#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

TEST(UtilityNumbers, Formats) {
    struct Case {
        long n;
        const char *standard, *point, *millions;
    };
    const Case cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {1000, "1,000", "1.000", "1,000"},
        {-1234, "-1,234", "-1234", "-1,234"},
        {999999, "999,999", "999.999", "999,999"},
        {1000000, "1,000,000", "1.000.000", "1M"},
        {1234567, "1,234,567", "1.234.567", "1M"},
        {12345678, "12,345,678", "12.345.678", "12M"},
        {-12345678, "-12,345,678", "-12345678", "-12M"},
        {1234567890123L, "1,234,567,890,123", "1.234.567.890.123", "1,234,567M"},
        {LONG_MIN, "-9,223,372,036,854,775,808", "-9223372036854775808", "-9,223,372,036,854M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Utility::standardNumber(c.n), c.standard);
        EXPECT_EQ(Utility::pointNumber(c.n), c.point);
        EXPECT_EQ(Utility::numberToM(c.n), c.millions);
        EXPECT_EQ(Utility::convertIntLongToString(c.n), std::to_string(c.n));
    }
    EXPECT_EQ(Utility::vectorToString({1, 2, 3}), "1,2,3,");
    EXPECT_EQ(Utility::vectorToString({}), "");
}

TEST(UtilityNumbers, PriceCurve) {
    const int t[] = {60, 3600, 86400};
    const int p[] = {1, 20, 260};
    const std::pair<int, int> cases[] = {
        {0, 0},     {1, 1},       {30, 1},      {60, 1},       {61, 1},       {3600, 20},
        {5400, 25}, {86400, 260}, {86401, 261}, {172800, 520}, {172830, 521}, {86400 + 3600, 280},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::calculateExchangeCost(c.first, t, p, 3), c.second) << c.first;

    // Resource curve: single precision in the documented order; double precision gives 519 here.
    const int rt[] = {100, 1000, 10000, 100000, 1000000, 10000000};
    const int rp[] = {1, 5, 25, 125, 600, 3000};
    EXPECT_EQ(Utility::calculateExchangeCost(848421, rt, rp, 6), 520);
    EXPECT_EQ(Utility::calculateExchangeCost(999999, rt, rp, 6), 599);
    EXPECT_EQ(Utility::calculateExchangeCost(550, rt, rp, 6), 3);
    EXPECT_EQ(Utility::calculateExchangeCost(20000000, rt, rp, 6), 6000);

    EXPECT_EQ(Utility::calculateExchangeCost(10, nullptr, p, 3), 0);
    const int zero[] = {0};
    EXPECT_EQ(Utility::calculateExchangeCost(5, zero, p, 1), 0); // no division by a zero threshold
}

// The premium prices of time and of resources, each on its own curve.
TEST(UtilityNumbers, PremiumPrices) {
    struct Case {
        const char* key; // "time" for getCostToBuyTime
        int amount;
        int price;
    };
    const Case cases[] = {
        {"time", 0, 0},          {"time", 30, 2},         {"time", 60, 2},
        {"time", 1830, 21},      {"time", 3600, 40},      {"time", 604800, 2000},
        {"time", 1209600, 4000}, {"time", 1209601, 4002}, {"gold", 0, 0},
        {"gold", 50, 2},         {"gold", 100, 2},        {"gold", 550, 6},
        {"elixir", 550, 6},      {"darkElixir", 5, 5},    {"darkElixir", 100, 50},
        {"gold", 100000, 250},   {"uranium", 550, 6},     {"darkElixir", 200000, 12000},
    };
    for (const Case& c : cases) {
        const CostStruct cost = std::string(c.key) == "time" ? Utility::getCostToBuyTime(c.amount)
                                                             : Utility::getCostToBuyResources(c.key, c.amount);
        EXPECT_EQ(cost.key, "coin") << c.key;
        EXPECT_EQ(cost.amount, c.price) << c.key << " " << c.amount;
    }
}

TEST(UtilityNumbers, RandomBetweenStaysInRange) {
    srand48(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Utility::randomBetween(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Utility::randomBetween(1, 2), 1);
    EXPECT_EQ(Utility::randomBetween(4, 4), 4); // reported, no division by zero
    const int wide = Utility::randomBetween(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(UtilityTexts, CleanUp) {
    EXPECT_EQ(Utility::toUpper("abc-Xyz_9\xC3\xA9"), "ABC-XYZ_9\xC3\xA9");
    EXPECT_EQ(Utility::replaceString("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(Utility::replaceString("abc", "x", "+"), "abc"); // absent: the text as it is
    EXPECT_EQ(Utility::replaceString("abc", "", "+"), "abc");
    EXPECT_EQ(Utility::removeEOLString("line one\nline two\n"), "line one");
    EXPECT_EQ(Utility::removeEOLString("single"), "single");

    const std::pair<std::string, std::string> blanks[] = {
        {"  a   b ", "a b"}, {"", ""}, {"   ", ""}, {"a", "a"}, {"a\t  b", "a\t b"}, {" x y z ", "x y z"},
    };
    for (const auto& c : blanks) EXPECT_EQ(Utility::standardizedString(c.first), c.second) << c.first;
    EXPECT_EQ(Utility::filterSpecialCharater(" a,b/c\"d\\e;f'g  h "), "abcdefg h");
}

TEST(UtilityTexts, SolveNameCountsUtf16Units) {
    struct Case {
        std::string name;
        int max;
        std::string expected;
    };
    const Case cases[] = {
        {"abcdefghij", 8, "abcdefg..."},
        {"abcdefgh", 8, "abcdefgh"},
        {"", 3, ""},
        {"\xC4\x90\xC3\xB4ng Nam", 5, "\xC4\x90\xC3\xB4ng..."},          // two-byte letters are one unit
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80x", 4, "\xF0\x9F\x98\x80..."}, // emoji are two units
        {"ab\xF0\x9F\x98\x80", 3, "ab..."},                              // never half a pair
        {"abc", 1, "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::solveName(c.name, c.max), c.expected) << c.name;
}

TEST(UtilityTexts, SplitKeepsEveryPiece) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {",,", {"", "", ""}}, {"", {""}}, {"a,", {"a", ""}}, {"a,b", {"a", "b"}}, {",a", {"", "a"}}, {"a", {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::split(c.first, ','), c.second) << c.first;
}

TEST(UtilityTexts, UrlEncodeKnownVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"a b&c~", "a%20b%26c~"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"!*'();:@&=+$,/?#[]", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\0\n", 2), "%00%0A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::UrlEncode(c.first), c.second) << c.first;
    EXPECT_EQ(Utility::char2hex('\xff'), "FF");
    EXPECT_EQ(Utility::char2hex(' '), "20");
}

TEST(UtilityKeys, ObjectTypeAndNumber) {
    const struct {
        const char* key;
        const char* type;
        int number;
    } cases[] = {{"DEF_3", "DEF", 3}, {"TOW_1", "TOW", 1}, {"A_B_12", "A", 12}, {"TRA", "TRA", 0}, {"42", "42", 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::getObjectType(c.key), c.type);
        EXPECT_EQ(Utility::getObjectTypeNumber(c.key), c.number);
    }
    EXPECT_EQ(Utility::getNameImageByTypeItem("ITEM_3"), "ITEM_3.png");
}

class UtilityScrambler : public ::testing::Test {
protected:
    void TearDown() override { AppSettings::destroyInstance(); }
};

TEST_F(UtilityScrambler, FixedVectorAndRoundTrip) {
    std::string data = "brakmoor scrambled data!";
    auto* bytes = reinterpret_cast<unsigned char*>(&data[0]);
    Utility::xOrData(bytes, static_cast<int>(data.size()));
    const unsigned char expected[] = {0x14, 0x39, 0x04, 0x07, 0x03, 0x00, 0x1d, 0x26, 0x41, 0x00, 0x13, 0x46,
                                      0x3e, 0x3a, 0x13, 0x1a, 0x2e, 0x01, 0x4c, 0x0a, 0x0e, 0x06, 0x35, 0x40};
    ASSERT_EQ(data.size(), sizeof(expected));
    EXPECT_EQ(0, memcmp(data.data(), expected, sizeof(expected)));
    Utility::xOrData(bytes, static_cast<int>(data.size()));
    EXPECT_EQ(data, "brakmoor scrambled data!");

    std::string part = "abcdef";
    Utility::xOrDataString(reinterpret_cast<unsigned char*>(&part[0]), "abc"); // only as many bytes as the text
    EXPECT_EQ(part.substr(3), "def");
    EXPECT_NE(part.substr(0, 3), "abc");
    Utility::xOrData(nullptr, 4);
}

TEST_F(UtilityScrambler, KeyComesFromTheSettings) {
    AppSettings::getInstance()->setString(AppSettings::kDataScramblerKey, "AB");
    unsigned char bytes[] = {0, 0, 0};
    Utility::xOrData(bytes, 3);
    EXPECT_EQ(bytes[0], 'A');
    EXPECT_EQ(bytes[1], 'B');
    EXPECT_EQ(bytes[2], 'A');
    AppSettings::getInstance()->reset();
    EXPECT_EQ(AppSettings::getInstance()->getString(AppSettings::kDataScramblerKey).size(), 15u);
}

TEST(UtilityMisc, CurlWriteAppends) {
    std::string target = "x";
    char data[] = "abcdef";
    EXPECT_EQ(Utility::curl_write(data, 2, 3, &target), 6u);
    EXPECT_EQ(target, "xabcdef");
    EXPECT_FALSE(Utility::checkMaintain());
    EXPECT_FALSE(Utility::parseMaintain("{\"maintain\":true}"));
}

TEST(UtilityDurations, EveryFormatOverChosenDurations) {
    struct Case {
        long secs;
        const char *full, *fullCap, *shortForm, *shortCap, *clock;
    };
    const Case cases[] = {
        {0, "", "", "0s", "0S", "0"},
        {5, "5s", "5S", "5s", "5S", "00:05"},
        {59, "59s", "59S", "59s", "59S", "00:59"},
        {61, "1m1s", "1M 1S", "1m1s", "1M 1S", "01:01"},
        {65, "1m5s", "1M 5S", "1m5s", "1M 5S", "01:05"},
        {120, "2m", "2M ", "2m0s", "2M 0S", "02:00"},
        {3600, "1h", "1H ", "1h", "1H ", "1:00:00"},
        {3661, "1h1m1s", "1H 1M 1S", "1h1m", "1H 1M ", "1:01:01"},
        {3725, "1h2m5s", "1H 2M 5S", "1h2m", "1H 2M ", "1:02:05"},
        {23 * 3600 + 59 * 60 + 59, "23h59m59s", "23H 59M 59S", "23h59m", "23H 59M ", "23:59:59"},
        {86400, "1d0h", "1D 0H ", "1d", "1D ", "0:00:00"},
        {86461, "1d0h1m1s", "1D 0H 1M 1S", "1d", "1D ", "0:01:01"},
        {90000, "1d1h", "1D 1H ", "1d1h", "1D 1H ", "1:00:00"},
        {90061, "1d1h1m1s", "1D 1H 1M 1S", "1d1h", "1D 1H ", "1:01:01"},
        {31 * 86400 + 7, "31d0h7s", "31D 0H 7S", "31d", "31D ", "0:00:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secs);
        EXPECT_EQ(Utility::timeToString(c.secs), c.full);
        EXPECT_EQ(Utility::timeToStringCap(c.secs), c.fullCap);
        EXPECT_EQ(Utility::timeToShortString(c.secs), c.shortForm);
        EXPECT_EQ(Utility::timeToShortStringCap(c.secs), c.shortCap);
        EXPECT_EQ(Utility::convertToStringTime(c.secs), c.clock);
    }
}

} // namespace

namespace {

// A time stamp from a server may be any number: one past the calendar's years is held at its
// ends (and shown as a date) instead of overflowing the conversion.
TEST(UtilityDurations, AStampBeyondTheCalendarIsHeldAtItsEnds) {
    engine::SystemClock::setUtcOffsetSeconds(0);
    const struct {
        long stamp;
        const char* date;
        int year; // since 1900
    } cases[] = {
        {0, "01-01", 70},
        {LONG_MAX, "31-12", 9999 - 1900},
        {LONG_MIN, "01-01", 1 - 1900},
        {253402300799L, "31-12", 9999 - 1900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(Utility::convertTimeStampToString(c.stamp), c.date);
        EXPECT_EQ(engine::SystemClock::localTime(static_cast<double>(c.stamp)).tm_year, c.year);
    }
    EXPECT_EQ(engine::SystemClock::localTime(std::nan("")).tm_year, 70) << "not a number reads as 0";
    engine::SystemClock::reset();
}

TEST(UtilityTrace, NothingIsWrittenWithoutTheStorageFolder) {
    const char* name = "brakmoor-utility-trace.txt";
    std::remove(name);
    Utility::writeToFile(name, "off\n", false);
    Utility::writeToFile(name, "no folder\n", true); // no Java side: the folder is unknown
    FILE* f = std::fopen(name, "r");
    EXPECT_EQ(f, nullptr);
    if (f != nullptr) std::fclose(f);
}

// A made trace line is formatted only when it would be written.
TEST(UtilityTrace, AMadeLineIsNotMadeWhereNothingTakesIt) {
    const char* name = "brakmoor-utility-trace.txt";
    std::remove(name);
    for (bool enabled : {false, true}) { // off, and on with no Java side: the folder is unknown
        SCOPED_TRACE(enabled);
        int made = 0;
        Utility::writeMadeToFile(
            name,
            [&made] {
                ++made;
                return std::string("made\n");
            },
            enabled);
        EXPECT_EQ(made, 0);
    }
    FILE* f = std::fopen(name, "r");
    EXPECT_EQ(f, nullptr);
    if (f != nullptr) std::fclose(f);
}

} // namespace

#include "Engine/Utility/GameFacts.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"

namespace {

TEST(UtilityKeys, GiftCodeKeyHoldsTheUserId) {
    installGameProviders();
    const int saved = GameDataMgr::uId;
    GameDataMgr::uId = 4711;
    EXPECT_EQ(Utility::getKeySaveGiftCode("WELCOME"), "giftcode_4711WELCOME");
    GameDataMgr::uId = saved;
    GameFacts::install(nullptr);
}

} // namespace
