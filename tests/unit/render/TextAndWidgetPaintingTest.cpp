// What the widget set and TrueType labels paint: first what each hands the painter (corners of a
// background, the clip box, an atlas's quads, a bar's shown part, a widget's text), then tiny
// scenes painted whole and compared with their golden pictures.
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/textures/ShaderCache.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"
#include "support/GoldenPicture.h"
#include "widgets/UIButton.h"
#include "widgets/UICheckBox.h"
#include "widgets/UIImageView.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILayout.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISlider.h"
#include "widgets/UITextField.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using CustomExt::UILayout;
using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Records the draws and, for each, the clip box in force.
class DrawRecorder : public engine::Painter {
public:
    // The overrides keep what they are handed instead of filling pixels. The frame buffer still
    // matters: its size is the clip box in force when nothing narrows it, and the tests compare
    // with that.
    explicit DrawRecorder(engine::FrameBuffer& fb) : Painter(fb, engine::AffineTransform(), false) {}
    struct Draw {
        // Names the override that made the record: "quad", "triangles", "colour" or "placeholder".
        std::string kind;
        engine::GLuint texture = 0;
        // Kept as handed over, in the node's own space: a layout placed at (20, 10) still has its
        // background start at (0, 0).
        std::vector<engine::PaintVertex> vertices;
        engine::PaintStyle style;
        // Unlike the vertices this is in frame pixels, so it does move with the widget's position
        // and anchor.
        Box clip;
        // Filled for placeholders, which have no vertices; left empty by the other draws.
        Rect rect;
    };
    std::vector<Draw> draws;
    void drawTexturedQuad(engine::GLuint texture, const engine::PaintVertex quad[4],
                          const engine::PaintStyle& style) override {
        // The vertices are copied because the pointer is good for the call, while the tests read
        // the record after painting has ended.
        draws.push_back({"quad", texture, {quad, quad + 4}, style, clip(), {}});
    }
    void drawTexturedTriangles(engine::GLuint texture, const engine::PaintVertex* v, size_t count,
                               const engine::PaintStyle& style) override {
        draws.push_back({"triangles", texture, {v, v + count}, style, clip(), {}});
    }
    void drawColoredQuad(const engine::PaintVertex quad[4], const engine::PaintStyle& style) override {
        draws.push_back({"colour", 0, {quad, quad + 4}, style, clip(), {}});
    }
    void drawPlaceholder(const Rect& r, const Color4B&) override {
        draws.push_back({"placeholder", 0, {}, {}, clip(), r});
    }
};

