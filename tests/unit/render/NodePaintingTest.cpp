// What each engine node hands the painter: the quads, texels, colours, styles and clips of its
// picture, recorded instead of rasterized so that every number can be checked.
#include "engine/nodes/Layer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/NinePart.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "support/AppFixture.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace engine;

// One draw call as the painter received it. Which fields mean something depends on kind: a
// placeholder fills rect, color and clip, while the other four kinds fill texture, vertices, style
// and clip. Fields that were not filled keep their defaults, so a test should check kind before it
// reads them.
struct Recorded {
    enum class Kind { TexturedQuad, TexturedTriangles, ColoredQuad, ColoredTriangles, Placeholder };
    // The one member without a use for a default: each Recorded is built as Recorded r{kind}, and
    // the remaining members fall back to their initialisers.
    Kind kind;
    // Stays 0 for coloured draws, which have no texture to name.
    GLuint texture = 0;
    // A copy of the vertices, because the pointer handed to a draw method need not outlive the
    // call. Quads hold four, in the order bottom-left, bottom-right, top-left, top-right; triangle
    // lists hold three for each triangle.
    std::vector<PaintVertex> vertices;
    PaintStyle style;
    Rect rect;
    Color4B color;
    // The clip in force at the moment of the draw, not at the end of the walk.
    Painter::Box clip;
};

// Stands in for the real painter: the five overrides store their arguments and never call the base
// drawing, so these draws leave the target's pixels alone. The vertices are therefore the numbers
// the node passed in, before any pushed transform is applied to them. Clips still come from the
// base class, which keeps the stack.
class RecordingPainter : public Painter {
public:
    // The target still matters although no override draws on it: the unclipped box is the size of
    // this frame, as the scroll view test shows. depthTest goes to the base class, so a test can
    // offer a node a depth-tested painter.
    explicit RecordingPainter(FrameBuffer& target, bool depthTest = false)
        : Painter(target, AffineTransform::identity(), depthTest) {}
    void drawTexturedQuad(GLuint texture, const PaintVertex quad[4], const PaintStyle& style) override {
        keep(Recorded::Kind::TexturedQuad, texture, quad, 4, style);
    }
    void drawTexturedTriangles(GLuint texture, const PaintVertex* v, size_t n, const PaintStyle& style) override {
        keep(Recorded::Kind::TexturedTriangles, texture, v, n, style);
    }
    void drawColoredQuad(const PaintVertex quad[4], const PaintStyle& style) override {
        keep(Recorded::Kind::ColoredQuad, 0, quad, 4, style);
    }
    void drawColoredTriangles(const PaintVertex* v, size_t n, const PaintStyle& style) override {
        keep(Recorded::Kind::ColoredTriangles, 0, v, n, style);
    }
    // A placeholder has a rectangle and a colour but no vertices or style, so it is stored here
    // and not through keep().
    void drawPlaceholder(const Rect& rect, const Color4B& color) override {
        Recorded r{Recorded::Kind::Placeholder};
        r.rect = rect;
        r.color = color;
        // Read now because a node that pushes a clip pops it again after its children; later the
        // box would be gone.
        r.clip = clip();
        draws.push_back(r);
    }
    std::vector<Recorded> draws;

private:
    // Shared by the four draws that have vertices. The caller must pass n readable vertices at v;
    // they are copied in order, so indices in the tests match the order the node used.
    void keep(Recorded::Kind kind, GLuint texture, const PaintVertex* v, size_t n, const PaintStyle& style) {
        Recorded r{kind};
        r.texture = texture;
        r.vertices.assign(v, v + n);
        r.style = style;
        r.clip = clip();
        draws.push_back(r);
    }
};

// A texture of w x h pixels of one premultiplied colour, `points` in size (its pixels by default).
Texture2D* makeTexture(int w, int h, Size points = Size()) {
    // The default Size() has width 0, which selects the helper whose texture reports premultiplied
    // alpha. Passing any real size, even one equal to the pixels, selects the raw upload below,
    // and the colour tests use that difference on purpose.
    if (points.width <= 0) return testing_support::plainTexture(w, h, Color4B(200, 200, 200, 200));
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 200);
    auto* texture = new Texture2D();
    // The raw texels are taken as given and the texture reports hasPremultipliedAlpha() as false.
    // A size in points smaller than the pixels makes a dense texture: 8x4 pixels at 4x2 points is
    // two pixels a point.
    texture->initWithData(rgba.data(), rgba.size(), Texture2D::PixelFormat::RGBA8888, w, h, points);
    // Leaves the release to the autorelease pool, which is why no test here releases its textures.
    texture->autorelease();
    return texture;
}

