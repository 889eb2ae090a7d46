/*
 * Checks an off-screen drawing target: its size, when it paints and where, what survives between
 * passes, what it writes to disk, and how real nodes blend in it. Drawing goes through begin,
 * drawNode and end, and the result is read back from the frame buffer. Several tests draw a stub
 * node that writes one pixel straight into the target, so they cover the hand-over without
 * triangles or blending; the last one uses a real layer and sprite. Node positions count y upwards
 * while buffer rows count downwards, so the tests turn y into height - 1 - y before they look up a
 * pixel.
 */
#include "support/AppFixture.h"
#include "support/GoldenPicture.h"

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Marks the target pixel under its own origin with its colour and a depth, and notes what the
// painter told it: what a render texture hands a node does not depend on the rasterizer.
class Marker : public engine::Node {
public:
    // The marker is autoreleased, so a test keeps the bare pointer and must not release it.
    static Marker* create(const engine::Color4B& color) {
        auto* m = new Marker();
        m->init();
        m->color_ = color;
        m->autorelease();
        return m;
    }
    void paint(engine::Painter& painter) override {
        ++paints;
        // Taken before the bounds check below, so a marker that lands outside the target still
        // records its place and counts as painted.
        at = painter.currentTransform().apply(engine::Vec2(0, 0));
        depthTest = painter.isDepthTest();
        engine::FrameBuffer& target = painter.target();
        const int x = static_cast<int>(std::floor(at.x));
        // In a target 30 high, y = 9 gives row 30 - 1 - 9 = 20.
        const int row = target.height() - 1 - static_cast<int>(std::floor(at.y));
        if (x < 0 || row < 0 || x >= target.width() || row >= target.height()) return;
        // The old depth has to be read before it is overwritten: it shows what the start of the
        // pass, or an earlier node in it, left at this pixel.
        depthFound = target.depthRow(row)[x];
        target.depthRow(row)[x] = 1.f;
        // The colour is stored as four bytes per pixel with no blending, so a test can expect
        // exactly the colour it passed in.
        uint8_t* p = target.row(row) + x * 4;
        p[0] = color_.r;
        p[1] = color_.g;
        p[2] = color_.b;
        p[3] = color_.a;
    }
    int paints = 0;
    engine::Vec2 at;
    bool depthTest = false;
    // Each paint inside the target overwrites this, so it describes the latest one only.
    float depthFound = 0.f;

private:
    engine::Color4B color_;
};

class RenderTextureTest : public testing_support::AppFixture {
protected:
    engine::Director* director() { return engine::Director::getInstance(); }
};

TEST_F(RenderTextureTest, StartsTransparentWithAPixelPerPointTimesTheContentScale) {
    struct Case {
        float scale;
        int wide, high;
    };
    // The scale multiplies the pixel sides only: 8 x 6 points at 1.5 make 12 x 9 pixels, while the
    // content size stays 8 points wide.
    for (const Case& c : {Case{1.f, 8, 6}, Case{2.f, 16, 12}, Case{1.5f, 12, 9}}) {
        SCOPED_TRACE(c.scale);
        director()->setContentScaleFactor(c.scale);
        auto* rt = engine::RenderTexture::create(8, 6, engine::Texture2D::PixelFormat::RGBA8888);
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->getPixelsWide(), c.wide);
        EXPECT_EQ(rt->getPixelsHigh(), c.high);
        EXPECT_EQ(rt->getContentSize().width, 8.f);
        const auto& px = rt->frameBuffer().pixels();
        EXPECT_EQ(px.size(), static_cast<size_t>(c.wide * c.high * 4));
        for (uint8_t b : px) ASSERT_EQ(b, 0);
    }
    // Back at scale 1 points equal pixels, so kMaxSide + 1 is exactly one too many; the height of
    // 4 is valid, which leaves the width as the reason for the refusal.
    director()->setContentScaleFactor(1.f);
    for (int side : {0, -3, engine::FrameBuffer::kMaxSide + 1}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(engine::RenderTexture::create(side, 4, engine::Texture2D::PixelFormat::RGBA8888), nullptr);
    }
}