// A picture file of w x h whose pixel is `at(x, y)` (y from the top), as the game's files are.
void writePicture(const std::string& path, int w, int h, const std::function<Color4B(int, int)>& at) {
    // The frame buffer serves as a plain picture here: it is filled byte by byte and written out,
    // and nothing is painted into it.
    engine::FrameBuffer pic(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = at(x, y);
            // Four bytes a pixel in the order red, green, blue, alpha: the pixel at x = 3 starts
            // at byte 12 of its row.
            uint8_t* p = pic.row(y) + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    // A fatal assertion returns from this function alone. The calling test is marked as failed but
    // runs on without the file.
    ASSERT_TRUE(pic.writePng(path));
}

class WidgetPaintTest : public testing_support::AppFixture {
protected:
    // Larger than the clip boxes the tests expect, so an edge at 160 or 120 means that nothing was
    // cut.
    engine::FrameBuffer fb{160, 120};
};

// Follows colour, type, vector and opacity through to the four corners. The vector points from the
// start colour to the end colour with y upwards, so (0, -1) has the start on top. For (1, 1) the
// two corners off the diagonal get the halfway mix of (200, 0, 0) and (0, 0, 100), which is (100,
// 0, 50).
TEST_F(WidgetPaintTest, LayoutBackgroundCornersFollowTheTypeTheVectorAndTheOpacity) {
    const Color3B start(200, 0, 0), end(0, 0, 100);
    const struct {
        const char* name;
        CustomExt::LayoutBackGroundColorType type;
        Vec2 vector;
        int opacity;
        // Bottom left, bottom right, top left, top right: the order backGroundCorners fills its
        // array in. The colours aren't multiplied by the alpha, so the half seen solid keeps (10,
        // 20, 30) beside its 128.
        Color4B bl, br, tl, tr;
    } cases[] = {
        {"solid",
         CustomExt::LAYOUT_COLOR_SOLID,
         {0, -1},
         255,
         {10, 20, 30, 255},
         {10, 20, 30, 255},
         {10, 20, 30, 255},
         {10, 20, 30, 255}},
        {"solid, half seen",
         CustomExt::LAYOUT_COLOR_SOLID,
         {0, -1},
         128,
         {10, 20, 30, 128},
         {10, 20, 30, 128},
         {10, 20, 30, 128},
         {10, 20, 30, 128}},
        {"downwards: start on top",
         CustomExt::LAYOUT_COLOR_GRADIENT,
         {0, -1},
         255,
         {0, 0, 100, 255},
         {0, 0, 100, 255},
         {200, 0, 0, 255},
         {200, 0, 0, 255}},
        {"to the right: start on the left",
         CustomExt::LAYOUT_COLOR_GRADIENT,
         {1, 0},
         255,
         {200, 0, 0, 255},
         {0, 0, 100, 255},
         {200, 0, 0, 255},
         {0, 0, 100, 255}},
        {"diagonal: the far corners mix",
         CustomExt::LAYOUT_COLOR_GRADIENT,
         {1, 1},
         255,
         {200, 0, 0, 255},
         {100, 0, 50, 255},
         {100, 0, 50, 255},
         {0, 0, 100, 255}},
        {"no direction: downwards",
         CustomExt::LAYOUT_COLOR_GRADIENT,
         {0, 0},
         255,
         {0, 0, 100, 255},
         {0, 0, 100, 255},
         {200, 0, 0, 255},
         {200, 0, 0, 255}},
        {"opacity out of range kept to 0..255",
         CustomExt::LAYOUT_COLOR_GRADIENT,
         {0, -1},
         999,
         {0, 0, 100, 255},
         {0, 0, 100, 255},
         {200, 0, 0, 255},
         {200, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UILayout* l = UILayout::create();
        l->setBackGroundColorType(c.type);
        l->setBackGroundColor(Color3B(10, 20, 30));
        // Both the single colour and the pair are set in each case, so the type alone decides
        // which of them reaches the corners.
        l->setBackGroundColor(start, end);
        l->setBackGroundColorVector(c.vector);
        // The last case hands in 999 and expects 255, so the limit has to be applied before the
        // value becomes a byte.
        l->setBackGroundColorOpacity(c.opacity);
        Color4B got[4];
        l->backGroundCorners(got);
        const Color4B want[4] = {c.bl, c.br, c.tl, c.tr};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].r, want[i].r);
            EXPECT_EQ(got[i].g, want[i].g);
            EXPECT_EQ(got[i].b, want[i].b);
            EXPECT_EQ(got[i].a, want[i].a);
        }
    }
}