// Gives the tests two ways to record a node: paintAlone() for the node's own draws and paintTree()
// for a node with its children. Both return the draws in the order they were made.
class NodePaintingTest : public testing_support::AppFixture {
protected:
    // Paints `node` alone, in its own space.
    std::vector<Recorded> paintAlone(Node* node) {
        // A new painter for each call, so the list never mixes the draws of two nodes and the clip
        // starts as the whole frame.
        RecordingPainter painter(frame_);
        node->paint(painter);
        return painter.draws;
    }
    // Paints a tree the way the renderer walks it.
    std::vector<Recorded> paintTree(Node* node) {
        // Needed wherever children or clips count: batches and scroll views affect the draws of
        // the nodes under them, which a bare paint() would not reach.
        RecordingPainter painter(frame_);
        node->paintTree(painter);
        return painter.draws;
    }
    // Its 64x64 size is what an unclipped draw reports as its clip, {0, 0, 64, 64}; changing it
    // means changing the scroll view test as well.
    FrameBuffer frame_{64, 64};
};

// Allows for float rounding. It uses EXPECT and not ASSERT, so that one wrong corner does not hide
// the others, and the label tells which corner failed, since the reported line is always in this
// helper.
void expectPoint(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// Exact on purpose: nodes must round to these very bytes, for example 10 * 128 / 255 = 5.02, which
// has to arrive as 5.
void expectColor(const Color4B& actual, const Color4B& expected) {
    EXPECT_EQ(actual.r, expected.r);
    EXPECT_EQ(actual.g, expected.g);
    EXPECT_EQ(actual.b, expected.b);
    EXPECT_EQ(actual.a, expected.a);
}

// Corners bl, br, tl, tr of a sprite's quad in its space and the texels they show.
TEST_F(NodePaintingTest, SpriteQuadShowsTheTexelsOfItsRectFrameTurnAndFlips) {
    // How the picture is cut from its sheet. With on false the other members are ignored and the
    // sprite is made straight from the texture and rectangle.
    struct Frame {
        bool on;
        // The rectangle keeps the upright size even when this is set: {1, 0, 3, 2} then covers 2
        // texels across and 3 down in the sheet.
        bool rotated;
        // From the centre of the original to the centre of the trimmed picture, y up. In the 6x4
        // original the centre is (3, 2), so {1, -1} puts the 2x2 picture around (4, 1), which is x
        // 3 to 5 and y 0 to 2.
        Vec2 offset;
        Size original;
    };
    const struct Case {
        const char* name;
        Size pixels, points; // points zero: the pixels
        // In points, while tex below is in pixels. At two pixels a point the rectangle {1, 0, 2,
        // 1} shows texels 2 to 6 across and 0 to 2 down.
        Rect rect;
        Frame frame;
        bool flipX, flipY;
        Vec2 pos[4];
        // Sheet rows run down and the node's y runs up, so the bottom corners carry the larger
        // texel y. For {2, 1, 4, 2} the bottom is at 3 and the top at 1.
        Vec2 tex[4];
    } cases[] = {
        {"plain rectangle",
         {8, 4},
         {},
         {2, 1, 4, 2},
         {},
         false,
         false,
         {{0, 0}, {4, 0}, {0, 2}, {4, 2}},
         {{2, 3}, {6, 3}, {2, 1}, {6, 1}}},
        {"flipped across",
         {8, 4},
         {},
         {2, 1, 4, 2},
         {},
         true,
         false,
         {{0, 0}, {4, 0}, {0, 2}, {4, 2}},
         {{6, 3}, {2, 3}, {6, 1}, {2, 1}}},
        {"flipped upside down",
         {8, 4},
         {},
         {2, 1, 4, 2},
         {},
         false,
         true,
         {{0, 0}, {4, 0}, {0, 2}, {4, 2}},
         {{2, 1}, {6, 1}, {2, 3}, {6, 3}}},
        {"two pixels a point",
         {8, 4},
         {4, 2},
         {1, 0, 2, 1},
         {},
         false,
         false,
         {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
         {{2, 2}, {6, 2}, {2, 0}, {6, 0}}},
        // Trimmed: a 2x2 picture placed by its offset inside the original 6x4.
        {"trimmed frame",
         {8, 4},
         {},
         {1, 0, 2, 2},
         {true, false, {1, -1}, {6, 4}},
         false,
         false,
         {{3, 0}, {5, 0}, {3, 2}, {5, 2}},
         {{1, 2}, {3, 2}, {1, 0}, {3, 0}}},
        {"trimmed frame flipped across",
         {8, 4},
         {},
         {1, 0, 2, 2},
         {true, false, {1, -1}, {6, 4}},
         true,
         false,
         {{1, 0}, {3, 0}, {1, 2}, {3, 2}},
         {{3, 2}, {1, 2}, {3, 0}, {1, 0}}},
        // A 3x2 picture stored a quarter turn clockwise: 2 wide and 3 high in the sheet at (1, 0).
        {"rotated frame",
         {8, 4},
         {},
         {1, 0, 3, 2},
         {true, true, {}, {3, 2}},
         false,
         false,
         {{0, 0}, {3, 0}, {0, 2}, {3, 2}},
         {{1, 0}, {1, 3}, {3, 0}, {3, 3}}},
        {"rotated frame flipped across",
         {8, 4},
         {},
         {1, 0, 3, 2},
         {true, true, {}, {3, 2}},
         true,
         false,
         {{0, 0}, {3, 0}, {0, 2}, {3, 2}},
         {{1, 3}, {1, 0}, {3, 3}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D* texture = makeTexture(static_cast<int>(c.pixels.width), static_cast<int>(c.pixels.height), c.points);
        // A plain rectangle has no original size to be placed in, so its quad starts at the
        // origin; only a frame can shift it by an offset.
        Sprite* sprite = c.frame.on ? Sprite::createWithSpriteFrame(SpriteFrame::create(
                                          texture, c.rect, c.frame.rotated, c.frame.offset, c.frame.original))
                                    : Sprite::createWithTexture(texture, c.rect);
        ASSERT_NE(sprite, nullptr);
        // A flip exchanges the texels between corners and leaves the corners where they are,
        // except in a trimmed frame, where the offset is mirrored too: 1 becomes -1, the centre
        // moves from 4 to 2, and the quad spans x 1 to 3 where it spanned 3 to 5.
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        auto draws = paintAlone(sprite);
        // These two must stop the test, since the lines after them index draws[0] and its four
        // vertices.
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].kind, Recorded::Kind::TexturedQuad);
        EXPECT_EQ(draws[0].texture, texture->getName());
        for (int i = 0; i < 4; ++i) {
            expectPoint(draws[0].vertices[i].pos, c.pos[i], "position");
            // no
            expectPoint(draws[0].vertices[i].tex, c.tex[i], "texel");
        }
    }
}

TEST_F(NodePaintingTest, SpriteColourPremultipliesItsOpacityWhereTheTextureIsAndTakesItsBatchStyle) {
    // A pair that differs from the default, so the test can tell whether the sprite's own blend or
    // its batch's was handed over.
    const BlendFunc additive{0x0302, 1};
    // The expected colour is the tint with the opacity as alpha, multiplied by the opacity when
    // the texture is premultiplied or opacityModifiesRGB is set. Opacity 51 is 51 / 255 = 0.2, so
    // 200, 100, 0 becomes 40, 20, 0. Over straight texels without the flag, 255 stays 255 and only
    // alpha drops to 128.
    const struct Case {
        const char* name;
        bool premultipliedTexture;
        bool opacityModifiesRGB;
        Color3B color;
        uint8_t opacity;
        Color4B expected;
    } cases[] = {
        {"tinted", true, false, {255, 128, 0}, 255, {255, 128, 0, 255}},
        {"faded", true, false, {255, 255, 255}, 128, {128, 128, 128, 128}},
        {"tinted and faded", true, false, {200, 100, 0}, 51, {40, 20, 0, 51}},
        {"faded over straight texels", false, false, {255, 255, 255}, 128, {255, 255, 255, 128}},
        {"faded, opacity modifies rgb", false, true, {255, 255, 255}, 128, {128, 128, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Raw uploads of straight pixels are taken as given; pictures are premultiplied.
        Texture2D* texture = c.premultipliedTexture ? makeTexture(4, 4) : makeTexture(4, 4, Size(4, 4));
        // Checks the premise of the case: if the helper's textures changed their alpha kind, the
        // colours below would fail for a reason that is hard to see.
        ASSERT_EQ(texture->hasPremultipliedAlpha(), c.premultipliedTexture);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        sprite->setOpacityModifyRGB(c.opacityModifiesRGB);
        sprite->setBlendFunc(additive);
        sprite->setShaderProgramKey("ShaderUIGrayScale");
        auto draws = paintAlone(sprite);
        ASSERT_EQ(draws.size(), 1u);
        for (const PaintVertex& v : draws[0].vertices) expectColor(v.color, c.expected);
        EXPECT_EQ(draws[0].style.blend, additive);
        EXPECT_EQ(draws[0].style.programKey, "ShaderUIGrayScale");
    }

    // Inside a batch (a sprite of a sprite too) the batch's program and blend are used.
    Texture2D* texture = makeTexture(4, 4);
    // Keeps its default blend, which is what both sprites must end up with even though outer asks
    // for another.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    batch->setShaderProgramKey("ShaderBlueTint");
    Sprite* outer = Sprite::createWithTexture(texture);
    Sprite* inner = Sprite::createWithTexture(texture);
    outer->setShaderProgramKey("ShaderUIGrayScale");
    outer->setBlendFunc(additive);
    // inner is a grandchild of the batch, so the batch's style has to reach past the direct
    // children.
    outer->addChild(inner);
    batch->addChild(outer);
    auto draws = paintTree(batch);
    // One draw for each sprite; the batch node adds none of its own.
    ASSERT_EQ(draws.size(), 2u);
    for (const Recorded& d : draws) {
        EXPECT_EQ(d.style.programKey, "ShaderBlueTint");
        EXPECT_EQ(d.style.blend, BlendFunc());
    }
}

TEST_F(NodePaintingTest, SpriteWithoutItsPicturePaintsThePlaceholderOfItsSize) {
    Sprite* noTexture = Sprite::create();
    // With no texture to measure, the content size is the only source for the placeholder's box.
    noTexture->setContentSize(Size(12, 7));
    // A texture known by size only: no pixels ever reached the GL store.
    Sprite* noPixels = Sprite::createWithTexture(Texture2D::create("missing.png", 10, 6));
    // Has no texture and no size, so there is no box to show and no draw is expected.
    Sprite* nothing = Sprite::create();
    const struct Case {
        const char* name;
        Sprite* sprite;
        size_t draws;
        Rect box;
    } cases[] = {
        {"no texture", noTexture, 1, {0, 0, 12, 7}},
        {"texture without pixels", noPixels, 1, {0, 0, 10, 6}},
        {"neither texture nor size", nothing, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto draws = paintAlone(c.sprite);
        ASSERT_EQ(draws.size(), c.draws);
        // The list is empty in this case, so there is no draws[0] to look at.
        if (!c.draws) continue;
        EXPECT_EQ(draws[0].kind, Recorded::Kind::Placeholder);
        EXPECT_EQ(draws[0].rect, c.box);
        // Pins only that the placeholder can be seen; its exact colour is free to change without
        // touching this test.
        EXPECT_GT(draws[0].color.a, 0);
    }
}

TEST_F(NodePaintingTest, LayerColorPaintsItsSizeInItsColourPremultipliedForASourceOfOne) {
    // With the default blend the layer must multiply by alpha itself: 10, 20, 30 at 128 / 255
    // become 5, 10, 15. With the source alpha blend the multiplication happens while blending, so
    // the colour is passed on as it is; doing both would darken it twice.
    const struct Case {
        const char* name;
        BlendFunc blend;
        Color4B expected;
    } cases[] = {
        {"default blend", BlendFunc(), {5, 10, 15, 128}},
        {"source alpha blend", BlendFunc{0x0302, 0x0303}, {10, 20, 30, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 128), 30, 20);
        layer->setBlendFunc(c.blend);
        auto draws = paintAlone(layer);
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].kind, Recorded::Kind::ColoredQuad);
        // In the quad order bottom-left, bottom-right, top-left, top-right. The layer's size alone
        // sets them, as it has no picture.
        const Vec2 corners[4] = {{0, 0}, {30, 0}, {0, 20}, {30, 20}};
        for (int i = 0; i < 4; ++i) {
            expectPoint(draws[0].vertices[i].pos, corners[i], "corner");
            expectColor(draws[0].vertices[i].color, c.expected);
        }
    }
}

TEST_F(NodePaintingTest, SeeThroughLayerPaintsNothingNotEvenDepth) {
    LayerColor* clear = LayerColor::create(Color4B(0, 0, 0, 0), 30, 20);
    EXPECT_TRUE(paintAlone(clear).empty());
    // The painter with the depth test gets its own check because a draw that leaves every colour
    // unchanged could still write depth and hide what is painted later behind it.
    RecordingPainter withDepth(frame_, true);
    clear->paint(withDepth);
    EXPECT_TRUE(withDepth.draws.empty());
    // Any other blend may change the frame even with nothing opaque in it.
    clear->setBlendFunc(BlendFunc{1, 1});
    EXPECT_EQ(paintAlone(clear).size(), 1u);
}

// The game screen: a see-through layer over the map, whose objects stand behind it by their
// vertex depth; under the depth test they must still show.
TEST_F(NodePaintingTest, ObjectsBehindASeeThroughScreenLayerShowUnderTheDepthTest) {
    LayerColor* screen = LayerColor::create(Color4B(0, 0, 0, 0), 16, 16);
    LayerColor* object = LayerColor::create(Color4B(200, 100, 50, 255), 8, 8);
    // The screen is painted first and its child afterwards, at a lower depth. Had the see-through
    // screen written its own depth, the object at -10 would fail the depth test and vanish.
    object->setVertexZ(-10.f);
    screen->addChild(object);
    FrameBuffer frame(16, 16);
    frame.clear(Color4B(0, 0, 0, 255));
    // The one test in this fixture that goes through the real renderer, because the effect shows
    // only in finished pixels.
    Renderer::paint(screen, frame, AffineTransform::identity(), true);
    // pixel() counts rows from the top: row 13 of 16 is row 2 from the bottom, inside the 8x8
    // object. The next probe, at column 12, lies beside the object and must keep the cleared
    // black.
    EXPECT_EQ(frame.pixel(2, 13), Color4B(200, 100, 50, 255));
    EXPECT_EQ(frame.pixel(12, 2), Color4B(0, 0, 0, 255));
}

// The nine parts take the displayed colour and opacity straight; the vertex colour is
// premultiplied only where the picture is.
TEST_F(NodePaintingTest, NinePartsPremultiplyTheirColourOnlyForAPremultipliedPicture) {
    // The same colour and opacity go in both times and only the texture's alpha kind differs.
    // Premultiplied, 200, 100, 50 at 128 / 255 becomes 100, 50, 25; straight, only alpha carries
    // the 128.
    const struct {
        const char* name;
        Texture2D* texture;
        Color4B vertex;
    } cases[] = {
        {"decoded picture (premultiplied)", makeTexture(6, 6), Color4B(100, 50, 25, 128)},
        {"raw texels (straight)", makeTexture(6, 6, Size(6, 6)), Color4B(200, 100, 50, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* picture = Sprite::createWithTexture(c.texture);
        RecordingPainter painter(frame_);
        paintNineParts(painter, *picture, Rect(2, 2, 2, 2), Size(10, 8), Color3B(200, 100, 50), 128, PaintStyle());
        // Without this an empty recording would pass, as the loops below would have nothing to
        // compare.
        ASSERT_FALSE(painter.draws.empty());
        for (const Recorded& d : painter.draws)
            for (const PaintVertex& v : d.vertices) EXPECT_EQ(v.color, c.vertex);
    }
}

// The nine parts of a 6x6 picture: where each lands in the box and which texels it shows.
TEST_F(NodePaintingTest, NinePartsKeepTheCapsAndStretchTheMiddle) {
    // The right and bottom caps are what the insets leave of the picture. For {1, 2, 3, 1} in 6x6
    // the right cap is 6 - 1 - 3 = 2 and the bottom cap is 6 - 2 - 1 = 3, so a 12x9 box is cut at
    // x 1 and 12 - 2 = 10, and at y 3 and 9 - 2 = 7.
    const struct Case {
        const char* name;
        Rect insets; // left, top, middle width, middle height
        Size box;
        // Compared exactly as floats. Neighbouring parts have to use the very same number for
        // their common edge: a tiny difference would put an extra value in the set, and on screen
        // it could open a seam.
        std::set<float> xs, ys; // the box's cut lines
        // Parts without width or height are not drawn. When two caps of 2 share a box of 3 they
        // get 1.5 each, the middle column and row are empty, and four corners remain.
        size_t parts;
    } cases[] = {
        {"even caps", {2, 2, 2, 2}, {10, 8}, {0, 2, 8, 10}, {0, 2, 6, 8}, 9},
        // Left 1, right 2; top 2, bottom 3.
        {"uneven caps", {1, 2, 3, 1}, {12, 9}, {0, 1, 10, 12}, {0, 3, 7, 9}, 9},
        {"no insets: the middle third", {}, {9, 9}, {0, 2, 7, 9}, {0, 2, 7, 9}, 9},
        // Caps of 4 in a box of 3 shrink to half each; the middle goes.
        {"box smaller than the caps", {2, 2, 2, 2}, {3, 3}, {0, 1.5f, 3}, {0, 1.5f, 3}, 4},
    };
    Texture2D* texture = makeTexture(6, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* picture = Sprite::createWithTexture(texture);
        RecordingPainter painter(frame_);
        paintNineParts(painter, *picture, c.insets, c.box, Color3B(255, 255, 255), 255, PaintStyle());
        ASSERT_EQ(painter.draws.size(), c.parts);
        std::set<float> xs, ys;
        for (const Recorded& d : painter.draws) {
            ASSERT_EQ(d.kind, Recorded::Kind::TexturedQuad);
            for (const PaintVertex& v : d.vertices) {
                xs.insert(v.pos.x);
                ys.insert(v.pos.y);
            }
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
    }

    // The bottom-left corner shows the picture's bottom-left texels; the top-right its top-right.
    Sprite* picture = Sprite::createWithTexture(texture);
    // The checks below depend on the order of the nine draws: the bottom-left corner comes first,
    // the middle is at index 4 and the top-right corner is last.
    RecordingPainter painter(frame_);
    paintNineParts(painter, *picture, Rect(1, 2, 3, 1), Size(12, 9), Color3B(255, 255, 255), 255, PaintStyle());
    ASSERT_EQ(painter.draws.size(), 9u);
    const auto& first = painter.draws.front().vertices;
    // The bottom cap is 3 texels high, so this corner spans texel rows 6 up to 3, and its left cap
    // is 1 texel wide.
    expectPoint(first[0].tex, Vec2(0, 6), "bottom-left corner, bl");
    expectPoint(first[3].tex, Vec2(1, 3), "bottom-left corner, tr");
    const auto& last = painter.draws.back().vertices;
    expectPoint(last[0].tex, Vec2(4, 2), "top-right corner, bl");
    expectPoint(last[3].tex, Vec2(6, 0), "top-right corner, tr");
    // The middle: stretched from (1..4, 2..3) of the picture to (1..10, 3..7) of the box.
    const auto& middle = painter.draws[4].vertices;
    expectPoint(middle[0].pos, Vec2(1, 3), "middle, bl");
    expectPoint(middle[3].pos, Vec2(10, 7), "middle, tr");
    expectPoint(middle[0].tex, Vec2(1, 3), "middle texel, bl");
    expectPoint(middle[3].tex, Vec2(4, 2), "middle texel, tr");
}

TEST_F(NodePaintingTest, Scale9SpritePaintsItsPictureByNinePartsOrThePlaceholder) {
    Sprite* picture = Sprite::createWithTexture(makeTexture(6, 6));
    Scale9Sprite* stretched = Scale9Sprite::create();
    // The insets have the same meaning as in paintNineParts(): caps of 2 on each side of a 2x2
    // middle.
    ASSERT_TRUE(stretched->initWithSprite(picture, Rect(2, 2, 2, 2)));
    stretched->setPreferredSize(Size(20, 10));
    stretched->setOpacity(128);
    auto draws = paintAlone(stretched);
    ASSERT_EQ(draws.size(), 9u);
    // Only the largest coordinates are gathered; together they show that the nine parts reach the
    // preferred 20x10 and not the picture's own 6x6.
    float right = 0, top = 0;
    for (const Recorded& d : draws)
        for (const PaintVertex& v : d.vertices) {
            right = std::max(right, v.pos.x);
            top = std::max(top, v.pos.y);
            // White at opacity 128 over a premultiplied picture: all four channels come out as
            // 128.
            expectColor(v.color, Color4B(128, 128, 128, 128));
        }
    EXPECT_EQ(right, 20);
    EXPECT_EQ(top, 10);

    Scale9Sprite* missing = Scale9Sprite::create();
    // This texture has a name and a size but no pixels, so there is nothing to cut in nine.
    ASSERT_TRUE(missing->initWithSprite(Sprite::createWithTexture(Texture2D::create("gone.png", 6, 6)), Rect()));
    missing->setPreferredSize(Size(20, 10));
    draws = paintAlone(missing);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, Recorded::Kind::Placeholder);
    // The box follows the preferred size, since the placeholder stands for the whole stretched
    // node and not for its 6x6 picture.
    EXPECT_EQ(draws[0].rect, Rect(0, 0, 20, 10));
}

// Twice the area of a triangle, signed.
float cross(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Positive when the points turn counter-clockwise with y up: (0, 0), (1, 0), (0, 1) gives 1.
    // Clockwise triangles come out negative, and the radial test relies on that sign.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST_F(NodePaintingTest, ProgressBarShowsThePartGrownFromItsMidpoint) {
    // The rate says how much of each axis follows the percentage; at 0 the axis is shown in full.
    // The midpoint divides what is left out. At 40 percent both ways from the middle, 20x10 shows
    // 8x4, starting at (20 - 8) / 2 = 6 and (10 - 4) / 2 = 3.
    const struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percent;
        Rect shown; // of a 20x10 sprite
    } cases[] = {
        {"left to right", {0, 0.5f}, {1, 0}, 40, {0, 0, 8, 10}},
        {"right to left", {1, 0.5f}, {1, 0}, 40, {12, 0, 8, 10}},
        {"bottom up", {0.5f, 0}, {0, 1}, 40, {0, 0, 20, 4}},
        {"out of the middle both ways", {0.5f, 0.5f}, {1, 1}, 40, {6, 3, 8, 4}},
        {"full", {0, 0}, {1, 0}, 100, {0, 0, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(makeTexture(20, 10)));
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        auto draws = paintAlone(bar);
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].kind, Recorded::Kind::TexturedQuad);
        // A bar is a plain quad, so the corners at index 0 and 3 are enough to fix its rectangle.
        const auto& v = draws[0].vertices;
        expectPoint(v[0].pos, c.shown.origin, "bottom-left");
        expectPoint(v[3].pos, Vec2(c.shown.getMaxX(), c.shown.getMaxY()), "top-right");
        // The texels are those under the shown part (the picture's y runs down).
        expectPoint(v[0].tex, Vec2(c.shown.getMinX(), 10 - c.shown.getMinY()), "bottom-left texel");
        // For the bottom-up bar, which shows y 0 to 4, the texel rows run from 10 at the bottom to
        // 6 at the top: the picture is uncovered and not squeezed.
        expectPoint(v[3].tex, Vec2(c.shown.getMaxX(), 10 - c.shown.getMaxY()), "top-right texel");
    }

    // The percentage is left as created, and such a bar must make no draw at all, not one of zero
    // width.
    ProgressTimer* empty = ProgressTimer::create(Sprite::createWithTexture(makeTexture(20, 10)));
    empty->setType(ProgressTimer::Type::Bar);
    EXPECT_TRUE(paintAlone(empty).empty());
}

TEST_F(NodePaintingTest, RadialTimerFansClockwiseFromTwelveOverItsShareOfTheTurn) {
    // The hand starts straight above the midpoint and turns clockwise, and hand is where it meets
    // the sprite's border. At 12.5 percent it has turned 45 degrees, from (10, 10) to the corner
    // (20, 20), covering an eighth of the area. At 100 percent it is back at its start, (10, 20).
    const struct Case {
        const char* name;
        Vec2 midpoint;
        float percent;
        float area; // share of the 20x20 sprite covered
        Vec2 hand;  // where the last triangle ends
    } cases[] = {
        {"an eighth: to the top-right corner", {0.5f, 0.5f}, 12.5f, 0.125f, {20, 20}},
        {"a quarter", {0.5f, 0.5f}, 25, 0.25f, {20, 10}},
        {"a half", {0.5f, 0.5f}, 50, 0.5f, {10, 0}},
        {"three quarters", {0.5f, 0.5f}, 75, 0.75f, {0, 10}},
        {"whole", {0.5f, 0.5f}, 100, 1.f, {10, 20}},
        // Around the bottom-left corner a quarter turn covers the whole square.
        {"around a corner, a quarter", {0, 0}, 25, 1.f, {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(makeTexture(20, 20)));
        timer->setType(ProgressTimer::Type::Radial);
        timer->setMidpoint(c.midpoint);
        timer->setPercentage(c.percent);
        auto draws = paintAlone(timer);
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].kind, Recorded::Kind::TexturedTriangles);
        const auto& v = draws[0].vertices;
        // The vertices are a plain list with three for each triangle, not a strip, so the loop
        // below can step by three.
        ASSERT_EQ(v.size() % 3, 0u);
        float area = 0;
        for (size_t i = 0; i < v.size(); i += 3) {
            // The small allowance lets a triangle without area pass, which may occur when the hand
            // lies on a corner.
            const float twice = cross(v[i].pos, v[i + 1].pos, v[i + 2].pos);
            // Clockwise, each one.
            EXPECT_LE(twice, 1e-3f) << "triangle " << i / 3;
            // Clockwise triangles have a negative cross product, so the sign is turned to add up a
            // positive area.
            area += -twice / 2;
            // The texel of every point is the one under it.
            for (size_t k = i; k < i + 3; ++k) expectPoint(v[k].tex, Vec2(v[k].pos.x, 20 - v[k].pos.y), "texel");
        }
        // The sprite has 20 * 20 = 400 square points, so an eighth is 50. Overlapping triangles
        // would push the sum above the share and a gap would leave it below.
        EXPECT_NEAR(area, c.area * 400, 1e-2);
        // Vertex 0 is the midpoint's place in the fan and vertex 1 the first point on the rim, on
        // the top edge straight above the midpoint; for the corner case that is (0, 20).
        expectPoint(v[1].pos, Vec2(c.midpoint.x * 20, 20), "twelve o'clock");
        expectPoint(v.back().pos, c.hand, "hand");
    }

    ProgressTimer* none = ProgressTimer::create(Sprite::createWithTexture(makeTexture(20, 20)));
    EXPECT_TRUE(paintAlone(none).empty());
}

TEST_F(NodePaintingTest, ScrollViewClipsItsContentToItsWindowWhileClippingToBounds) {
    for (bool clipping : {true, false}) {
        SCOPED_TRACE(clipping ? "clipping" : "not clipping");
        ScrollView* view = ScrollView::create(Size(20, 10));
        // Moves the window off the origin, so a clip that ignored the node's position would be
        // noticed.
        view->setPosition(5, 6);
        view->setClippingToBounds(clipping);
        // Larger than the 20x10 window in both directions, so the content itself would not keep
        // within it.
        view->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 50, 50));
        LayerColor* outside = LayerColor::create(Color4B(0, 0, 255, 255), 64, 64);
        // Holds the layer that follows the view as its sibling, which shows whether the view gives
        // its clip back when its children are done.
        Node* root = Node::create();
        root->addChild(view);
        root->addChild(outside);
        auto draws = paintTree(root);
        ASSERT_EQ(draws.size(), 2u);
        // A box holds two corners and no size: the window at (5, 6) of 20x10 ends at 25 and 16.
        const Painter::Box window{5, 6, 25, 16}, all{0, 0, 64, 64};
        const Painter::Box& inside = clipping ? window : all;
        EXPECT_EQ(draws[0].clip.x0, inside.x0);
        EXPECT_EQ(draws[0].clip.y0, inside.y0);
        EXPECT_EQ(draws[0].clip.x1, inside.x1);
        EXPECT_EQ(draws[0].clip.y1, inside.y1);
        // What follows the view is not clipped by it.
        EXPECT_EQ(draws[1].clip.x1, all.x1);
        EXPECT_EQ(draws[1].clip.y1, all.y1);
    }
}

