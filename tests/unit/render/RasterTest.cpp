/*
 * Draws small scenes into frames of a few pixels and compares the resulting bytes, from the
 * painter down to the triangle filler and the store of uploaded textures. A typical test clears a
 * frame, wraps it in a painter, builds a quad with quadOf(), draws it with a style() and reads it
 * back through at(), which counts rows from the bottom. Expected values are worked out by hand,
 * with a tolerance of one where rounding may differ. The last tests turn to the texture store,
 * which keeps its contents by name outside the painter, and to vertices that are not usable
 * numbers.
 */
#include "engine/render/FragmentProgram.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/Raster.h"
#include "engine/textures/GL.h"
#include "engine/textures/ShaderCache.h"
#include "support/AppFixture.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using engine::AffineTransform;
using engine::Color4B;
using engine::Color4F;
using engine::FrameBuffer;
using engine::GLuint;
using engine::Painter;
using engine::PaintStyle;
using engine::PaintVertex;
using engine::Rect;
using engine::Vec2;

// Plain ints, so that differences may be negative and failures print as numbers and not as
// characters.
struct RGBA {
    int r, g, b, a;
};

// The frame stores its top row first, while node space has y up. In a frame 16 high, row 0 from
// the bottom is pixel row 15. Both coordinates must lie inside the frame.
RGBA at(const FrameBuffer& fb, int x, int yFromBottom) {
    const Color4B c = fb.pixel(x, fb.height() - 1 - yFromBottom);
    return {c.r, c.g, c.b, c.a};
}

// The four corners of a node rectangle (bottom-left, bottom-right, top-left, top-right), with the
// texels of a sheet rectangle (y down) and one colour.
void quadOf(PaintVertex q[4], const Rect& r, const Rect& tex = Rect(), const Color4B& c = Color4B()) {
    // The sheet's y runs down, so the bottom corners take its largest y: the sheet rectangle (1,
    // 1, 3, 2) gives 3 at the bottom and 1 at the top. Without this exchange pictures would stand
    // on their heads.
    q[0] = {{r.getMinX(), r.getMinY()}, {tex.getMinX(), tex.getMaxY()}, c};
    q[1] = {{r.getMaxX(), r.getMinY()}, {tex.getMaxX(), tex.getMaxY()}, c};
    q[2] = {{r.getMinX(), r.getMaxY()}, {tex.getMinX(), tex.getMinY()}, c};
    q[3] = {{r.getMaxX(), r.getMaxY()}, {tex.getMaxX(), tex.getMinY()}, c};
}

// The defaults are the pair for premultiplied colours, where an opaque source replaces what was
// there.
PaintStyle style(unsigned src = engine::GL_ONE, unsigned dst = engine::GL_ONE_MINUS_SRC_ALPHA,
                 const std::string& key = "") {
    PaintStyle s;
    s.blend = {src, dst};
    s.programKey = key;
    return s;
}

// Turns counter-clockwise in a space with y up. The translation is whatever brings the point about
// back onto itself: for 90 degrees around (16, 16) it is (32, 0), and (20, 16) goes to (16, 20).
AffineTransform rotation(float degrees, const Vec2& about) {
    const float a = degrees * 3.14159265f / 180.f;
    AffineTransform t;
    t.a = std::cos(a);
    t.b = std::sin(a);
    t.c = -std::sin(a);
    t.d = std::cos(a);
    t.tx = about.x - (t.a * about.x + t.c * about.y);
    t.ty = about.y - (t.b * about.x + t.d * about.y);
    return t;
}

// Adds texture and frame helpers to the application fixture, whose log is also read by the texture
// store test.
class RasterTest : public testing_support::AppFixture {
protected:
    // Goes through the same GL calls as the engine, so the draws find the texels by name. The data
    // is w * h * 4 bytes with the top row first; at four bytes a pixel the rows need no padding at
    // alignment 4. The new texture stays bound afterwards.
    GLuint upload(int w, int h, const std::vector<uint8_t>& rgba) {
        GLuint name = 0;
        engine::gl::genTextures(1, &name);
        engine::gl::bindTexture(engine::GL_TEXTURE_2D, name);
        engine::gl::texImage2D(engine::GL_TEXTURE_2D, 0, engine::GL_RGBA, w, h, 0, engine::GL_RGBA,
                               engine::GL_UNSIGNED_BYTE, rgba.data(), rgba.size());
        return name;
    }
    // Clears depth as well as colour, so that what a depth-tested draw meets comes only from the
    // draws of the same case.
    static FrameBuffer cleared(int w, int h, const Color4B& c = Color4B(0, 0, 0, 0)) {
        FrameBuffer fb(w, h);
        fb.clear(c);
        fb.clearDepth();
        return fb;
    }
};