TEST_F(WidgetPaintTest, PicturesStandCentredInTheWidgetsBox) {
    engine::TextureCache::getInstance();
    // The returned folder is joined to the file name as it is, so it has to end in a separator.
    // The widgets then find the picture by its bare name.
    const std::string root = useOwnResources();
    writePicture(root + "p.png", 20, 10, [](int, int) { return Color4B(255, 255, 255, 255); });
    const struct {
        const char* name;
        // Each widget is made inside the loop, after the picture has been written; made while the
        // table is built for a file not yet there, it would have nothing to load.
        std::function<CustomExt::UIWidget*()> make;
    } cases[] = {
        {"button, every state",
         [] {
             auto* b = CustomExt::UIButton::create();
             b->loadTextures("p.png", "p.png", "p.png");
             return static_cast<CustomExt::UIWidget*>(b);
         }},
        {"check box, every picture",
         [] {
             auto* c = CustomExt::UICheckBox::create();
             c->loadTextures("p.png", "p.png", "p.png", "p.png", "p.png");
             return static_cast<CustomExt::UIWidget*>(c);
         }},
        {"loading bar",
         [] {
             auto* l = CustomExt::UILoadingBar::create();
             l->loadTexture("p.png");
             return static_cast<CustomExt::UIWidget*>(l);
         }},
        {"image view",
         [] {
             auto* i = CustomExt::UIImageView::create();
             i->loadTexture("p.png");
             return static_cast<CustomExt::UIWidget*>(i);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomExt::UIWidget* w = c.make();
        // No size is set, so the widget takes that of its 20 x 10 picture, whose centre is then
        // (10, 5).
        EXPECT_EQ(w->getContentSize(), Size(20, 10));
        // Without this check a widget with no pictures would pass, as the loop below would have
        // nothing to compare.
        ASSERT_FALSE(w->getRenderer()->getChildren().empty());
        for (engine::Node* picture : w->getRenderer()->getChildren()) EXPECT_EQ(picture->getPosition(), Vec2(10, 5));
    }
}

// A scale-nine widget stretches the picture on show over its box by nine parts, however the
// calls that make it come in; the other pictures stay hidden.
TEST_F(WidgetPaintTest, ScaleNinePicturesCoverTheWidgetsBoxWhateverTheOrderOfTheCalls) {
    engine::TextureCache::getInstance();
    const std::string root = useOwnResources();
    writePicture(root + "p.png", 12, 12, [](int, int) { return Color4B(255, 255, 255, 255); });
    const struct {
        const char* name;
        std::function<CustomExt::UIWidget*()> make;
    } cases[] = {
        {"button loaded after the stretch",
         [] {
             auto* b = CustomExt::UIButton::create();
             // Stretching and size come before there is a picture, so loading has to apply both to
             // what it brings in.
             b->setScale9Enabled(true);
             b->setSize(Size(40, 30));
             b->loadTextures("p.png", "p.png", "p.png");
             return static_cast<CustomExt::UIWidget*>(b);
         }},
        {"image view sized before the stretch",
         [] {
             auto* i = CustomExt::UIImageView::create();
             i->loadTexture("p.png");
             i->setSize(Size(40, 30));
             // The insets arrive while stretching is still off, and have to be kept for when it is
             // turned on.
             i->setCapInsets(Rect(4, 4, 4, 4));
             i->setScale9Enabled(true);
             return static_cast<CustomExt::UIWidget*>(i);
         }},
        {"layout background",
         [] {
             UILayout* l = UILayout::create();
             l->setBackGroundImageScale9Enabled(true);
             l->setBackGroundImage("p.png");
             l->setSize(Size(40, 30));
             return static_cast<CustomExt::UIWidget*>(l);
         }},
        {"loading bar",
         [] {
             auto* l = CustomExt::UILoadingBar::create();
             l->loadTexture("p.png");
             l->setScale9Enabled(true);
             l->setSize(Size(40, 30));
             return static_cast<CustomExt::UIWidget*>(l);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomExt::UIWidget* w = c.make();
        std::string before;
        // Taken before painting and compared with a second dump afterwards, so a paint that
        // resized or moved the widget in a way the dump shows would be caught.
        w->dump(before, 0);
        DrawRecorder painter(fb);
        w->paintTree(painter);
        // The button has three pictures loaded; if the hidden ones were painted too, there would
        // be 27 draws.
        ASSERT_EQ(painter.draws.size(), 9u) << "one picture, nine parts";
        // Starts with the bounds inside out, so the first vertex sets all four of them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& d : painter.draws)
            for (const engine::PaintVertex& v : d.vertices) {
                x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
                x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
            }
        // The nine parts together have to reach from the box's lower left corner to (40, 30), with
        // nothing outside. The middle 4 x 4 of the picture becomes 32 x 22 where the insets of 4
        // apply.
        EXPECT_FLOAT_EQ(x0, 0);
        EXPECT_FLOAT_EQ(y0, 0);
        EXPECT_FLOAT_EQ(x1, 40);
        EXPECT_FLOAT_EQ(y1, 30);
        std::string after;
        w->dump(after, 0);
        EXPECT_EQ(after, before) << "painting changes nothing a dump shows";
    }
}

// Only the progress bar is cut to the percentage; the ball goes over it, uncut.
TEST_F(WidgetPaintTest, SliderCutsOnlyItsProgressBar) {
    engine::TextureCache::getInstance();
    const std::string root = useOwnResources();
    writePicture(root + "track.png", 80, 8, [](int, int) { return Color4B(90, 90, 90, 255); });
    writePicture(root + "ball.png", 8, 14, [](int, int) { return Color4B(250, 250, 250, 255); });
    CustomExt::UISlider* slider = CustomExt::UISlider::create();
    // Puts the widget's left edge at frame x = 0, so the clip edges read directly as widths within
    // the bar.
    slider->setAnchorPoint(Vec2(0, 0));
    // The percentage is set before any picture is loaded, and the pictures then come in the
    // reverse of the order they are painted in. The result must depend on neither.
    slider->setPercent(60);
    slider->loadSlidBallTextures("ball.png", "", "");
    slider->loadProgressBarTexture("track.png");
    slider->loadBarTexture("track.png");
    DrawRecorder painter(fb);
    slider->paintTree(painter);
    // Checked fatally, since the lines below index the draws by their place: bar, progress bar,
    // ball.
    ASSERT_EQ(painter.draws.size(), 3u);
    EXPECT_EQ(painter.draws[0].clip.x1, fb.width()) << "the bar";
    EXPECT_EQ(painter.draws[1].clip.x0, 0) << "the progress bar";
    // 60% of the 80 pixel track is 48.
    EXPECT_EQ(painter.draws[1].clip.x1, 48);
    EXPECT_EQ(painter.draws[2].clip.x1, fb.width()) << "the ball";
    EXPECT_FLOAT_EQ(painter.draws[2].vertices[0].pos.x, 0.f) << "the ball in its own space";
}

// A child that notes the clip box it is painted in.
class ClipProbe : public engine::Node {
public:
    static ClipProbe* create() {
        auto* p = new ClipProbe();
        p->init();
        p->autorelease();
        return p;
    }
    // Leaves out the base class's painting and draws nothing, so the probe adds no record to the
    // painter's draws. One entry in `seen` means it was painted once.
    void paint(engine::Painter& painter) override { seen.push_back(painter.clip()); }
    std::vector<engine::Painter::Box> seen;
};

// The probe child sees the clip its parent has set while the children are painted, which the
// parent's own draws can't show. The plain layout serves as the counter-case, with the same size
// and position but no cut.
TEST_F(WidgetPaintTest, ClippingLayoutsAndScrollViewsPaintTheirContentInsideTheirBox) {
    const struct {
        const char* name;
        std::function<UILayout*()> make;
        bool clips;
    } cases[] = {
        {"a plain layout", [] { return UILayout::create(); }, false},
        {"a clipping layout",
         [] {
             UILayout* l = UILayout::create();
             l->setClippingEnabled(true);
             return l;
         },
         true},
        {"a scroll view", [] { return static_cast<UILayout*>(CustomExt::UIScrollView::create()); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UILayout* l = c.make();
        l->setSize(Size(50, 30));
        l->setPosition(Vec2(20, 10));
        l->setBackGroundColorType(CustomExt::LAYOUT_COLOR_SOLID);
        ClipProbe* probe = ClipProbe::create();
        // The positive z puts the probe above the background, among the content the layout must
        // keep in its box.
        l->addChild(probe, 5);
        DrawRecorder painter(fb);
        l->paintTree(painter);
        ASSERT_EQ(probe->seen.size(), 1u);
        const engine::Painter::Box& box = probe->seen[0];
        if (c.clips) {
            // In frame pixels the box is the position plus the size: 20 + 50 = 70 across and 10 +
            // 30 = 40 upwards.
            EXPECT_EQ(box.x0, 20);
            EXPECT_EQ(box.y0, 10);
            EXPECT_EQ(box.x1, 70);
            EXPECT_EQ(box.y1, 40);
        } else {
            // Without clipping the box stays as wide and high as the frame buffer.
            EXPECT_EQ(box.x1, fb.width());
            EXPECT_EQ(box.y1, fb.height());
        }
        // The background first, under the content, in the layout's box.
        ASSERT_FALSE(painter.draws.empty());
        EXPECT_EQ(painter.draws[0].kind, "colour");
        // Vertex 3 is the top right corner, in the same order as the background's corner colours.
        // In the layout's own space it equals the size, 50 x 30, without the position added.
        EXPECT_FLOAT_EQ(painter.draws[0].vertices[3].pos.x, 50);
        EXPECT_FLOAT_EQ(painter.draws[0].vertices[3].pos.y, 30);
        // A clip left in place would go on to cut whatever is painted next.
        EXPECT_EQ(painter.clip().x1, fb.width()) << "the clip is taken off after the layout";
    }
}

TEST_F(WidgetPaintTest, LoadingBarShowsItsPercentFromItsDirection) {
    const struct {
        int percent, direction;
        // The part of the 80 x 10 bar that stays visible. 40% is 32 pixels, starting at 0 from the
        // left or at 80 - 32 = 48 from the right. At 0% the width is 0, and from the right the
        // empty part sits at the far edge, x = 80.
        Rect shown;
    } cases[] = {
        {40, CustomExt::LoadingBarTypeLeft, {0, 0, 32, 10}},  {40, CustomExt::LoadingBarTypeRight, {48, 0, 32, 10}},
        {100, CustomExt::LoadingBarTypeLeft, {0, 0, 80, 10}}, {0, CustomExt::LoadingBarTypeLeft, {0, 0, 0, 10}},
        {0, CustomExt::LoadingBarTypeRight, {80, 0, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% direction " << c.direction);
        CustomExt::UILoadingBar* bar = CustomExt::UILoadingBar::create();
        // No picture is loaded, so the bar's box comes from setSize alone.
        bar->setScale9Enabled(true);
        bar->setSize(Size(80, 10));
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        EXPECT_EQ(bar->shownRect(), c.shown);
        // With the lower left corner at the frame's origin, the shown rectangle and the clip box
        // have the same x values.
        bar->setAnchorPoint(Vec2(0, 0));
        ClipProbe* probe = ClipProbe::create();
        bar->addChild(probe);
        DrawRecorder painter(fb);
        bar->paintTree(painter);
        // Expected at 0% too: the child is still painted, within a clip box that has no width.
        ASSERT_EQ(probe->seen.size(), 1u);
        // The expected numbers are whole, so the casts lose nothing. Comparing the width apart
        // from the start tells a shifted cut from one of the wrong length.
        EXPECT_EQ(probe->seen[0].x0, static_cast<int>(c.shown.origin.x));
        EXPECT_EQ(probe->seen[0].x1 - probe->seen[0].x0, static_cast<int>(c.shown.size.width));
    }
}

// A character's distance from the start character picks its item, counted along the rows from the
// top left. With two items to a row, '3' is number 3, row 1 and column 1, so its texture pixels
// run from (8, 10) to (16, 20).
TEST_F(WidgetPaintTest, LabelAtlasCutsOneQuadACharacterFromItsCharMap) {
    const std::string root = useOwnResources();
    // Four items of 8 x 10 in two rows: '0' '1' / '2' '3'.
    writePicture(root + "digits.png", 16, 20, [](int, int) { return Color4B(255, 255, 255, 255); });
    CustomExt::UILabelAtlas* atlas = CustomExt::UILabelAtlas::create();
    atlas->setProperty("3/1", "digits.png", 8, 10, "0");
    atlas->setColor(Color3B(255, 0, 0));
    atlas->setOpacity(128);
    // The gap counts: three characters of 8 pixels give 24, though just two of them have an item
    // in the picture.
    EXPECT_EQ(atlas->getContentSize(), Size(24, 10));
    DrawRecorder painter(fb);
    atlas->paint(painter);
    ASSERT_EQ(painter.draws.size(), 1u);
    const auto& d = painter.draws[0];
    EXPECT_EQ(d.kind, "triangles");
    // Two triangles, so six vertices, for each of the two characters that can be shown.
    ASSERT_EQ(d.vertices.size(), 12u) << "'/' comes before the start character: a gap";
    // '3': second row, second column; bl, br, tl of its first triangle.
    EXPECT_EQ(d.vertices[0].tex, Vec2(8, 20));
    // Texture places are in pixels with y downwards, so the bottom of the second row is 20 and its
    // top is 10, while the vertex positions have y upwards.
    EXPECT_EQ(d.vertices[1].tex, Vec2(16, 20));
    EXPECT_EQ(d.vertices[2].tex, Vec2(8, 10));
    EXPECT_EQ(d.vertices[0].pos, Vec2(0, 0));
    // The last vertex of the first character's second triangle is its top right corner.
    EXPECT_EQ(d.vertices[5].pos, Vec2(8, 10));
    // '1': first row, second column, third place.
    EXPECT_EQ(d.vertices[6].tex, Vec2(8, 10));
    // The skipped '/' keeps its place, so '1' starts at 2 x 8 = 16 rather than moving up to 8.
    EXPECT_EQ(d.vertices[6].pos, Vec2(16, 0));
    // Red 255 times 128 / 255 gives 128, the same as the alpha beside it.
    EXPECT_EQ(d.vertices[0].color.r, 128) << "premultiplied by the opacity";
    EXPECT_EQ(d.vertices[0].color.a, 128);

    CustomExt::UILabelAtlas* missing = CustomExt::UILabelAtlas::create();
    // With no picture to cut from, the atlas has to fall back to one placeholder over its whole
    // text box, 2 x 8 by 10. A recorder of its own keeps these draws apart from the ones above.
    missing->setProperty("12", "nowhere.png", 8, 10, "0");
    DrawRecorder other(fb);
    missing->paint(other);
    ASSERT_EQ(other.draws.size(), 1u);
    EXPECT_EQ(other.draws[0].kind, "placeholder");
    EXPECT_EQ(other.draws[0].rect, Rect(0, 0, 16, 10));
}

// The text is made visible by a label the widget keeps outside its child list, so code that counts
// or walks the children doesn't meet it. The child count is taken before painting and compared
// afterwards, since a label added while painting would change it.
TEST_F(WidgetPaintTest, TextWidgetsShowTheirTextThroughALabelOfTheirOwn) {
    const struct {
        const char* name;
        std::function<CustomExt::UIWidget*()> make;
        const char* shown; // "" = nothing painted
    } cases[] = {
        {"label",
         [] {
             auto* l = CustomExt::UILabel::create();
             l->setFontName("DejaVu Sans");
             l->setFontSize(16);
             l->setText("Gold");
             return static_cast<CustomExt::UIWidget*>(l);
         },
         "Gold"},
        {"button title",
         [] {
             auto* b = CustomExt::UIButton::create();
             b->setTitleText("OK");
             return static_cast<CustomExt::UIWidget*>(b);
         },
         "OK"},
        {"text field",
         [] {
             auto* t = CustomExt::UITextField::create();
             t->setFontSize(12);
             t->setText("abc");
             return static_cast<CustomExt::UIWidget*>(t);
         },
         "abc"},
        {"password",
         [] {
             auto* t = CustomExt::UITextField::create();
             t->setFontSize(12);
             t->setPasswordEnabled(true);
             // The literal is split because a hex escape takes in as many hex digits as follow:
             // without the break, the 'c' of "cret" would be read as part of \xA9.
             t->setText("s\xC3\xA9"
                        "cret");
             return static_cast<CustomExt::UIWidget*>(t);
         },
         "******"} /* six letters in seven bytes */,
        {"place holder",
         [] {
             auto* t = CustomExt::UITextField::create();
             t->setFontSize(12);
             t->setPlaceHolder("Name");
             return static_cast<CustomExt::UIWidget*>(t);
         },
         "Name"},
        {"empty label", [] { return static_cast<CustomExt::UIWidget*>(CustomExt::UILabel::create()); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomExt::UIWidget* w = c.make();
        const size_t children = w->getChildren().size();
        DrawRecorder painter(fb);
        w->paint(painter);
        EXPECT_EQ(w->getChildren().size(), children) << "no child for the text";
        // An empty text must give no draw at all. The case ends here because the checks below need
        // one draw and a label.
        if (!*c.shown) {
            EXPECT_TRUE(painter.draws.empty());
            continue;
        }
        ASSERT_EQ(painter.draws.size(), 1u);
        // The glyph picture holds coverage alone, and the colour comes from the vertices; another
        // program would read that picture as colours.
        EXPECT_EQ(painter.draws[0].style.programKey, engine::ShaderCache::kShaderPositionTextureA8Color);
        ASSERT_NE(w->textLabel(), nullptr);
        // The label holds what is seen rather than what was typed, so for the password it is
        // already the row of stars.
        EXPECT_EQ(w->textLabel()->getString(), c.shown);
    }
}

// Scenes painted whole against their goldens.
class GoldenSceneTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        // The base class's set-up has to run first, as the cache belongs to the application it
        // prepares.
        AppFixture::SetUp();
        // Sprites load their pictures through the cache, as in the game.
        engine::TextureCache::getInstance();
    }
    void paint(engine::Node* root, int w, int h, const Color4B& background) {
        // Resized for each scene, then cleared, so that nothing from before shows through. The
        // assertion leaves this helper alone; the test would still go on to its comparison.
        ASSERT_TRUE(frame.resize(w, h));
        frame.clear(background);
        engine::Renderer::paint(root, frame, engine::AffineTransform(), false);
    }
    // Left filled by paint() for the test to hand to matchesGolden.
    engine::FrameBuffer frame;
};

// Both labels have a 150 x 40 box centred at x = 80, so the boxes share their edges at 5 and 155.
// The lines differ in length, which makes the alignment of each one visible.
TEST_F(GoldenSceneTest, TrueTypeLabelsLeftAndCentredOnTwoLines) {
    engine::Node* root = engine::Node::create();
    engine::LabelTTF* left = engine::LabelTTF::create("Gold 120\nElixir 75", "DejaVu Sans", 14, Size(150, 40),
                                                      engine::TextHAlignment::LEFT);
    left->setPosition(Vec2(80, 95));
    root->addChild(left);
    engine::LabelTTF* centred = engine::LabelTTF::create("Town Hall\nlevel 3", "DejaVu Sans", 14, Size(150, 40),
                                                         engine::TextHAlignment::CENTER);
    centred->setPosition(Vec2(80, 35));
    centred->setColor(Color3B(255, 220, 120));
    root->addChild(centred);
    paint(root, 160, 120, Color4B(30, 40, 60, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "text-two-lines"));
}

TEST_F(GoldenSceneTest, ColouredTrueTypeLabelFaded) {
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < 2; ++i) {
        engine::LabelTTF* l = engine::LabelTTF::create("Attack!", "DejaVu Sans", 20);
        l->setColor(Color3B(255, 120, 0));
        // The upper label is the opaque reference, and the lower one, at 96 of 255, shows about
        // 38% of its colour over the light grey.
        l->setOpacity(i == 0 ? 255 : 96);
        l->setPosition(Vec2(60, 45 - 25 * i));
        root->addChild(l);
    }
    paint(root, 120, 64, Color4B(200, 200, 200, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "text-faded"));
}

TEST_F(GoldenSceneTest, LayoutsWithASolidAndAGradientBackground) {
    engine::Node* root = engine::Node::create();
    UILayout* solid = UILayout::create();
    solid->setSize(Size(50, 40));
    solid->setPosition(Vec2(8, 12));
    solid->setBackGroundColorType(CustomExt::LAYOUT_COLOR_SOLID);
    solid->setBackGroundColor(Color3B(40, 160, 60));
    root->addChild(solid);
    UILayout* gradient = UILayout::create();
    gradient->setSize(Size(50, 40));
    gradient->setPosition(Vec2(70, 12));
    gradient->setBackGroundColorType(CustomExt::LAYOUT_COLOR_GRADIENT);
    gradient->setBackGroundColor(Color3B(250, 220, 40), Color3B(120, 20, 160));
    // Over the black background an opacity of 200 darkens the gradient, 250 becoming about 196. No
    // vector is set, so this scene also holds the direction a new layout starts with.
    gradient->setBackGroundColorOpacity(200);
    root->addChild(gradient);
    paint(root, 128, 64, Color4B(0, 0, 0, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "widget-layout-colours"));
}

// Two equal layouts side by side, the left one clipping and the right one not, so the golden holds
// both the cut and what it takes away.
TEST_F(GoldenSceneTest, ClippingLayoutCutsItsOverflowingContent) {
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < 2; ++i) {
        UILayout* frameLayout = UILayout::create();
        frameLayout->setSize(Size(40, 40));
        frameLayout->setPosition(Vec2(12 + 70 * i, 12));
        frameLayout->setBackGroundColorType(CustomExt::LAYOUT_COLOR_SOLID);
        frameLayout->setBackGroundColor(Color3B(60, 60, 160));
        frameLayout->setClippingEnabled(i == 0);
        UILayout* content = UILayout::create();
        content->setSize(Size(30, 60));
        // The content covers x 20 to 50 and y -8 to 52 of a 40 x 40 layout, so it sticks out on
        // the right, at the top and at the bottom. Clipped, it keeps 20 to 40 by 0 to 40.
        content->setPosition(Vec2(20, -8));
        content->setBackGroundColorType(CustomExt::LAYOUT_COLOR_SOLID);
        content->setBackGroundColor(Color3B(230, 90, 40));
        frameLayout->addChildWidget(content);
        root->addChild(frameLayout);
    }
    paint(root, 144, 64, Color4B(0, 0, 0, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "widget-clipping"));
}

TEST_F(GoldenSceneTest, LabelAtlasFromACharMap) {
    const std::string root = useOwnResources();
    // Items of 8 x 12: '0' a red bar on the left, '1' a green one in the middle, '2' a blue one
    // on the right, '3' a white frame.
    writePicture(root + "digits.png", 32, 12, [](int x, int y) {
        // The sheet is one row of four items: x = 27 is item 3, column 3, a pixel inside the white
        // frame that stays clear unless it is in the top or bottom row.
        const int item = x / 8, col = x % 8;
        const bool on = item == 0   ? col < 3
                        : item == 1 ? (col >= 3 && col < 5)
                        : item == 2 ? col >= 5
                                    : (col == 0 || col == 7 || y == 0 || y == 11);
        const Color4B colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        return on ? colours[item] : Color4B(0, 0, 0, 0);
    });
    engine::Node* scene = engine::Node::create();
    CustomExt::UILabelAtlas* atlas = CustomExt::UILabelAtlas::create();
    // The items are asked for out of sheet order, so a painter that ignored the characters and ran
    // through the sheet would give another picture.
    atlas->setProperty("30213", "digits.png", 8, 12, "0");
    atlas->setPosition(Vec2(32, 16));
    // Five items of 8 x 12 make 40 x 12, which grows to 60 x 18 and still fits the 64 x 32 scene.
    atlas->setScale(1.5f);
    scene->addChild(atlas);
    paint(scene, 64, 32, Color4B(40, 40, 40, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "widget-label-atlas"));
}

TEST_F(GoldenSceneTest, LoadingBarsAtFortyPercentFromEachSide) {
    const std::string root = useOwnResources();
    // A bar of 80 x 10 from red on the left to yellow on the right, its outline dark.
    writePicture(root + "bar.png", 80, 10, [](int x, int y) {
        if (x == 0 || x == 79 || y == 0 || y == 9) return Color4B(60, 20, 0, 255);
        // Green rises with x and stays within a byte, since 78 x 3 = 234 is the most it reaches
        // inside the outline. The colour therefore tells which part of the picture is on show.
        return Color4B(255, static_cast<uint8_t>(x * 3), 0, 255);
    });
    engine::Node* scene = engine::Node::create();
    for (int i = 0; i < 2; ++i) {
        CustomExt::UILoadingBar* bar = CustomExt::UILoadingBar::create();
        bar->loadTexture("bar.png");
        bar->setDirection(i == 0 ? CustomExt::LoadingBarTypeLeft : CustomExt::LoadingBarTypeRight);
        // Each bar shows 32 of its 80 pixels: the upper one columns 0 to 31, near red, the lower
        // one 48 to 79, near yellow. A bar that squeezed its picture instead of cutting it would
        // show the full run of colours and both dark ends.
        bar->setPercent(40);
        bar->setPosition(Vec2(48, 36 - 20 * i));
        scene->addChild(bar);
    }
    paint(scene, 96, 48, Color4B(30, 30, 30, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "widget-loading-bar"));
}

TEST_F(GoldenSceneTest, ScaleNineImageViewKeepsItsCornersAndStretchesItsMiddle) {
    const std::string root = useOwnResources();
    // 12 x 12: white corners of 4, blue edges, a green middle.
    writePicture(root + "panel.png", 12, 12, [](int x, int y) {
        const bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
        if (edgeX && edgeY) return Color4B(255, 255, 255, 255);
        if (edgeX || edgeY) return Color4B(40, 80, 220, 255);
        return Color4B(40, 200, 80, 255);
    });
    engine::Node* scene = engine::Node::create();
    // Shown at its own 12 x 12 beside the stretched one, as the measure for corners that must not
    // grow.
    CustomExt::UIImageView* plain = CustomExt::UIImageView::create();
    plain->loadTexture("panel.png");
    plain->setPosition(Vec2(16, 40));
    scene->addChild(plain);
    CustomExt::UIImageView* stretched = CustomExt::UIImageView::create();
    stretched->loadTexture("panel.png");
    stretched->setScale9Enabled(true);
    stretched->setCapInsets(Rect(4, 4, 4, 4));
    // With corners of 4 kept as they are, the green middle has to fill 72 x 32, and the blue edges
    // stretch along one direction each.
    stretched->setSize(Size(80, 40));
    stretched->setPosition(Vec2(72, 28));
    scene->addChild(stretched);
    paint(scene, 120, 56, Color4B(0, 0, 0, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "widget-scale9-image"));
    // Checked after painting, as laying out the nine parts must not put the picture's own 12 x 12
    // back on the widget.
    EXPECT_EQ(stretched->getContentSize(), Size(80, 40)) << "the widget keeps its size";
}

TEST_F(GoldenSceneTest, SliderShowsItsProgressUpToItsBall) {
    const std::string root = useOwnResources();
    writePicture(root + "track.png", 80, 8, [](int, int) { return Color4B(90, 90, 90, 255); });
    // The same size as the track but another colour, so the golden shows where the progress ends.
    writePicture(root + "fill.png", 80, 8, [](int, int) { return Color4B(60, 210, 90, 255); });
    writePicture(root + "ball.png", 8, 14, [](int x, int y) {
        // The dark outline keeps the ball's edge visible against both the fill and the track.
        return x == 0 || x == 7 || y == 0 || y == 13 ? Color4B(40, 40, 40, 255) : Color4B(250, 250, 250, 255);
    });
    engine::Node* scene = engine::Node::create();
    CustomExt::UISlider* slider = CustomExt::UISlider::create();
    slider->loadBarTexture("track.png");
    slider->loadProgressBarTexture("fill.png");
    slider->loadSlidBallTextures("ball.png", "", "");
    slider->setPercent(60);
    // Centred at x = 48, the 80 pixel track covers 8 to 88. At 60% the fill is 48 long and ends at
    // frame x = 56, where the ball belongs.
    slider->setPosition(Vec2(48, 16));
    scene->addChild(slider);
    paint(scene, 96, 32, Color4B(20, 20, 40, 255));
    EXPECT_TRUE(testing_support::matchesGolden(frame, "widget-slider"));
}

} // namespace
