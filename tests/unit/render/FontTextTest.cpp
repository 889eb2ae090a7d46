// Text without pictures: where the lines of a label stand in its box (breaking and alignment),
// UTF-8 to code points, which file a font name leads to, and what a TrueType label hands the
// painter (one coverage upload per change, the A8 program, its colour, the GL name freed).
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Utf16.h"
#include "engine/labels/FontLibrary.h"
#include "engine/labels/LabelTTF.h"
#include "engine/labels/OwnedLabel.h"
#include "engine/labels/TextLayout.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/textures/GL.h"
#include "engine/textures/ShaderCache.h"
#include "support/AppFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

// Widens byte by byte, so one char becomes one code point. That holds for plain ASCII only: a
// UTF-8 sequence would come out as several wrong code points. Reading stops at the first NUL.
std::u32string U(const char* ascii) {
    std::u32string out;
    for (const char* p = ascii; *p; ++p) out.push_back(static_cast<char32_t>(*p));
    return out;
}

// The way back, so that a mismatch prints as readable text. A code point of 128 or more shows as
// '?', which means two different non-ASCII lines of equal length would compare equal here.
std::string ascii(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

// x is the left edge of the line counted from the left of the box. top is the line's upper edge
// counted upwards from the bottom of the box, so in a box 40 high the first line has top 40 and
// the next one, 20 lower, has top 20.
struct LineExpect {
    const char* text;
    float x, top;
};

// wrapWidth 0 means that lines break at newlines only. It is given apart from the box, so a line
// may be wider than the box it is aligned in.
struct LayoutCase {
    const char* name;
    const char* text;
    float wrapWidth;
    Size box;
    TextHAlignment h;
    TextVAlignment v;
    std::vector<LineExpect> lines;
};

// Every character 10 wide, lines 20 high.
TEST(TextLayoutTest, LinesBreakAndAlignInTheBox) {
    // The expected numbers follow from the 10 by 20 cells. Centred in 100, "ab" starts at (100 -
    // 20) / 2 = 40 and "cde" at (100 - 30) / 2 = 35. Two lines take 40 of a box 100 high, so
    // centring leaves 30 above them and the first top is 70. The same sums go negative when the
    // text is too big: ten letters in a box of 60 start at (60 - 100) / 2 = -20, and are not
    // clamped to 0.
    const std::vector<LayoutCase> cases = {
        {"left top",
         "ab\ncde",
         0,
         {100, 40},
         TextHAlignment::LEFT,
         TextVAlignment::TOP,
         {{"ab", 0, 40}, {"cde", 0, 20}}},
        {"centred",
         "ab\ncde",
         0,
         {100, 40},
         TextHAlignment::CENTER,
         TextVAlignment::TOP,
         {{"ab", 40, 40}, {"cde", 35, 20}}},
        {"right",
         "ab\ncde",
         0,
         {100, 40},
         TextHAlignment::RIGHT,
         TextVAlignment::TOP,
         {{"ab", 80, 40}, {"cde", 70, 20}}},
        {"block centred",
         "ab\ncde",
         0,
         {100, 100},
         TextHAlignment::LEFT,
         TextVAlignment::CENTER,
         {{"ab", 0, 70}, {"cde", 0, 50}}},
        {"block at the bottom",
         "ab\ncde",
         0,
         {100, 100},
         TextHAlignment::LEFT,
         TextVAlignment::BOTTOM,
         {{"ab", 0, 40}, {"cde", 0, 20}}},
        {"wrapped at a space",
         "one two three",
         75,
         {75, 60},
         TextHAlignment::LEFT,
         TextVAlignment::TOP,
         {{"one two", 0, 60}, {"three", 0, 40}}},
        {"a line exactly as wide fits",
         "one two three",
         70,
         {70, 60},
         TextHAlignment::LEFT,
         TextVAlignment::TOP,
         {{"one two", 0, 60}, {"three", 0, 40}}},
        {"spaces at a wrap dropped",
         "ab   cd",
         40,
         {40, 40},
         TextHAlignment::RIGHT,
         TextVAlignment::TOP,
         {{"ab", 20, 40}, {"cd", 20, 20}}},
        {"a long word broken between letters",
         "abcdefgh",
         35,
         {35, 60},
         TextHAlignment::LEFT,
         TextVAlignment::TOP,
         {{"abc", 0, 60}, {"def", 0, 40}, {"gh", 0, 20}}},
        {"a long word after a short one",
         "a bcdefgh",
         35,
         {35, 60},
         TextHAlignment::LEFT,
         TextVAlignment::TOP,
         {{"a", 0, 60}, {"bcd", 0, 40}, {"efg", 0, 20}, {"h", 0, 0}}},
        {"an empty line kept, CR dropped",
         "a\r\n\nb",
         0,
         {20, 60},
         TextHAlignment::LEFT,
         TextVAlignment::TOP,
         {{"a", 0, 60}, {"", 0, 40}, {"b", 0, 20}}},
        {"wider than the box: centred, out of it",
         "abcdefghij",
         0,
         {60, 20},
         TextHAlignment::CENTER,
         TextVAlignment::TOP,
         {{"abcdefghij", -20, 20}}},
        {"taller than the box: centred, out of it",
         "a\nb\nc",
         0,
         {10, 20},
         TextHAlignment::LEFT,
         TextVAlignment::CENTER,
         {{"a", 0, 40}, {"b", 0, 20}, {"c", 0, 0}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // "one two" measures 70, so it fits a wrap width of 75 and also one of exactly 70, while
        // adding " three" would make 130. In "ab   cd" the three spaces must belong to neither
        // line: right aligned in 40, both words are 20 wide and start at 20, and a space kept at
        // the end of the first would push it to 10.
        const auto lines = engine::layoutText(
            U(c.text), [](char32_t) { return 10.f; }, 20.f, c.wrapWidth, c.box, c.h, c.v);
        // Must stop the test on a mismatch, since the loop below indexes the expected lines with
        // the same i.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ascii(lines[i].text), c.lines[i].text);
            EXPECT_FLOAT_EQ(lines[i].x, c.lines[i].x);
            EXPECT_FLOAT_EQ(lines[i].top, c.lines[i].top);
            // The width counts just the characters kept in the line, so spaces dropped at a wrap
            // may not linger in it. The empty line of the CR case has width 0.
            EXPECT_FLOAT_EQ(lines[i].width, 10.f * static_cast<float>(lines[i].text.size()));
        }
    }
    // Empty text gives no line at all, unlike the empty line between two newlines above, which is
    // kept as a line of its own.
    EXPECT_TRUE(engine::layoutText(
                    U(""), [](char32_t) { return 10.f; }, 20.f, 0, {10, 10}, TextHAlignment::LEFT, TextVAlignment::TOP)
                    .empty());
}

TEST(TextLayoutTest, Utf8BecomesCodePointsAndMalformedBytesTheReplacement) {
    // Malformed input is not replaced at a fixed rate: E2 82 cut short is the valid start of a
    // sequence and becomes one U+FFFD, whereas ED A0 80 becomes three, one for each byte. The
    // stray byte literal is split in two because a hex escape takes in every hex digit after it,
    // and 'b' is one.
    const struct {
        const char* name;
        std::string in;
        std::u32string out;
    } cases[] = {
        {"ascii", "Ab", U"Ab"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"four bytes (a pair of UTF-16 units)", "x\xF0\x9F\x98\x80", U"x\U0001F600"},
        {"a stray byte",
         "a\xFF"
         "b",
         U"a\uFFFDb"},
        {"cut short at the end", "a\xE2\x82", U"a\uFFFD"},
        {"a surrogate written as UTF-8", "a\xED\xA0\x80", U"a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::utf8ToCodePoints(c.in), c.out);
    }
    // Counted as a person counts them, whatever their length in bytes.
    EXPECT_EQ(engine::utf8Characters("x\xC3\xA9\xF0\x9F\x98\x80"), 3u);
}

class FontLookupTest : public testing_support::AppFixture {
protected:
    // Asks the library itself for the path, so the tests need no font file of their own: they copy
    // its bytes under new names, or use the path as a second name for the same face.
    static std::string systemFont() {
        engine::FontLookup l = engine::FontLibrary::getInstance()->find("DejaVu Sans");
        return l.path;
    }
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(FontLookupTest, NamesLeadToResourceFilesThenFamiliesThenASubstitute) {
    useOwnResources();
    const std::string dejavu = systemFont();
    ASSERT_FALSE(dejavu.empty()) << "fonts-dejavu-core is installed by scripts/install-deps.sh";
    // The copies still carry the DejaVu family name inside, so "Game Face" and "Plain" can be
    // found by their file names alone. Their presence must not draw "DejaVu Sans" away from the
    // installed family file either.
    writeResource("fonts/Game Face.ttf", bytesOf(dejavu));
    writeResource("Plain.otf", bytesOf(dejavu));
    // A resource may be named by its path, by its bare file name, or without its extension, and it
    // may lie in fonts/ or beside it. Family names match whatever their case. A missing file with
    // a path in its name ends at the substitute just as an unknown family does.
    const struct {
        const char* name;
        engine::FontSource source;
        const char* pathEnd; // "" when any file will do
    } cases[] = {
        {"fonts/Game Face.ttf", engine::FontSource::Resource, "res/fonts/Game Face.ttf"},
        {"Game Face.ttf", engine::FontSource::Resource, "res/fonts/Game Face.ttf"},
        {"Game Face", engine::FontSource::Resource, "res/fonts/Game Face.ttf"},
        {"Plain", engine::FontSource::Resource, "res/Plain.otf"},
        {"DejaVu Sans", engine::FontSource::Family, "DejaVuSans.ttf"},
        {"dejavu sans", engine::FontSource::Family, "DejaVuSans.ttf"},
        {"No Such Family Anywhere", engine::FontSource::Substitute, ""},
        {"fonts/Missing.ttf", engine::FontSource::Substitute, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::FontLookup l = engine::FontLibrary::getInstance()->find(c.name);
        EXPECT_EQ(l.source, c.source);
        ASSERT_FALSE(l.path.empty());
        const std::string end = c.pathEnd;
        // Compares the end of the path. The min keeps the subtraction from wrapping below zero
        // when the path is shorter than the expected end, which would make substr throw. An empty
        // pathEnd cuts at the very end and compares "" with "", so it accepts whatever file was
        // chosen.
        EXPECT_EQ(l.path.substr(l.path.size() - std::min(l.path.size(), end.size())), end);
        EXPECT_NE(engine::FontLibrary::getInstance()->faceFor(c.name), nullptr);
    }
}

TEST_F(FontLookupTest, FacesAreSharedPerFileAndABrokenFileLogsOnceAndGivesNone) {
    useOwnResources();
    writeResource("fonts/Broken.ttf", std::string("not a font at all", 17));
    engine::FontLibrary* fonts = engine::FontLibrary::getInstance();
    EXPECT_EQ(fonts->faceFor("fonts/Broken.ttf"), nullptr);
    // Asked a second time on purpose: the failure has to be remembered, or the log line counted
    // next would appear twice.
    EXPECT_EQ(fonts->faceFor("fonts/Broken.ttf"), nullptr);
    EXPECT_EQ(log->count("Broken.ttf is no font file"), 1);

    engine::FontFace* a = fonts->faceFor("DejaVu Sans");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fonts->faceFor(systemFont()), a) << "the same file is one face";
    EXPECT_GT(a->advance(U'W', 20), a->advance(U'i', 20));
    // One face object serves both sizes in turn. If a size stuck from an earlier call, the two
    // widths would be equal.
    EXPECT_GT(a->advance(U'W', 40), a->advance(U'W', 20)) << "the size is set per use";
    engine::GlyphImage g;
    ASSERT_TRUE(a->render(U'H', 20, g));
    EXPECT_GT(g.width, 0);
    EXPECT_GT(g.height, 8);
    // One coverage value per pixel, with no padding at the end of a row.
    EXPECT_EQ(g.coverage.size(), static_cast<size_t>(g.width * g.height));
}

TEST_F(FontLookupTest, TheLibraryGoesWithTheOtherInstancesBetweenTests) {
    engine::FontLibrary::getInstance()->faceFor("DejaVu Sans");
    const auto names = engine::InstanceRegistry::walkOrder({});
    EXPECT_NE(std::find(names.begin(), names.end(), "FontLibrary"), names.end());
    // Pointers to the library taken before this call are dead after it, so the last check fetches
    // the instance again.
    engine::InstanceRegistry::destroyAll({});
    log->clear();
    // Made anew, it finds its fonts again.
    EXPECT_NE(engine::FontLibrary::getInstance()->faceFor("DejaVu Sans"), nullptr);
}

// Records the quads a label hands over.
class QuadRecorder : public engine::Painter {
public:
    explicit QuadRecorder(engine::FrameBuffer& fb) : Painter(fb, engine::AffineTransform(), false) {}
    struct Quad {
        engine::GLuint texture;
        engine::PaintVertex v[4];
        engine::PaintStyle style;
    };
    std::vector<Quad> quads;
    // Copies the four vertices, because the array belongs to the caller and need not outlive the
    // call. Nothing is drawn into the frame buffer.
    void drawTexturedQuad(engine::GLuint texture, const engine::PaintVertex quad[4],
                          const engine::PaintStyle& style) override {
        Quad q{texture, {quad[0], quad[1], quad[2], quad[3]}, style};
        quads.push_back(q);
    }
};

class LabelTTFPaintTest : public testing_support::AppFixture {
protected:
    // Counts every glTexImage2D call in the log, so a test compares it with a count it already
    // knows and not with zero by habit.
    size_t uploads() const { return engine::GLCallLog::getInstance().callsNamed("glTexImage2D").size(); }
    engine::FrameBuffer fb{16, 16};
};

TEST_F(LabelTTFPaintTest, CoverageIsMadeAgainOnlyWhenWhatItShowsChanges) {
    // Owned here alone, so that its release is its end.
    auto* label = new engine::LabelTTF();
    ASSERT_TRUE(label->initWithString("Hello", "DejaVu Sans", 20));
    QuadRecorder painter(fb);
    label->paint(painter);
    ASSERT_EQ(uploads(), 1u);
    const auto upload = engine::GLCallLog::getInstance().callsNamed("glTexImage2D").back();
    // In glTexImage2D argument 2 is the internal format and argument 6 the format of the pixels
    // handed in. Both must be alpha, for a single channel of coverage.
    EXPECT_EQ(upload.args[2], static_cast<long long>(engine::GL_ALPHA));
    EXPECT_EQ(upload.args[6], static_cast<long long>(engine::GL_ALPHA));
    label->paint(painter);
    EXPECT_EQ(uploads(), 1u) << "nothing changed";

    // The changes pile up on one label, and each sets a value other than the one it had. The
    // alignments come after the dimensions, so there is a 200 by 60 box for them to act in.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"text", [&] { label->setString("Hello!"); }},
        {"font", [&] { label->setFontName("DejaVu Serif"); }},
        {"size", [&] { label->setFontSize(24); }},
        {"dimensions", [&] { label->setDimensions(Size(200, 60)); }},
        {"horizontal alignment", [&] { label->setHorizontalAlignment(TextHAlignment::RIGHT); }},
        {"vertical alignment", [&] { label->setVerticalAlignment(TextVAlignment::BOTTOM); }},
    };
    size_t expected = 1;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        label->paint(painter);
        // The second paint shows that the change was used up by the first. With six changes the
        // count goes from 1 to 7; a needless upload here would make it run ahead.
        label->paint(painter);
        EXPECT_EQ(uploads(), ++expected);
    }
    const engine::GLuint name = label->textureName();
    ASSERT_NE(name, 0u);
    for (const auto& q : painter.quads) EXPECT_EQ(q.texture, name) << "one GL name, uploaded again";
    // Read before the release, as the label may not be touched once its last reference is gone.
    const size_t live = engine::GLCallLog::getInstance().liveTextures();
    label->release();
    EXPECT_EQ(engine::GLCallLog::getInstance().liveTextures(), live - 1) << "the label frees its GL name";
}

TEST_F(LabelTTFPaintTest, OneA8QuadInTheLabelsColourPremultipliedByItsOpacity) {
    engine::LabelTTF* label = engine::LabelTTF::create("Hi", "DejaVu Sans", 20);
    label->setColor(engine::Color3B(200, 100, 50));
    label->setOpacity(128);
    // Taken before painting, which measures the real glyphs. The check at the end holds that
    // painting does not resize the node.
    const Size estimate = label->getContentSize();
    QuadRecorder painter(fb);
    label->paint(painter);
    ASSERT_EQ(painter.quads.size(), 1u);
    const auto& q = painter.quads[0];
    EXPECT_EQ(q.style.programKey, engine::ShaderCache::kShaderPositionTextureA8Color);
    // Each channel is scaled by 128 / 255: 200 gives 100, 100 gives 50 and 50 gives 25, while
    // alpha stays 128.
    for (const auto& v : q.v) {
        EXPECT_EQ(v.color.r, 100);
        EXPECT_EQ(v.color.g, 50);
        EXPECT_EQ(v.color.b, 25);
        EXPECT_EQ(v.color.a, 128);
    }
    // bl, br, tl, tr: the whole coverage picture, its top row at the top.
    const float w = static_cast<float>(label->coverageWidth()), h = static_cast<float>(label->coverageHeight());
    EXPECT_FLOAT_EQ(q.v[1].pos.x - q.v[0].pos.x, w);
    EXPECT_FLOAT_EQ(q.v[2].pos.y - q.v[0].pos.y, h);
    // Texture coordinates are in pixels of the coverage picture, not 0 to 1, and run downwards
    // while positions run upwards. Hence the bottom vertices have tex.y = h and the top ones 0.
    EXPECT_FLOAT_EQ(q.v[0].tex.y, h);
    EXPECT_FLOAT_EQ(q.v[2].tex.y, 0);
    EXPECT_FLOAT_EQ(q.v[3].tex.x, w);
    EXPECT_EQ(label->getContentSize(), estimate) << "the content size stays the estimate";
    bool covered = false;
    // A quad of the right size could still be blank, so at least one pixel has to be nearly full.
    for (uint8_t c : label->coverage()) covered = covered || c > 200;
    EXPECT_TRUE(covered);
}

// A node's own label: made on its first text, set to each look it is given, drawn again only
// when the look changed, tinted and faded by its owner.
TEST_F(LabelTTFPaintTest, AnOwnedLabelFollowsTheLookItIsGiven) {
    engine::OwnedLabel owned;
    QuadRecorder painter(fb);
    engine::TextLook look;
    look.fontSize = 20;
    owned.paint(painter, look, engine::Vec2(8, 8), engine::Vec2(0.5f, 0.5f), engine::Color3B(255, 255, 255), 255);
    EXPECT_EQ(owned.label(), nullptr) << "no text, no label";
    EXPECT_TRUE(painter.quads.empty());

    look.text = "Hi";
    look.fontName = "DejaVu Serif";
    look.color = engine::Color3B(200, 100, 50);
    // Taken as a base, so that the check below counts just the uploads of the two paints that
    // follow.
    const size_t before = uploads();
    for (int i = 0; i < 2; ++i)
        owned.paint(painter, look, engine::Vec2(8, 8), engine::Vec2(0.5f, 0.5f), engine::Color3B(255, 255, 255), 128);
    ASSERT_NE(owned.label(), nullptr);
    EXPECT_EQ(owned.label()->getFontName(), "DejaVu Serif");
    EXPECT_EQ(uploads(), before + 1) << "the same look twice is rendered once";
    ASSERT_EQ(painter.quads.size(), 2u);
    EXPECT_EQ(painter.quads[1].v[0].color, engine::Color4B(100, 50, 25, 128)) << "faded by the owner";

    look.fontName.clear();
    // The owner's colour multiplies the look's channel by channel: (200, 100, 50) with (255, 0,
    // 255) gives (200, 0, 50). At opacity 255 nothing is dimmed.
    owned.paint(painter, look, engine::Vec2(8, 8), engine::Vec2(0.5f, 0.5f), engine::Color3B(255, 0, 255), 255);
    EXPECT_EQ(owned.label()->getFontName(), engine::LabelTTF::kDefaultFontName) << "no name: the label's default";
    EXPECT_EQ(painter.quads.back().v[0].color, engine::Color4B(200, 0, 50, 255)) << "tinted by the owner";
}

TEST_F(LabelTTFPaintTest, LinesStandWhereTheAlignmentPutsThem) {
    const struct {
        const char* name;
        TextHAlignment h;
        TextVAlignment v;
        // -1 marks an edge that is not checked, because it depends on the size of the glyphs. 0 is
        // a real edge of the 200 by 100 box, which is why the checks below test for >= 0.
        float left, right, bottom, top; // where the quad must reach (within 4 pixels)
    } cases[] = {
        {"left top", TextHAlignment::LEFT, TextVAlignment::TOP, 0, -1, -1, 100},
        {"right bottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, -1, 200, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LabelTTF* label = engine::LabelTTF::create("Ab\nCd", "DejaVu Sans", 20, Size(200, 100), c.h, c.v);
        QuadRecorder painter(fb);
        label->paint(painter);
        ASSERT_EQ(painter.quads.size(), 1u);
        // Vertices come as bl, br, tl, tr: v[0] gives the left and bottom edges, v[1] the right
        // one and v[2] the top.
        const auto& v = painter.quads[0].v;
        if (c.left >= 0) EXPECT_NEAR(v[0].pos.x, c.left, 4);
        if (c.right >= 0) EXPECT_NEAR(v[1].pos.x, c.right, 4);
        if (c.bottom >= 0) EXPECT_NEAR(v[0].pos.y, c.bottom, 6); // descenders of a line without any
        if (c.top >= 0) EXPECT_NEAR(v[2].pos.y, c.top, 6);
        const auto lines = label->layoutLines();
        ASSERT_EQ(lines.size(), 2u);
        // top grows upwards, so the first line has the larger value.
        EXPECT_GT(lines[0].top, lines[1].top);
    }
}

TEST_F(LabelTTFPaintTest, NothingToDrawGivesNoQuadAndNoCrash) {
    useOwnResources();
    writeResource("fonts/Broken.ttf", "garbage");
    const struct {
        const char* name;
        const char* text;
        const char* font;
    } cases[] = {
        {"empty text", "", "DejaVu Sans"},
        {"only spaces", "   ", "DejaVu Sans"},
        {"a font that cannot be had", "Hello", "fonts/Broken.ttf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LabelTTF* label = engine::LabelTTF::create(c.text, c.font, 20);
        QuadRecorder painter(fb);
        label->paint(painter);
        // Painting again must not try the broken font anew: the log line is still expected just
        // once after the loop.
        label->paint(painter);
        EXPECT_TRUE(painter.quads.empty());
        // 0 means that no GL name was made, so a label with nothing to show holds no texture.
        EXPECT_EQ(label->textureName(), 0u);
    }
    EXPECT_EQ(log->count("Broken.ttf is no font file"), 1);
    // Malformed bytes draw as the replacement character.
    engine::LabelTTF* odd = engine::LabelTTF::create("a\xFF\xFE", "DejaVu Sans", 20);
    QuadRecorder painter(fb);
    odd->paint(painter);
    EXPECT_EQ(painter.quads.size(), 1u);
}

} // namespace