// Two quads sharing an edge, added up ({ONE, ONE}): every pixel centre inside their union is
// covered once, whichever way the edge runs and however the pair is turned.
TEST_F(RasterTest, QuadsSharingAnEdgeCoverEachPixelOnce) {
    // The numbers describe the two quads before the turn. A shared edge at 8.5 runs exactly
    // through the centres of pixel column 8, the hardest case: one quad has to claim them and the
    // other has to leave them.
    struct Case {
        const char* name;
        float x0, shared, x1, y0, y1; // node space: left x0..shared, right shared..x1
        float degrees;
    };
    const Case cases[] = {
        {"edge on whole pixels", 2.2f, 9.f, 16.7f, 3.3f, 23.4f, 0.f},
        {"edge through pixel centres", 2.2f, 8.5f, 16.2f, 3.5f, 23.5f, 0.f},
        {"fractional edge", 2.2f, 7.33f, 16.33f, 3.3f, 23.4f, 0.f},
        {"turned 30 degrees", 6.2f, 13.f, 20.7f, 6.3f, 18.4f, 30.f},
        {"turned 90 degrees", 6.2f, 12.5f, 20.2f, 6.5f, 18.5f, 90.f},
        {"turned 135 degrees", 6.2f, 13.f, 20.7f, 6.3f, 18.4f, 135.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBuffer fb = cleared(32, 32);
        Painter painter(fb, AffineTransform::identity(), false);
        // Turning around the middle of the 32x32 frame keeps the whole pair inside it, so no pixel
        // is lost at the border.
        const AffineTransform turn = rotation(c.degrees, {16.f, 16.f});
        painter.pushTransform(turn, 0.f);
        // Each draw adds 40 to red, so red / 40 counts the draws on a pixel: 0, 40 or, if both
        // quads claimed it, 80.
        const Color4B unit(40, 0, 0, 0);
        const float spans[2][2] = {{c.x0, c.shared}, {c.shared, c.x1}};
        for (const auto& span : spans) {
            const PaintVertex q[4] = {{{span[0], c.y0}, {}, unit},
                                      {{span[1], c.y0}, {}, unit},
                                      {{span[0], c.y1}, {}, unit},
                                      {{span[1], c.y1}, {}, unit}};
            painter.drawColoredQuad(q, style(engine::GL_ONE, engine::GL_ONE));
        }
        // Takes pixel centres back to the space before the turn, where the union is an upright
        // rectangle and easy to test against.
        const AffineTransform back = turn.inverted();
        const Rect all(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
        int covered = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int count = at(fb, x, y).r / 40;
                // A remainder would mean a pixel was covered partly; edges here are hard, without
                // smoothing.
                ASSERT_EQ(at(fb, x, y).r % 40, 0) << x << "," << y;
                ASSERT_LE(count, 1) << "drawn twice at " << x << "," << y;
                const Vec2 p = back.apply({x + 0.5f, y + 0.5f});
                // Centres this close to the outer edge may fall on either side by float rounding,
                // so they are held neither to be covered nor to be left out. The check against
                // drawing twice still holds for them.
                const float margin = 1e-3f;
                const bool inside = p.x > all.getMinX() + margin && p.x < all.getMaxX() - margin &&
                                    p.y > all.getMinY() + margin && p.y < all.getMaxY() - margin;
                const bool outside = p.x < all.getMinX() - margin || p.x > all.getMaxX() + margin ||
                                     p.y < all.getMinY() - margin || p.y > all.getMaxY() + margin;
                if (inside) {
                    ASSERT_EQ(count, 1) << "missed " << x << "," << y;
                }
                if (outside) {
                    ASSERT_EQ(count, 0) << "outside " << x << "," << y;
                }
                covered += count;
            }
        // Makes sure that a fair number of pixels was in fact tested, and not an empty area.
        EXPECT_GT(covered, 50);
    }
}

// A fan of triangles around one point shares every edge: no pixel twice, none missed.
TEST_F(RasterTest, TriangleFanCoversEachPixelOnce) {
    FrameBuffer fb = cleared(24, 24);
    Painter painter(fb, AffineTransform::identity(), false);
    // Off the pixel grid, so the eight inner edges cross pixels at irregular places.
    const Vec2 centre(12.3f, 11.7f);
    const Vec2 ring[] = {{2.1f, 2.2f},   {12.5f, 1.5f}, {21.9f, 2.4f}, {22.2f, 12.5f},
                         {21.8f, 21.6f}, {12.f, 22.5f}, {2.3f, 21.7f}, {1.5f, 12.f}};
    std::vector<PaintVertex> tris;
    for (int i = 0; i < 8; ++i) {
        tris.push_back({centre, {}, Color4B(30, 0, 0, 0)});
        tris.push_back({ring[i], {}, Color4B(30, 0, 0, 0)});
        // The modulo joins the last ring point to the first and closes the fan.
        tris.push_back({ring[(i + 1) % 8], {}, Color4B(30, 0, 0, 0)});
    }
    painter.drawColoredTriangles(tris.data(), tris.size(), style(engine::GL_ONE, engine::GL_ONE));
    // Columns and rows 4 to 19 lie wholly inside the ring, so each pixel there must show exactly
    // one triangle's 30. The second pass takes in the ring's border, where a pixel may be empty
    // but not doubled.
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x) ASSERT_EQ(at(fb, x, y).r, 30) << x << "," << y;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) ASSERT_LE(at(fb, x, y).r, 30) << x << "," << y;
}