TEST_F(RenderTextureTest, PaintsOnlyInAPassWhereTheNodeStandsInTheScene) {
    struct Case {
        const char* what;
        float scale;
        bool depthTest;
        engine::Vec2 expected;
    };
    // The marker at (3, 2) in a parent at (10, 5) scaled 2: scene point (16, 9).
    const Case cases[] = {
        {"content scale 1", 1.f, false, {16.f, 9.f}},
        {"content scale 2, depth test on", 2.f, true, {32.f, 18.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scale must be set before the texture is created, because the buffer gets its size
        // then: 40 x 30 points become 80 x 60 pixels at scale 2.
        director()->setContentScaleFactor(c.scale);
        director()->setDepthTest(c.depthTest);
        auto* rt = engine::RenderTexture::create(40, 30, engine::Texture2D::PixelFormat::RGBA8888);
        ASSERT_NE(rt, nullptr);
        auto* parent = engine::Node::create();
        parent->setPosition(10, 5);
        parent->setScale(2.f);
        auto* marker = Marker::create(engine::Color4B(200, 10, 20, 255));
        marker->setPosition(3, 2);
        parent->addChild(marker);

        // Only the child is handed over, so the parent's position and scale must come from the
        // node's place in the tree.
        rt->drawNode(marker);
        EXPECT_EQ(marker->paints, 0) << "outside begin .. end nothing is painted";
        rt->begin();
        rt->drawNode(marker);
        rt->end();
        rt->drawNode(marker);
        // One paint out of three calls. This has to hold before the checks below, since the
        // marker's notes are filled in by painting.
        ASSERT_EQ(marker->paints, 1);
        EXPECT_NEAR(marker->at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(marker->at.y, c.expected.y, 1e-4f);
        EXPECT_EQ(marker->depthTest, c.depthTest);
        // At scale 2 the buffer is 60 rows high and y is 18, which gives row 41.
        const int row = rt->getPixelsHigh() - 1 - static_cast<int>(c.expected.y);
        EXPECT_EQ(rt->frameBuffer().pixel(static_cast<int>(c.expected.x), row), engine::Color4B(200, 10, 20, 255));
    }
}

// A pass clears the depth, never the colour: what an earlier pass painted stays.
TEST_F(RenderTextureTest, KeepsItsColourFromPassToPass) {
    auto* rt = engine::RenderTexture::create(8, 8, engine::Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    auto* first = Marker::create(engine::Color4B(255, 0, 0, 255));
    first->setPosition(1, 1);
    auto* second = Marker::create(engine::Color4B(0, 0, 255, 255));
    second->setPosition(6, 6);
    rt->begin();
    rt->drawNode(first);
    rt->end();
    rt->begin();
    rt->drawNode(second);
    // Painting the first marker again makes depthFound hold what this second pass found at a pixel
    // where the first pass had written a depth.
    rt->drawNode(first);
    rt->end();
    EXPECT_EQ(first->depthFound, engine::FrameBuffer::kFarthest) << "the depth of the first pass was left";
    // With 8 rows, the marker at (1, 1) lies in row 6 and the one at (6, 6) in row 1.
    EXPECT_EQ(rt->frameBuffer().pixel(1, 6), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(rt->frameBuffer().pixel(6, 1), engine::Color4B(0, 0, 255, 255));
    EXPECT_EQ(rt->frameBuffer().pixel(4, 4), engine::Color4B(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, SavesItsPixelsAsPngAndJpeg) {
    auto* rt = engine::RenderTexture::create(12, 10, engine::Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    // Background and marker are both opaque, so premultiplied and straight colour are the same and
    // saving loses nothing to alpha.
    rt->clear(engine::Color4B(30, 140, 220, 255));
    auto* marker = Marker::create(engine::Color4B(250, 250, 10, 255));
    marker->setPosition(2, 3);
    rt->begin();
    rt->drawNode(marker);
    rt->end();

    ASSERT_TRUE(rt->saveToFile("shot.png", engine::RenderTexture::ImageFormat::PNG));
    engine::FrameBuffer png;
    ASSERT_TRUE(testing_support::readPng(writablePath() + "shot.png", png));
    EXPECT_EQ(png.width(), 12);
    EXPECT_EQ(png.height(), 10);
    // PNG is lossless, so the bytes must match exactly, row order included.
    EXPECT_EQ(png.pixels(), rt->frameBuffer().pixels());

    ASSERT_TRUE(rt->saveToFile("shot.jpg", engine::RenderTexture::ImageFormat::JPEG));
    auto* jpeg = engine::Image::create();
    ASSERT_TRUE(jpeg->initWithImageFile(writablePath() + "shot.jpg"));
    EXPECT_EQ(jpeg->getFileType(), engine::Image::Format::JPG);
    ASSERT_EQ(jpeg->getWidth(), 12);
    ASSERT_EQ(jpeg->getHeight(), 10);
    // JPEG is lossy, hence the tolerance of 12. The offset (9 * 12 + 11) * 4 = 476 is the last of
    // the 120 pixels, while the marker sits at column 2, row 6.
    const unsigned char* far = jpeg->getData() + (9 * 12 + 11) * 4; // a corner away from the marker
    EXPECT_NEAR(far[0], 30, 12);
    EXPECT_NEAR(far[1], 140, 12);
    EXPECT_NEAR(far[2], 220, 12);

    // A folder that does not exist makes the save return false and leave a line in the log.
    EXPECT_FALSE(rt->saveToFile("no/such/folder/shot.png", engine::RenderTexture::ImageFormat::PNG));
    EXPECT_TRUE(log->contains("RenderTexture: cannot save"));
}

// Two passes of real drawing: an opaque colour layer, then a half-transparent sprite partly over
// it, blended onto what the first pass left (premultiplied: one, one minus source alpha).
TEST_F(RenderTextureTest, PaintsTheSceneThroughTheRasterizer) {
    auto* rt = engine::RenderTexture::create(32, 24, engine::Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(rt, nullptr);
    auto* layer = engine::LayerColor::create(engine::Color4B(0, 200, 0, 255), 16, 12);
    layer->setPosition(4, 4);
    std::vector<unsigned char> pixels(2 * 2 * 4, 0); // premultiplied red at half alpha
    // Sets red and alpha of each four-byte pixel; red is 128 rather than 255 because it is already
    // multiplied by alpha.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 128;
    auto* image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 2, 2));
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithImage(image));
    auto* sprite = engine::Sprite::createWithTexture(texture);
    // Drops the reference that came from new. It must wait until the sprite exists, and the
    // sprite's own hold keeps the texture alive for the drawing below.
    texture->release();
    ASSERT_NE(sprite, nullptr);
    sprite->setScale(4.f);
    sprite->setPosition(20, 14); // 16..24 x 10..18: over the layer's right edge

    rt->begin();
    rt->drawNode(layer);
    rt->end();
    rt->begin();
    rt->drawNode(sprite);
    rt->end();

    struct Probe {
        const char* what;
        int x, y; // scene points, origin bottom-left
        engine::Color4B expected;
    };
    // Where both overlap, the layer keeps 1 - 128/255, about 0.498, of itself: green 200 * 0.498
    // is about 100, alpha 128 + 255 * 0.498 is about 255, and red is the sprite's 128. Over empty
    // pixels the sprite's values arrive unchanged.
    const Probe probes[] = {
        {"the layer alone", 8, 8, {0, 200, 0, 255}},
        {"the sprite over the layer", 18, 12, {128, 100, 0, 255}},
        {"the sprite alone", 22, 16, {128, 0, 0, 128}},
        {"untouched", 1, 22, {0, 0, 0, 0}},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const engine::Color4B got = rt->frameBuffer().pixel(p.x, rt->getPixelsHigh() - 1 - p.y);
        // The margin of 2 leaves room for rounding in the blend.
        EXPECT_NEAR(got.r, p.expected.r, 2);
        EXPECT_NEAR(got.g, p.expected.g, 2);
        EXPECT_NEAR(got.b, p.expected.b, 2);
        EXPECT_NEAR(got.a, p.expected.a, 2);
    }
    // The stored picture also covers what the four probes miss, such as the edges of both shapes.
    EXPECT_TRUE(testing_support::matchesGolden(rt->frameBuffer(), "render-texture-two-passes"));
}

} // namespace
