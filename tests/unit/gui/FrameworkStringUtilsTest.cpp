/*
 * Runs one input through text, number and scrambling helpers that share a name across classes, and
 * pins where their results part. Most cases are rows of a table walked in a loop, and SCOPED_TRACE
 * names the failing row in several of them. The first tests call the helpers directly, while the
 * SameNameScramblers tests run on the app fixture because they use stored keys and resource files.
 * Expected values record what each family does, so a changed rule in one helper must not be copied
 * to its namesake.
 */
#include "Engine/GUI/framework/BugsUtils.h"
#include "Engine/GUI/framework/FileUtils.h"
#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/GUI/framework/StringUtils.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Node.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <climits>
#include <type_traits>

namespace {

TEST(FrameworkStringUtils, PlaceholdersAndNumbers) {
    std::string t = "@number of @number";
    // Only the first match is replaced, and the result tells whether there was one. An empty
    // search text counts as no match.
    EXPECT_TRUE(fr::StringUtils::replace(t, "@number", 3));
    EXPECT_EQ(t, "3 of @number");
    EXPECT_FALSE(fr::StringUtils::replace(t, "", "x"));
    EXPECT_FALSE(fr::StringUtils::replace(t, "@none", "x"));
    t = "aaa";
    // Inserted text must not be searched again: each of the three letters becomes two, giving six,
    // while a rescan would find new matches for ever.
    fr::StringUtils::replaceAll(t, "a", "aa");
    EXPECT_EQ(t, "aaaaaa");
    t = "@v";
    fr::StringUtils::replaceAll(t, "@v", 12345678901LL); // beyond 32 bits
    EXPECT_EQ(t, "12345678901");
    t = "abc";
    fr::StringUtils::replaceAll(t, "", "x");
    EXPECT_EQ(t, "abc");
    EXPECT_EQ(fr::StringUtils::toString(-7), "-7");
}

TEST(FrameworkStringUtils, PopulateMapReadsLeadingDigits) {
    // The first entry for a key wins, so the later a:3 is dropped. Reading stops at the first
    // character that is no digit: 22x gives 22, while an empty value and -4 both give 0.
    const auto m = fr::StringUtils::populateMap("a:1;b:22x;a:3;c:;d:-4");
    const std::map<std::string, int> expected{{"a", 1}, {"b", 22}, {"c", 0}, {"d", 0}};
    EXPECT_EQ(m, expected);
}

TEST(FrameworkStringUtils, ScramblersRoundTrip) {
    const std::string scrambled = fr::StringUtils::xOrString("secret12");
    EXPECT_EQ(fr::StringUtils::xOrString(scrambled), "secret12");
    // The explicit length 5 keeps the zero byte inside the argument; built from the bare literal,
    // the string would already end after two letters.
    EXPECT_EQ(fr::StringUtils::xOrString(std::string("ab\0cd", 5)).size(), 2u); // up to the first zero byte

    unsigned char bytes[] = {1, 2, 3, 4, 5};
    // The key repeats over the data, so index 2 meets 'x' again, as does index 4. A second pass
    // with the same key restores the bytes.
    fr::xOrData(bytes, 5, "xy");
    EXPECT_EQ(bytes[0], 1 ^ 'x');
    EXPECT_EQ(bytes[1], 2 ^ 'y');
    EXPECT_EQ(bytes[2], 3 ^ 'x');
    fr::xOrData(bytes, 5, "xy");
    EXPECT_EQ(bytes[4], 5);
}

// Helpers that share a name follow different rules; each caller uses the one of its own family.
TEST(SameNameHelpers, SplitRules) {
    const struct {
        std::string text;
        // utility keeps the empty piece after a trailing separator; pieces, expected from both
        // other helpers, drops it. For an empty text the first gives one empty piece, the others
        // give none and return false.
        std::vector<std::string> utility, pieces;
        bool ok;
    } cases[] = {
        {"x;y;", {"x", "y", ""}, {"x", "y"}, true},
        {";x", {"", "x"}, {"", "x"}, true},
        {"a;;b", {"a", "", "b"}, {"a", "", "b"}, true},
        {";;", {"", "", ""}, {"", ""}, true},
        {"x", {"x"}, {"x"}, true},
        {"", {""}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utility::split(c.text, ';'), c.utility);
        std::vector<std::string> a, b;
        EXPECT_EQ(CStringUtils::split(c.text, ';', a), c.ok);
        EXPECT_EQ(fr::StringUtils::split(c.text, ';', b), c.ok);
        EXPECT_EQ(a, c.pieces);
        EXPECT_EQ(b, c.pieces);
    }
}

TEST(SameNameHelpers, UrlEncoders) {
    const struct {
        // The first column expects upper-case hex and leaves - . _ ~ alone. The second expects
        // lower-case hex, encodes - . _ and leaves ~ ! * ( ) ' as they are. Multi-byte letters are
        // encoded byte by byte.
        std::string text, upperKeepsUnreserved, lowerKeepsMarks;
    } cases[] = {
        {"a b", "a%20b", "a%20b"},
        {"a-b.c_d~e", "a-b.c_d~e", "a%2db%2ec%5fd~e"},
        {"!*()'", "%21%2A%28%29%27", "!*()'"},
        {"\xC3\xA9&=", "%C3%A9%26%3D", "%c3%a9%26%3d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::UrlEncode(c.text), c.upperKeepsUnreserved);
        EXPECT_EQ(fr::StringUtils::url_encode(c.text), c.lowerKeepsMarks);
    }
    // Where char is signed this byte is negative, so the digits must come from its eight bits
    // without sign extension.
    EXPECT_EQ(fr::char2hex('\xAB'), "ab");
    EXPECT_EQ(Utility::char2hex('\xAB'), "AB");
}

TEST(SameNameHelpers, ReplaceWhenNothingMatches) {
    std::string a = "abc", b = "abc";
    EXPECT_FALSE(CStringUtils::replace(a, "x", "y"));
    EXPECT_FALSE(fr::StringUtils::replace(b, "x", "y"));
    // This helper returns a new text instead of a flag, so a miss shows only as an unchanged
    // result. It too replaces just the first match.
    EXPECT_EQ(Utility::replaceString("abc", "x", "y"), "abc");
    EXPECT_EQ(Utility::replaceString("abcb", "b", "y"), "aycb");
}

TEST(FrameworkNodes, FullScreenCoversTheVisibleArea) {
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(1280, 720);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(640, 480));
    fr::setFullScreen(node);
    // The width ratio 1280 / 640 = 2 is larger than 720 / 480 = 1.5, and both axes take it, so the
    // node covers the frame without distortion.
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
    // The target length is divided by the content size, not by the already scaled size: 320 / 640
    // = 0.5 and 960 / 480 = 2.
    fr::sketchX(node, 320);
    fr::sketchY(node, 960);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);