// At one texel per pixel and a whole-pixel offset the picture is copied exactly, at the place the
// target's bottom-left origin puts it (the top texel row on the top pixel row of the quad).
TEST_F(RasterTest, WholeTexelsAreCopiedExactly) {
    std::vector<uint8_t> rgba;
    // Every texel gets its own colour, so a shifted or mirrored copy cannot match. Alpha is 255
    // throughout, which makes the default blend a plain replacement and lets the count below find
    // drawn pixels by their alpha.
    for (int i = 0; i < 5 * 3; ++i)
        rgba.insert(rgba.end(), {uint8_t(i * 13), uint8_t(200 - i * 7), uint8_t(i * 17 % 256), 255});
    const GLuint tex = upload(5, 3, rgba);
    // sheet is the part of the picture in texels and at the frame position of its bottom-left
    // corner, which may be negative.
    struct Case {
        const char* name;
        Rect sheet;
        Vec2 at;
    };
    const Case cases[] = {{"whole picture", Rect(0, 0, 5, 3), {3, 2}},
                          {"part of the sheet", Rect(1, 1, 3, 2), {7, 9}},
                          {"cut by the frame's edge", Rect(0, 0, 5, 3), {-2, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBuffer fb = cleared(16, 16);
        Painter painter(fb, AffineTransform::identity(), false);
        PaintVertex q[4];
        quadOf(q, Rect(c.at.x, c.at.y, c.sheet.size.width, c.sheet.size.height), c.sheet);
        painter.drawTexturedQuad(tex, q, style());
        for (int ty = 0; ty < int(c.sheet.size.height); ++ty)
            for (int tx = 0; tx < int(c.sheet.size.width); ++tx) {
                // Texel rows count from the top and frame rows from the bottom: for a picture 3
                // high at y 2, texel row 0 is on row 4 and texel row 2 on row 2.
                const int x = int(c.at.x) + tx, y = int(c.at.y + c.sheet.size.height) - 1 - ty;
                // The part cut off by the left or bottom border has no pixel to compare.
                if (x < 0 || y < 0) continue;
                // Rows of the sheet are 5 texels long whatever part is shown: the first texel of
                // the part at (1, 1) is number 1 * 5 + 1 = 6, at byte 24.
                const uint8_t* texel = &rgba[((int(c.sheet.origin.y) + ty) * 5 + int(c.sheet.origin.x) + tx) * 4];
                const RGBA p = at(fb, x, y);
                EXPECT_EQ(p.r, texel[0]) << tx << "," << ty;
                EXPECT_EQ(p.g, texel[1]) << tx << "," << ty;
                EXPECT_EQ(p.b, texel[2]) << tx << "," << ty;
            }
        // The texels were compared above; the count now shows that no pixel outside the quad was
        // touched. For the picture at (-2, -1), 3 columns and 2 rows stay in the frame, so 6
        // pixels are drawn.
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) drawn += at(fb, x, y).a != 0;
        EXPECT_EQ(drawn, int((std::min(c.at.x + c.sheet.size.width, 16.f) - std::max(c.at.x, 0.f)) *
                             (std::min(c.at.y + c.sheet.size.height, 16.f) - std::max(c.at.y, 0.f))));
    }
}

// Between texel centres the texture is filtered bilinearly; beyond the picture its edge repeats.
TEST_F(RasterTest, TexturesAreFilteredBilinearlyAndClampedToTheEdge) {
    // One black and one light texel with centres at 0.5 and 1.5, so each value between them tells
    // how far the sample lies from the first centre.
    const GLuint tex = upload(2, 1, {0, 0, 0, 255, 252, 252, 252, 255});
    // A pixel is sampled at its centre. At twice the size, pixel 1 has its centre at 1.5, which is
    // texel position 0.75, a quarter of the way between the two centres: 252 / 4 = 63. Pixel 0
    // falls at 0.25, before the first centre, and keeps the edge colour 0.
    struct Case {
        const char* name;
        Rect quad;
        std::vector<int> expected; // red of pixels 0.. on the bottom row
    };
    const Case cases[] = {
        {"half a texel along", Rect(0.5f, 0, 2, 1), {0, 126}},
        {"twice the size", Rect(0, 0, 4, 1), {0, 63, 189, 252}},
        {"four times the size", Rect(0, 0, 8, 1), {0, 0, 31, 94, 157, 220, 252, 252}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBuffer fb = cleared(8, 1);
        Painter painter(fb, AffineTransform::identity(), false);
        PaintVertex q[4];
        quadOf(q, c.quad, Rect(0, 0, 2, 1));
        painter.drawTexturedQuad(tex, q, style());
        for (size_t x = 0; x < c.expected.size(); ++x) EXPECT_NEAR(at(fb, int(x), 0).r, c.expected[x], 1) << x;
    }
}

// Every factor pair on one pixel: (src, dst, source colour, what was there) -> result.
TEST_F(RasterTest, BlendFactorsCombineSourceAndDestination) {
    using namespace engine;
    // Each channel is source * src factor + destination * dst factor, held at 255. For the first
    // pair, red is 200 + 40 * (1 - 128 / 255) = 219.9, so 220. In the sum of ONE and ONE, blue 50
    // + 240 = 290 stops at 255. Colour factors use the alpha channel for alpha: 200 * 128 / 255 =
    // 100.
    struct Case {
        unsigned src, dst;
        RGBA source, dest, expected;
    };
    // All eight numbers differ, so mixing up two channels or the two sides changes the result.
    const RGBA s{200, 100, 50, 128}, d{40, 80, 240, 200};
    const Case cases[] = {
        {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, s, d, {220, 140, 170, 228}},
        {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, s, d, {120, 90, 145, 164}},
        {GL_ONE, GL_ZERO, s, d, {200, 100, 50, 128}},
        {GL_ZERO, GL_ONE, s, d, {40, 80, 240, 200}},
        {GL_ONE, GL_ONE, s, d, {240, 180, 255, 255}},
        {GL_ZERO, GL_SRC_COLOR, s, d, {31, 31, 47, 100}},
        {GL_ZERO, GL_ONE_MINUS_SRC_COLOR, s, d, {9, 49, 193, 100}},
        {GL_SRC_COLOR, GL_ZERO, s, d, {157, 39, 10, 64}},
        {GL_ONE_MINUS_SRC_COLOR, GL_ZERO, s, d, {43, 61, 40, 64}},
        {GL_ONE, GL_DST_ALPHA, s, d, {231, 163, 238, 255}},
        {GL_ONE_MINUS_DST_ALPHA, GL_ONE, s, d, {83, 102, 251, 228}},
        {GL_DST_COLOR, GL_ZERO, s, d, {31, 31, 47, 100}},
        {GL_ONE_MINUS_DST_COLOR, GL_ZERO, s, d, {169, 69, 3, 28}},
        {GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, s, d, {165, 96, 91, 144}},
        {GL_SRC_ALPHA, GL_ONE, s, d, {140, 130, 255, 255}},
        // A factor GL does not have draws as the default pair.
        {0x9999, 0x9999, s, d, {220, 140, 170, 228}},
    };
    for (const Case& c : cases) {
        // Names the pair in hexadecimal, as GL constants are usually written.
        SCOPED_TRACE(::testing::Message() << std::hex << c.src << " " << c.dst);
        // The clear colour plays the destination, alpha included.
        FrameBuffer fb = cleared(2, 2,
                                 Color4B(uint8_t(c.dest.r), uint8_t(c.dest.g), uint8_t(c.dest.b), uint8_t(c.dest.a)));
        Painter painter(fb, AffineTransform::identity(), false);
        PaintVertex q[4];
        quadOf(q, Rect(0, 0, 2, 2), Rect(),
               Color4B(uint8_t(c.source.r), uint8_t(c.source.g), uint8_t(c.source.b), uint8_t(c.source.a)));
        painter.drawColoredQuad(q, style(c.src, c.dst));
        const RGBA p = at(fb, 1, 1);
        // A difference of one is allowed, since the order of rounding is not what is being tested.
        EXPECT_NEAR(p.r, c.expected.r, 1);
        EXPECT_NEAR(p.g, c.expected.g, 1);
        EXPECT_NEAR(p.b, c.expected.b, 1);
        EXPECT_NEAR(p.a, c.expected.a, 1);
    }
}

// With the depth test on the nearer draw (larger vertex depth) stays in front in either order;
// without it the later draw covers the earlier.
TEST_F(RasterTest, DepthTestKeepsTheNearerDraw) {
    // Depth grows towards the viewer. Of two draws at equal depth the later one wins, so a draw at
    // the depth already stored must pass the test; otherwise nodes without a depth of their own
    // could not paint over each other.
    struct Case {
        const char* name;
        bool depthTest;
        float firstZ, secondZ;
        int expectedRed; // first draws red 200, second red 100
    };
    const Case cases[] = {
        {"near first", true, 5.f, 1.f, 200},
        {"near second", true, 1.f, 5.f, 100},
        {"same depth: the later", true, 2.f, 2.f, 100},
        {"no depth test", false, 5.f, 1.f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBuffer fb = cleared(4, 4);
        Painter painter(fb, AffineTransform::identity(), c.depthTest);
        PaintVertex q[4];
        // The depth comes in with the transform and not with the vertices, so every draw inside
        // this push shares it.
        painter.pushTransform(AffineTransform::identity(), c.firstZ);
        quadOf(q, Rect(0, 0, 4, 4), Rect(), Color4B(200, 0, 0, 255));
        painter.drawColoredQuad(q, style());
        // Undone before the next push, so that the second draw is not nested in the first one's
        // transform.
        painter.popTransform();
        painter.pushTransform(AffineTransform::identity(), c.secondZ);
        quadOf(q, Rect(0, 0, 4, 4), Rect(), Color4B(100, 0, 0, 255));
        painter.drawColoredQuad(q, style());
        painter.popTransform();
        EXPECT_EQ(at(fb, 2, 2).r, c.expectedRed);
    }
}

// Fragments the alpha test discards neither colour the pixel nor claim its depth.
TEST_F(RasterTest, AlphaTestDiscardsWithoutWritingDepth) {
    using engine::ShaderCache;
    // The alpha test is chosen by the program key in the style, while its threshold is a uniform
    // kept on the cached program, so it must be set before the draw.
    engine::GLProgram* program =
        ShaderCache::getInstance()->programForKey(ShaderCache::kShaderPositionTextureColorAlphaTest);
    ASSERT_NE(program, nullptr);
    program->setUniformLocationWith1f(program->getUniformLocationForName("CC_AlphaValue"), 0.5f);
    // Left texel faint (discarded), right texel strong (kept).
    const GLuint tex = upload(2, 1, {100, 0, 0, 100, 0, 200, 0, 200});
    FrameBuffer fb = cleared(2, 1);
    Painter painter(fb, AffineTransform::identity(), true);
    PaintVertex q[4];
    // In front of the second quad, which is drawn after the pop and so at a lower depth.
    painter.pushTransform(AffineTransform::identity(), 10.f);
    quadOf(q, Rect(0, 0, 2, 1), Rect(0, 0, 2, 1));
    painter.drawTexturedQuad(
        tex, q,
        style(engine::GL_ONE, engine::GL_ONE_MINUS_SRC_ALPHA, ShaderCache::kShaderPositionTextureColorAlphaTest));
    painter.popTransform();
    EXPECT_EQ(at(fb, 0, 0).r, 0);
    EXPECT_EQ(at(fb, 1, 0).g, 200);
    // Behind: shows only where the discarded fragment was.
    quadOf(q, Rect(0, 0, 2, 1), Rect(), Color4B(0, 0, 255, 255));
    painter.drawColoredQuad(q, style());
    // Had the discarded fragment written depth 10, the blue quad would fail here and the pixel
    // would stay black. On the right the kept fragment did write it, so green remains.
    EXPECT_EQ(at(fb, 0, 0).b, 255);
    EXPECT_EQ(at(fb, 1, 0).g, 200);
    EXPECT_EQ(at(fb, 1, 0).b, 0);
}

// The built-in programs: what each makes of a texel, the vertex colour and "u_color".
TEST_F(RasterTest, ProgramsShadeAsTheirKeysSay) {
    using engine::ShaderCache;
    // Both programs that read u_color get the same value, different in each channel from the
    // vertex colour, so the results show which of the two was used.
    for (const char* key : {ShaderCache::kShaderPositionTextureUColor, ShaderCache::kShaderPositionUColor}) {
        engine::GLProgram* p = ShaderCache::getInstance()->programForKey(key);
        p->setUniformLocationWith4f(p->getUniformLocationForName("u_color"), 0.5f, 1.f, 0.f, 1.f);
    }
    const GLuint tex = upload(1, 1, {200, 100, 50, 250});
    struct Case {
        const char* key;
        bool textured;
        RGBA expected;
    };
    const Color4B vertex(128, 255, 64, 255);
    // Where texel and vertex colour are multiplied, red is 200 * 128 / 255 = 100 and blue 50 * 64
    // / 255 = 12.5. With u_color the factors are 0.5, 1 and 0. The A8 program takes only the
    // texel's alpha and scales the vertex colour by it: 128 * 250 / 255 = 125. A key that is not
    // known shades like the plain product.
    const Case cases[] = {
        {"", true, {100, 100, 13, 250}},
        {"unknown key", true, {100, 100, 13, 250}},
        {ShaderCache::kShaderPositionTextureColor, true, {100, 100, 13, 250}},
        {ShaderCache::kShaderPositionTexture, true, {200, 100, 50, 250}},
        {ShaderCache::kShaderPositionTextureUColor, true, {100, 100, 0, 250}},
        {ShaderCache::kShaderPositionTextureA8Color, true, {125, 250, 63, 250}},
        {ShaderCache::kShaderPositionUColor, true, {128, 255, 0, 255}},
        {ShaderCache::kShaderPositionColor, true, {128, 255, 64, 255}},
        {"", false, {128, 255, 64, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.textured ? " textured" : " coloured"));
        FrameBuffer fb = cleared(1, 1);
        Painter painter(fb, AffineTransform::identity(), false);
        PaintVertex q[4];
        quadOf(q, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), vertex);
        // ONE and ZERO replace the pixel, so what is read back is the program's output with no
        // blending mixed in.
        const PaintStyle st = style(engine::GL_ONE, engine::GL_ZERO, c.key);
        if (c.textured)
            painter.drawTexturedQuad(tex, q, st);
        else
            painter.drawColoredQuad(q, st);
        const RGBA p = at(fb, 0, 0);
        EXPECT_NEAR(p.r, c.expected.r, 1);
        EXPECT_NEAR(p.g, c.expected.g, 1);
        EXPECT_NEAR(p.b, c.expected.b, 1);
        EXPECT_NEAR(p.a, c.expected.a, 1);
    }
}

// Colours of the vertices are interpolated across the quad (a gradient).
TEST_F(RasterTest, VertexColoursAreInterpolated) {
    FrameBuffer fb = cleared(5, 1);
    Painter painter(fb, AffineTransform::identity(), false);
    PaintVertex q[4];
    quadOf(q, Rect(0, 0, 5, 1));
    // Left corners black, right corners 250: the colour must change along x only.
    q[0].color = q[2].color = Color4B(0, 0, 0, 255);
    q[1].color = q[3].color = Color4B(250, 0, 0, 255);
    painter.drawColoredQuad(q, style());
    // Taken at pixel centres: pixel 0 is at 0.5 of 5, a tenth of the way, so 25, and each further
    // pixel adds 50.
    const int expected[] = {25, 75, 125, 175, 225};
    for (int x = 0; x < 5; ++x) EXPECT_NEAR(at(fb, x, 0).r, expected[x], 1) << x;
}

// A program of the application's own: shaded per fragment, a refusal discards.
TEST_F(RasterTest, FragmentProgramsShadeEachFragment) {
    // Shows the three things a program can do: set a constant (red), pass on the vertex colour
    // (green) and refuse a fragment, here where the texel is green. Channels run from 0 to 1.
    class HalfRed : public engine::FragmentProgram {
    public:
        // The interface requires it, but this program has no uniforms to take.
        void setUniforms(const std::map<std::string, std::vector<float>>&) override {}
        bool shade(const float texel[4], const float color[4], float out[4]) const override {
            // On refusal out is left unset, so the caller must not use it after a false.
            if (texel[1] > 0.5f) return false;
            out[0] = 0.5f;
            out[1] = color[1];
            out[2] = 0.f;
            out[3] = 1.f;
            return true;
        }
    } program;
    // The left texel is black and is shaded; the right one is full green and is refused.
    const std::vector<uint8_t> pixels = {0, 0, 0, 255, 0, 255, 0, 255};
    engine::TexturePixels tex;
    tex.width = 2;
    tex.height = 1;
    tex.rgba = pixels;
    // A little blue in the background gives the discarded pixel something to keep.
    FrameBuffer fb = cleared(2, 1, Color4B(0, 0, 9, 255));
    // Filled by hand because this test calls the raster functions directly, without a painter to
    // prepare the state. It holds pointers to tex and program, which therefore have to outlive
    // both fills.
    engine::raster::DrawState s;
    s.texture = &tex;
    s.shading = engine::GLProgram::Shading::Program;
    s.program = &program;
    // No painter supplies a clip here, so the whole 2x1 frame is given.
    s.clip = {0, 0, 2, 1};
    engine::raster::Vertex v[4];
    const float xs[4] = {0, 2, 0, 2}, ys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        // One texel for each pixel: u follows x, and v runs against y because texel row 0 is the
        // top one.
        v[i].x = v[i].u = xs[i];
        v[i].y = ys[i];
        v[i].v = 1 - ys[i];
        // Vertex colours at this level are on the 0 to 255 scale, while shade() sees them from 0
        // to 1; the 100 must survive the way there and back.
        v[i].g = 100;
    }
    // The quad is split along the diagonal from bottom-right to top-left, and both halves turn the
    // same way round.
    engine::raster::fillTriangle(fb, s, v[0], v[1], v[2]);
    engine::raster::fillTriangle(fb, s, v[1], v[3], v[2]);
    EXPECT_NEAR(at(fb, 0, 0).r, 128, 1);
    EXPECT_EQ(at(fb, 0, 0).g, 100);
    // Discarded: what was there stays.
    EXPECT_EQ(at(fb, 1, 0).r, 0);
    EXPECT_EQ(at(fb, 1, 0).b, 9);
}

// The scissor box bounds every kind of draw; nested boxes meet.
TEST_F(RasterTest, ScissorBoxBoundsEveryDraw) {
    const GLuint tex = upload(1, 1, {255, 255, 255, 255});
    // The draw is a function so that one loop can put every kind of draw through the same clip.
    struct Case {
        const char* name;
        std::function<void(Painter&)> draw;
    };
    // Each draw would cover the whole 16x16 frame if it were not clipped: the line is 16 wide
    // around y 8 and the point 20 wide around (8, 8). Whatever stays empty is thus due to the
    // scissor box.
    const Case cases[] = {
        {"textured quad",
         [tex](Painter& p) {
             PaintVertex q[4];
             quadOf(q, Rect(0, 0, 16, 16), Rect(0, 0, 1, 1));
             p.drawTexturedQuad(tex, q, style());
         }},
        {"coloured quad",
         [](Painter& p) {
             PaintVertex q[4];
             quadOf(q, Rect(0, 0, 16, 16));
             p.drawColoredQuad(q, style());
         }},
        {"line",
         [](Painter& p) {
             p.drawLine({0, 8}, {16, 8}, 16.f, Color4F(1, 1, 1, 1));
         }},
        {"point",
         [](Painter& p) {
             p.drawPoint({8, 8}, 20.f, Color4F(1, 1, 1, 1));
         }},
        {"placeholder", [](Painter& p) { p.drawPlaceholder(Rect(0, 0, 16, 16), Color4B(255, 255, 255, 255)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBuffer fb = cleared(16, 16);
        Painter painter(fb, AffineTransform::identity(), false);
        painter.pushClip(Rect(2, 3, 10, 10));
        painter.pushClip(Rect(4, 1, 20, 6)); // meets the first: x 4..12, y 3..7
        c.draw(painter);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= 4 && x < 12 && y >= 3 && y < 7;
                if (!inside) {
                    ASSERT_EQ(at(fb, x, y).a, 0) << x << "," << y;
                }
            }
        // Opposite corners of the common box, so that a clip that is too tight fails as well. The
        // far edges are exclusive: 12 and 7 are already outside, 11 and 6 are the last pixels in.
        EXPECT_NE(at(fb, 4, 3).a, 0);
        EXPECT_NE(at(fb, 11, 6).a, 0);
    }
}

// Lines are as many pixels wide as asked (at least one), points squares of their size.
TEST_F(RasterTest, LinesAndPointsHaveTheirWidth) {
    // For lines size is the thickness, and the columns are the length from 3 to 17, which is 14.
    // For points it is the side of the square, so rows and columns agree.
    struct Case {
        const char* name;
        bool point;
        float size;
        int expectedRows, expectedColumns;
    };
    // Widths under one pixel are raised to one, so 0.2 still gives one row and a point of size 0
    // one pixel. A width of 6 around 10.5 reaches from 7.5 to 13.5, both on pixel centres, and
    // only one of the two end rows may count.
    const Case cases[] = {
        {"hairline", false, 0.2f, 1, 14},  {"one pixel", false, 1.f, 1, 14},   {"three pixels", false, 3.f, 3, 14},
        {"six pixels", false, 6.f, 6, 14}, {"point of four", true, 4.f, 4, 4}, {"tiny point", true, 0.f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameBuffer fb = cleared(20, 20);
        Painter painter(fb, AffineTransform::identity(), false);
        // Straight colour: half-transparent red blends over black to half red.
        if (c.point)
            painter.drawPoint({10.5f, 10.5f}, c.size, Color4F(1, 0, 0, 0.5f));
        else
            painter.drawLine({3.f, 10.5f}, {17.f, 10.5f}, c.size, Color4F(1, 0, 0, 0.5f));
        // Counts along the column and the row through the middle, which is enough for shapes that
        // are upright rectangles.
        int rows = 0, columns = 0;
        for (int y = 0; y < 20; ++y) rows += at(fb, 10, y).r != 0;
        for (int x = 0; x < 20; ++x) columns += at(fb, x, 10).r != 0;
        EXPECT_EQ(rows, c.expectedRows);
        EXPECT_EQ(columns, c.expectedColumns);
        EXPECT_NEAR(at(fb, 10, 10).r, 128, 1);
    }
}

// A texture without pixels draws a box of its quad: faint fill, opaque outline and diagonals.
TEST_F(RasterTest, TextureWithoutPixelsDrawsAPlaceholder) {
    // Two ways to have no pixels follow: a texture uploaded in compressed form, whose blocks are
    // not decoded, and a name that was never uploaded to.
    GLuint compressed = 0;
    engine::gl::genTextures(1, &compressed);
    engine::gl::bindTexture(engine::GL_TEXTURE_2D, compressed);
    // DXT1 stores each 4x4 block in 8 bytes, so 8x8 texels take four blocks.
    const std::vector<uint8_t> blocks(8 * 4, 0x55);
    engine::gl::compressedTexImage2D(engine::GL_TEXTURE_2D, 0, engine::GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8, 8, 0,
                                     static_cast<int>(blocks.size()), blocks.data());
    for (GLuint name : {compressed, GLuint(9999)}) {
        SCOPED_TRACE(name);
        FrameBuffer fb = cleared(24, 24, Color4B(0, 0, 0, 255));
        Painter painter(fb, AffineTransform::identity(), false);
        PaintVertex q[4];
        quadOf(q, Rect(2, 2, 20, 20), Rect(0, 0, 8, 8));
        painter.drawTexturedQuad(name, q, style());
        // Fill, outline and diagonals together count as the single draw that was asked for.
        EXPECT_EQ(painter.drawCalls(), 1u);
        // The quad covers 2 to 22. The samples lie on the left edge, on a corner, where the
        // diagonals cross, and at (12, 6), which is off both diagonals and so shows the fill
        // alone.
        const RGBA edge = at(fb, 2, 10), corner = at(fb, 2, 2), diagonal = at(fb, 12, 12), inner = at(fb, 12, 6);
        EXPECT_GT(edge.r, 200);
        EXPECT_GT(corner.r, 200);
        EXPECT_GT(diagonal.r, 200);
        // The fill must be visible yet clearly fainter than the lines; the exact shade is left
        // open.
        EXPECT_GT(inner.r, 20);
        EXPECT_LT(inner.r, 120);
        // Columns 1 and 22 are the first ones outside, so the outline has to be drawn within the
        // quad.
        EXPECT_EQ(at(fb, 1, 10).r, 0);
        EXPECT_EQ(at(fb, 22, 10).r, 0);
    }
}

// The texture store: each uploaded format decoded to 8-bit RGBA, top row first.
TEST_F(RasterTest, UploadsAreDecodedToRgba) {
    using namespace engine;
    // Every case is a single row of width pixels, given as raw bytes and as the four bytes a pixel
    // it must become.
    struct Case {
        const char* name;
        GLenum format, type;
        int width;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> expected;
    };
    // Splits a 16-bit pixel into bytes with the low one first, the order in which a little-endian
    // machine keeps it in memory.
    auto le16 = [](unsigned v) { return std::vector<uint8_t>{uint8_t(v & 255), uint8_t(v >> 8)}; };
    // Takes its first argument by value, so it can append to the copy and return it.
    auto cat = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Narrow channels are stretched to the full 0 to 255. In 565, green 1 of 63 gives 4 and blue
    // 16 of 31 gives 132. In 4444 each digit is multiplied by 17: 0x1A3F becomes 17, 170, 51, 255.
    // Formats without alpha come out opaque, and alpha alone has black colour.
    const Case cases[] = {
        {"RGBA", GL_RGBA, GL_UNSIGNED_BYTE, 2, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"BGRA", GL_BGRA, GL_UNSIGNED_BYTE, 1, {1, 2, 3, 4}, {3, 2, 1, 4}},
        {"RGB", GL_RGB, GL_UNSIGNED_BYTE, 2, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"RGB 565",
         GL_RGB,
         GL_UNSIGNED_SHORT_5_6_5,
         2,
         cat(le16(0xF800 | 0x07E0), le16(0x0010 | (1 << 5))),
         {255, 255, 0, 255, 0, 4, 132, 255}},
        {"RGBA 4444", GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 1, le16(0x1A3F), {17, 170, 51, 255}},
        {"RGBA 5551",
         GL_RGBA,
         GL_UNSIGNED_SHORT_5_5_5_1,
         2,
         cat(le16(0xF801), le16(0x003E)),
         {255, 0, 0, 255, 0, 0, 255, 0}},
        {"alpha", GL_ALPHA, GL_UNSIGNED_BYTE, 2, {7, 200}, {0, 0, 0, 7, 0, 0, 0, 200}},
        {"luminance", GL_LUMINANCE, GL_UNSIGNED_BYTE, 2, {7, 200}, {7, 7, 7, 255, 200, 200, 200, 255}},
        {"luminance alpha", GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 1, {90, 30}, {90, 90, 90, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLuint name = 0;
        gl::genTextures(1, &name);
        gl::bindTexture(GL_TEXTURE_2D, name);
        // Asks for rows without padding, as the byte lists hold none.
        gl::pixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::texImage2D(GL_TEXTURE_2D, 0, GLint(c.format), c.width, 1, 0, c.format, c.type, c.bytes.data(),
                       c.bytes.size());
        auto pixels = gl::texturePixels(name);
        // The checks below follow the pointer, and a refused upload would leave it null.
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->width, c.width);
        EXPECT_EQ(pixels->height, 1);
        EXPECT_EQ(pixels->rgba, c.expected);
    }
}

// Rows start where the unpack alignment puts them; too few bytes, an unknown format or a
// compressed upload hold no pixels; uploads replace and deletes drop.
TEST_F(RasterTest, TextureStoreKeepsLevelZeroOfEachName) {
    using namespace engine;
    GLuint name = 0;
    gl::genTextures(1, &name);
    gl::bindTexture(GL_TEXTURE_2D, name);

    // 3 RGB pixels = 9 bytes a row, padded to 12 at alignment 4.
    std::vector<uint8_t> padded(12 + 9, 0);
    padded[12] = 77;
    gl::pixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGB, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, padded.data(), padded.size());
    auto pixels = gl::texturePixels(name);
    ASSERT_NE(pixels, nullptr);
    // Index 12 is the fourth decoded pixel, the first of the second row. A reader that ignored the
    // padding would take it from byte 9 and find 0.
    EXPECT_EQ(pixels->rgba[3 * 4], 77) << "second row starts after the padding";

    // Only level 0 is kept, so a smaller level must neither replace the picture nor drop it.
    gl::texImage2D(GL_TEXTURE_2D, 1, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, padded.data(), 4);
    EXPECT_EQ(gl::texturePixels(name), pixels) << "another level leaves level 0";

    const std::vector<uint8_t> one = {9, 8, 7, 6};
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one.data(), one.size());
    ASSERT_NE(gl::texturePixels(name), nullptr);
    EXPECT_EQ(gl::texturePixels(name)->rgba, one) << "an upload replaces";

    // Uploads that must leave no pixels behind. bytes is the length claimed for the data and never
    // exceeds the 64 bytes that exist.
    struct Refused {
        const char* name;
        GLenum format, type;
        int width, height;
        size_t bytes;
    };
    const std::vector<uint8_t> data(64, 1);
    // Alignment 4 is still set from above. Rows of 3 RGB pixels take 12 bytes, so 3 rows need 12 +
    // 12 + 9 = 33 and 27 are too few. The huge case needs 2 to the power 42 bytes, a size that
    // would wrap to 0 in 32 bits and then seem to fit.
    const Refused refused[] = {
        {"short rows", GL_RGBA, GL_UNSIGNED_BYTE, 4, 4, 63},
        {"padding missing", GL_RGB, GL_UNSIGNED_BYTE, 3, 3, 3 * 9},
        {"unknown format", 0x1234, GL_UNSIGNED_BYTE, 1, 1, 4},
        {"format and type that do not go together", GL_ALPHA, GL_UNSIGNED_SHORT_5_6_5, 1, 1, 4},
        {"no width", GL_RGBA, GL_UNSIGNED_BYTE, 0, 1, 4},
        {"negative height", GL_RGBA, GL_UNSIGNED_BYTE, 1, -1, 4},
        {"huge", GL_RGBA, GL_UNSIGNED_BYTE, 1 << 20, 1 << 20, 64},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        // A good upload comes first, so that the null afterwards shows the refused one dropped the
        // old pixels and did not just leave the name empty.
        gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one.data(), one.size());
        ASSERT_NE(gl::texturePixels(name), nullptr);
        gl::texImage2D(GL_TEXTURE_2D, 0, GLint(r.format), r.width, r.height, 0, r.format, r.type, data.data(), r.bytes);
        EXPECT_EQ(gl::texturePixels(name), nullptr);
        EXPECT_TRUE(log->contains("holds no pixels"));
    }

    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one.data(), one.size());
    // One 4x4 ETC1 block is 8 bytes, so the size is right and it is the compression alone that
    // leaves no pixels.
    gl::compressedTexImage2D(GL_TEXTURE_2D, 0, GL_ETC1_RGB8_OES, 4, 4, 0, 8, data.data());
    EXPECT_EQ(gl::texturePixels(name), nullptr) << "compressed";

    // Puts pixels back, so that the next check tests the delete and not the compressed upload
    // before it.
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one.data(), one.size());
    gl::deleteTextures(1, &name);
    EXPECT_EQ(gl::texturePixels(name), nullptr) << "deleted";

    GLuint kept = 0;
    gl::genTextures(1, &kept);
    gl::bindTexture(GL_TEXTURE_2D, kept);
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one.data(), one.size());
    // The call log and the store are separate: forgetting the recorded calls must not take away
    // textures still in use.
    GLCallLog::getInstance().clear();
    EXPECT_NE(gl::texturePixels(kept), nullptr) << "clearing the call log keeps live textures";
    // Comes last because it drops the process-wide state that everything above relies on.
    testing_support::resetProcessState();
    EXPECT_EQ(gl::texturePixels(kept), nullptr) << "the reset between tests drops them";
}