// A particle system whose particles the test sets.
using StillParticles = testing_support::HandSetParticles;

TEST_F(NodePaintingTest, ParticlesPaintTurnedSizedColouredQuadsOfTheirTexture) {
    StillParticles* system = StillParticles::make(4);
    Texture2D* texture = makeTexture(8, 8);
    system->setTexture(texture);
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
    system->setBlendAdditive(true);
    Particle p;
    // The centre of the quad, not a corner: at size 4 it reaches 2 to each side.
    p.pos = Vec2(10, 20);
    p.size = 4;
    p.rotation = 90; // clockwise
    // Straight floats that the paint step turns into premultiplied bytes: red 1 * 0.5 * 255 =
    // 127.5 gives 128, green 0.5 * 0.5 * 255 = 63.75 gives 64, and alpha gives 128.
    p.color = Color4F(1.f, 0.5f, 0.f, 0.5f);
    p.timeToLive = 1;
    system->particles().push_back(p);
    // A particle of size 0 must add no quad, which is why two particles give one draw.
    Particle gone = p;
    gone.size = 0;
    system->particles().push_back(gone);

    auto draws = paintAlone(system);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].kind, Recorded::Kind::TexturedQuad);
    EXPECT_EQ(draws[0].texture, texture->getName());
    EXPECT_TRUE(draws[0].style.blend == (BlendFunc{0x0302, 1}));
    const auto& v = draws[0].vertices;
    // A quarter turn clockwise: the picture's bottom-left corner goes to the top-left.
    expectPoint(v[0].pos, Vec2(8, 22), "bottom-left");
    // Before the turn this corner is 2 right of and 2 below the centre (10, 20). Clockwise by 90
    // degrees, (2, -2) becomes (-2, -2), which is (8, 18).
    expectPoint(v[1].pos, Vec2(8, 18), "bottom-right");
    expectPoint(v[2].pos, Vec2(12, 22), "top-left");
    expectPoint(v[3].pos, Vec2(12, 18), "top-right");
    // The texels stay with their corners while the positions turn, so the picture rotates with the
    // quad.
    expectPoint(v[0].tex, Vec2(0, 8), "bottom-left texel");
    expectPoint(v[3].tex, Vec2(8, 0), "top-right texel");
    // The texture is premultiplied: so is the colour.
    expectColor(v[0].color, Color4B(128, 64, 0, 128));

    // Without the texture's pixels a particle is a square of its colour.
    system->setTexture(Texture2D::create("gone.png", 8, 8));
    draws = paintAlone(system);
    ASSERT_EQ(draws.size(), 1u);
    // Unlike a sprite, a particle does not fall back to the placeholder box.
    EXPECT_EQ(draws[0].kind, Recorded::Kind::ColoredQuad);
}

} // namespace