    testing_support::LogCapture log;
    fr::logError("load", "no file");
    EXPECT_TRUE(log.contains("Error: load - no file"));
    // This test has no fixture, so it takes down the director it set up itself.
    engine::Director::destroyInstance();
}

// The same input through each same-named helper: each keeps its own rule.
class SameNameScramblers : public testing_support::AppFixture {};

TEST_F(SameNameScramblers, DataScramblers) {
    // fr::xOrData takes its key from the caller; Utility::xOrData uses the stored data key
    // ("vKelnorTasp4_Wq" out of the box).
    const struct {
        // Zero bytes XORed with a key give the key back, which is why the first row shows the
        // start of each key.
        std::string bytes, key, framework, utility;
    } cases[] = {
        {std::string(3, '\0'), "ab", "aba", "vKe"},
        {"AAAA", "ab", "\x20\x23\x20\x23", "\x37\x0A\x24\x2D"},
        {"AAAA", "", "AAAA", "\x37\x0A\x24\x2D"}, // no key: the framework's leaves the bytes alone
        {"", "ab", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framework);
        std::string a = c.bytes, b = c.bytes;
        // The length is passed because the data may hold zero bytes. For the empty row &a[0] is
        // still valid and the length 0 leaves it untouched.
        fr::xOrData(reinterpret_cast<unsigned char*>(&a[0]), static_cast<int>(a.size()), c.key);
        Utility::xOrData(reinterpret_cast<unsigned char*>(&b[0]), static_cast<int>(b.size()));
        EXPECT_EQ(a, c.framework);
        EXPECT_EQ(b, c.utility);
        fr::xOrData(reinterpret_cast<unsigned char*>(&a[0]), static_cast<int>(a.size()), c.key);
        Utility::xOrData(reinterpret_cast<unsigned char*>(&b[0]), static_cast<int>(b.size()));
        EXPECT_EQ(a, c.bytes) << "the same call unscrambles";
        EXPECT_EQ(b, c.bytes);
    }
}

TEST_F(SameNameScramblers, StringScramblersAndNumberTexts) {
    // Both string scramblers use the stored string key; the framework's stops at a zero byte.
    const struct {
        std::string text;
        size_t frameworkSize, utilitySize;
    } texts[] = {{"secret", 6, 6}, {std::string("ab\0cd", 5), 2, 5}, {"", 0, 0}};
    for (const auto& c : texts) {
        SCOPED_TRACE(c.text);
        const std::string a = fr::StringUtils::xOrString(c.text), b = CStringUtils::xOrString(c.text);
        EXPECT_EQ(a.size(), c.frameworkSize);
        EXPECT_EQ(b.size(), c.utilitySize);
        // Both start at the beginning of the same key, so the shorter result is a prefix of the
        // longer one.
        EXPECT_EQ(a, b.substr(0, a.size()));
        EXPECT_EQ(fr::StringUtils::xOrString(a), c.text.substr(0, c.frameworkSize));
    }
    // A letter equal to its key byte becomes zero but still counts in the size, so the expected
    // value needs an explicit length.
    EXPECT_EQ(fr::StringUtils::xOrString("m"), std::string(1, '\0')) << "the key starts with 'm'";

    // Decimal texts: the framework's takes an int, the game's a 64-bit number.
    const struct {
        long long n;
        std::string framework, utility;
    } numbers[] = {
        {0, "0", "0"},
        {-7, "-7", "-7"},
        {INT_MAX, "2147483647", "2147483647"},
        {INT_MIN, "-2147483648", "-2147483648"},
        {1LL << 40, "0", "1099511627776"}, // narrowed to int on the way in
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.utility);
        EXPECT_EQ(fr::StringUtils::toString(static_cast<int>(c.n)), c.framework);
        EXPECT_EQ(CStringUtils::toString(c.n), c.utility);
    }
}

TEST_F(SameNameScramblers, FileUtilsAreTwoClasses) {
    // The framework's FileUtils and BugsUtils hold nothing; files are the engine's.
    static_assert(std::is_empty<fr::FileUtils>::value, "fr::FileUtils holds nothing");
    static_assert(std::is_empty<fr::BugsUtils>::value, "fr::BugsUtils holds nothing");
    static_assert(!std::is_same<fr::FileUtils, engine::FileUtils>::value, "two classes");
    fr::FileUtils framework;
    (void)framework;
    writeResource("x.txt", "data");
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile("x.txt"), "") << "not in the sample pack";
    // A name that is not found reads as an empty text; only after this switch does the written
    // file turn up.
    useOwnResources();
    writeResource("x.txt", "data");
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile("x.txt"), "data");
}

} // namespace