// Vertices far outside or not numbers draw nothing and harm nothing.
TEST_F(RasterTest, WildVerticesDrawNothing) {
    // Covers the coordinates that break a conversion to pixel numbers: not a number, infinity, and
    // values beyond the range of a 32-bit int, which ends near 2.1e9.
    const float nan = std::nanf("");
    const float wild[][2] = {{nan, 1.f}, {1.f, INFINITY}, {3e9f, 2.f}, {-3e9f, -3e9f}};
    for (const auto& w : wild) {
        FrameBuffer fb = cleared(8, 8);
        Painter painter(fb, AffineTransform::identity(), false);
        PaintVertex q[4];
        quadOf(q, Rect(0, 0, 8, 8), Rect(), Color4B(255, 0, 0, 255));
        // Only the top-right corner goes wild, so one of the quad's two triangles stays sound and
        // must still be drawn.
        q[3].pos = Vec2(w[0], w[1]);
        painter.drawColoredQuad(q, style());
        painter.drawLine({0, 0}, Vec2(w[0], w[1]), 2.f, Color4F(1, 1, 1, 1));
        // The first triangle does not touch the wild vertex.
        EXPECT_EQ(at(fb, 1, 1).r, 255);
        // This pixel lies in the other triangle, the one with the wild corner, which is left out
        // as a whole and not cut to the frame.
        EXPECT_EQ(at(fb, 7, 7).r, 0);
    }
}

} // namespace
