/*
 * Exercises picture decoding, texture caching, sprite sheets and frame animation through the
 * engine's shared singletons. A picture becomes a texture by three routes: a synchronous cache
 * call, the cache's asynchronous request with a callback, and ImageAsyncLoader, which calls a
 * selector on a target. For the last two the fixture steps frames until nothing is pending, and
 * only then are results checked. Sheets go in as files or parsed property lists, and their frames
 * are read back by name. The premultiply arithmetic is checked apart, without the fixture.
 */
#include "support/AppFixture.h"
#include "support/PictureBytes.h"

#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/ResMgr/ImageAsyncLoader.h"
#include "engine/actions/Animate.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/Image.h"
#include "engine/textures/PList.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Serves both as the file to load and as the cache key, so lookups must use exactly this string.
const std::string kBar = "tarn_gui/NewProject/img/bar_red.png";

class PictureCacheTest : public testing_support::AppFixture {
protected:
    // Asks for the instance on each call instead of keeping a pointer, since a test here destroys
    // the cache midway and a kept pointer would dangle.
    engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }
    // Runs frames until `done` holds, for at most ten seconds (workers may be slow on a busy machine).
    template <class F> void stepUntil(F done) {
        // A timeout ends the wait without failing the test, so callers must check the outcome
        // themselves.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // The sleep gives workers real time; the step then advances frame time, in which
            // finished work can be delivered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step(0.01f);
        }
    }
};

TEST_F(PictureCacheTest, DecodesPngAndJpeg) {
    auto* png = engine::Image::create();
    ASSERT_TRUE(png->initWithImageFile(kBar));
    EXPECT_EQ(png->getWidth(), 100);
    EXPECT_EQ(png->getHeight(), 10);
    EXPECT_EQ(png->getData()[0], 220);

    // A 3 x 2 JPEG made here.
    const std::string jpegFile = testing_support::jpegBytes(3, 2, 200, 200, 200);
    const auto* out = reinterpret_cast<const unsigned char*>(jpegFile.data());
    auto* jpg = engine::Image::create();
    ASSERT_TRUE(jpg->initWithImageData(out, jpegFile.size()));
    EXPECT_EQ(jpg->getWidth(), 3);
    EXPECT_EQ(jpg->getFileType(), engine::Image::Format::JPG);
    // JPEG is lossy, so a flat 200 may come back as anything from 197 to 203.
    EXPECT_NEAR(jpg->getData()[0], 200, 3);
    // Cut short, it is refused.
    auto* cut = engine::Image::create();
    EXPECT_FALSE(cut->initWithImageData(out, 20));
}

TEST_F(PictureCacheTest, SynchronousCacheAndUnusedSweep) {
    engine::Texture2D* t = cache()->addImage(kBar);
    ASSERT_NE(t, nullptr);
    // The second request must return the same object, not a second texture of the same picture.
    EXPECT_EQ(cache()->addImage(kBar), t);
    EXPECT_EQ(t->getPixelsWide(), 100);
    // OpenGL never hands out 0 as a texture name, so a non-zero name shows one was generated.
    EXPECT_NE(t->getName(), 0u);
    EXPECT_EQ(cache()->textureForKey(kBar), t);
    auto* s = engine::Sprite::create(kBar);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), t);
    // Keeps the sprite beyond the step, which lets go of the reference left by create. The release
    // further down is then the last one, and the texture becomes unused.
    s->retain();
    step(1.f / 60);
    // The sprite still uses the texture, so this sweep must leave it; the one after the release
    // must take it.
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->count(), 1u);
    s->release();
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->count(), 0u);
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
}

TEST_F(PictureCacheTest, DefaultPixelFormatForNewTextures) {
    // The default is static and is read when a texture is made, so it has to be set before
    // addImage.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444);
    engine::Texture2D* t = cache()->addImage("tarn_gui/NewProject/img/icon_gray.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelFormat(), engine::Texture2D::PixelFormat::RGBA4444);
}

TEST_F(PictureCacheTest, AsynchronousAddCompletesOnTheMainThread) {
    // The callbacks write to these locals by reference, so both requests must be finished before
    // the test body ends.
    engine::Texture2D* got = nullptr;
    int calls = 0;
    cache()->addImageAsync(kBar, [&](engine::Texture2D* t) {
        got = t;
        ++calls;
    });
    bool failed = false;
    // A failed load still calls back, with null. Starting from false tells that apart from a
    // callback that never ran.
    cache()->addImageAsync("missing.png", [&](engine::Texture2D* t) { failed = (t == nullptr); });
    stepUntil([this] { return cache()->pendingAsyncCount() == 0; });
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(cache()->textureForKey(kBar), got);
    EXPECT_TRUE(failed);
}

// Art found nowhere (a sprite's picture, with the texture cache and without, a sheet) is not
// searched for again until the search changes: a file put there behind the file utilities' back is
// seen only then.
TEST_F(PictureCacheTest, MissingArtIsSearchedForOnceUntilTheSearchChanges) {
    // The root ends with a separator: names are appended to it directly below.
    const std::string root = useOwnResources();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const struct {
        const char* name;
        const char* extension;
        // Tells whether this way of loading found the file.
        std::function<bool(const std::string&)> finds;
    } ways[] = {
        {"a sprite's picture", ".png",
         [](const std::string& file) {
             // With the cache destroyed before each look, a miss that is still remembered must be
             // kept somewhere that outlives it.
             engine::TextureCache::destroyInstance();
             return engine::Sprite::create(file) != nullptr;
         }},
        {"a sprite's picture through the texture cache", ".png",
         [this](const std::string& file) {
             // Called only so that the cache exists again, as the way before this one destroyed
             // it.
             cache();
             return engine::Sprite::create(file) != nullptr;
         }},
        {"a sheet", ".plist",
         [this](const std::string& file) {
             // Loading a sheet returns nothing here, so the log gives the answer. It is cleared
             // first, or the line from an earlier look at the same file would count as a miss.
             log->clear();
             engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
             return !log->contains("no sheet " + file);
         }},
        {"a sheet of the game", ".plist",
         [this](const std::string& file) {
             log->clear();
             CustomSpriteFrameCache::addSpriteFramesWithFile(file);
             return !log->contains("no sheet " + file);
         }},
    };
    // Each change leaves the awaited file alone: writing or removing other.txt is enough to forget
    // its miss. The removal comes after the write so that there is a file to remove.
    const struct {
        const char* name;
        std::function<void()> change;
        bool seen;
    } changes[] = {
        {"nothing changes", [] {}, false},
        {"a search path added", [&] { files->addSearchPath("more"); }, true},
        {"the search paths set", [&] { files->setSearchPaths({}); }, true},
        {"the root set", [&] { files->setResourceRoot(root); }, true},
        {"a file written here", [&] { files->writeStringToFile("x", root + "other.txt"); }, true},
        {"a file removed here", [&] { files->removeFile(root + "other.txt"); }, true},
    };
    // Numbers the files across both loops, late/1.png to late/24.plist for 4 ways by 6 changes, so
    // no case meets a miss remembered by another.
    int n = 0;
    for (const auto& way : ways) {
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            const std::string file = "late/" + std::to_string(++n) + way.extension;
            EXPECT_FALSE(way.finds(file));
            // Sheets get PNG bytes too: what counts is whether the file is found, not whether it
            // parses.
            writeResource(file, testing_support::pngBytes(2, 2));
            EXPECT_FALSE(way.finds(file)) << "the miss is remembered";
            c.change();
            EXPECT_EQ(way.finds(file), c.seen);
        }
    }
    // A full path (where downloads go) is asked of the file system each time.
    const std::string downloaded = root + "late/downloaded.png";
    // Unlike the relative names above, this miss must not stick: the next look succeeds with no
    // change to the search in between.
    EXPECT_EQ(engine::Sprite::create(downloaded), nullptr);
    writeResource("late/downloaded.png", testing_support::pngBytes(2, 2));
    EXPECT_NE(engine::Sprite::create(downloaded), nullptr);
}

// A reference-counted target whose retain count shows who still holds it and whose counter shows
// how often it was told.
class Waiter : public engine::Ref {
public:
    void done() { ++calls; }
    int calls = 0;
};

TEST_F(PictureCacheTest, LoaderReleasesWhatAFailedLoadHeld) {
    auto* w = new Waiter();
    ImageAsyncLoader::shared()->loadImageAsync("tarn_gui/NewProject/missing.png",
                                               engine::Texture2D::PixelFormat::RGBA8888, w,
                                               callfunc_selector(Waiter::done));
    ImageAsyncLoader::shared()->loadImageAsync(kBar, engine::Texture2D::PixelFormat::RGBA8888, w,
                                               callfunc_selector(Waiter::done));
    // One reference from new and one for each of the two pending loads.
    EXPECT_EQ(w->retainCount(), 3u);
    stepUntil([] { return ImageAsyncLoader::shared()->pendingCount() == 0; });
    EXPECT_EQ(ImageAsyncLoader::shared()->pendingCount(), 0);
    EXPECT_EQ(w->retainCount(), 1u);
    // The selector runs for the failed load as well, so a caller counting completions does not
    // wait forever.
    EXPECT_EQ(w->calls, 2);
    EXPECT_TRUE(log->contains("can not load tarn_gui/NewProject/missing.png"));
    EXPECT_NE(cache()->textureForKey(kBar), nullptr);
    w->release();
}

TEST_F(PictureCacheTest, SheetFrameFormats) {
    // Format 0 gives each number under its own key. The negative originalWidth is deliberate: -5
    // must be read as a size of 5.
    const char* xml =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>a.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>"
        "<key>width</key><integer>3</integer><key>height</key><integer>4</integer>"
        "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>0</real>"
        "<key>originalWidth</key><integer>-5</integer><key>originalHeight</key><integer>6</integer></dict>"
        "</dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict></plist>";
    engine::Value v;
    ASSERT_TRUE(engine::PList::parse(xml, v));
    // Passing a texture in means the sheets need no picture file.
    auto* t = engine::Texture2D::create("t", 16, 16);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithDictionary(v.asValueMap(), t);
    ASSERT_TRUE(frames->hasSpriteFrame("a.png"));
    EXPECT_EQ(frames->spriteFrameByName("a.png")->getRect(), engine::Rect(1, 2, 3, 4));
    EXPECT_EQ(frames->spriteFrameByName("a.png")->getOriginalSize(), engine::Size(5, 6));

    // Format 3 packs points and rectangles into strings and may list aliases; b.png is looked up
    // below by its alias, bee.png.
    const char* v3 =
        "<plist><dict><key>frames</key><dict><key>b.png</key><dict>"
        "<key>spriteSize</key><string>{7,8}</string><key>spriteOffset</key><string>{1,-1}</string>"
        "<key>spriteSourceSize</key><string>{9,10}</string><key>textureRect</key><string>{{4,5},{7,8}}</string>"
        "<key>textureRotated</key><true/><key>aliases</key><array><string>bee.png</string></array></dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>";
    ASSERT_TRUE(engine::PList::parse(v3, v));
    frames->addSpriteFramesWithDictionary(v.asValueMap(), t);
    engine::SpriteFrame* b = frames->spriteFrameByName("bee.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isRotated());
    // The rectangle keeps the width and height written in the sheet, 7 by 8, although the frame is
    // rotated.
    EXPECT_EQ(b->getRect(), engine::Rect(4, 5, 7, 8));
    EXPECT_EQ(b->getOffset(), engine::Vec2(1, -1));

    // A key without a value and a tag closed by the wrong name must both fail to parse.
    EXPECT_FALSE(engine::PList::parse("<plist><dict><key>x</key></dict></plist>", v));
    EXPECT_FALSE(engine::PList::parse("<plist><dict><key>x</key><string>unclosed</dict></plist>", v));
}

TEST_F(PictureCacheTest, AnimateShowsEachFrameInTurn) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("tarn_gui/NewProject/gui_common.plist");
    std::vector<engine::SpriteFrame*> list = {frames->spriteFrameByName("accept.png"),
                                              frames->spriteFrameByName("cancel.png"),
                                              frames->spriteFrameByName("home.png")};
    auto* anim = engine::Animation::createWithSpriteFrames(list, 0.1f);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // Starts on the last frame, so seeing list[0] later proves the animation changed it.
    auto* s = engine::Sprite::createWithSpriteFrame(list[2]);
    scene->addChild(s);
    s->retain();
    s->runAction(engine::Animate::create(anim));
    step(0.01f); // starts
    // After the starting step the elapsed times are 0.05, 0.15 and 0.35 s. At 0.1 s a frame they
    // fall in the first, in the second and past the end, where the last frame stays.
    step(0.05f);
    EXPECT_EQ(s->displayFrame(), list[0]);
    step(0.1f);
    EXPECT_EQ(s->displayFrame(), list[1]);
    step(0.2f);
    EXPECT_EQ(s->displayFrame(), list[2]);
    s->release();
}

} // namespace

namespace {

// Every colour at every opacity comes out as (colour x opacity + 127) / 255, the opacity kept.
TEST(ImagePremultiply, EveryColourAtEveryOpacity) {
    std::vector<unsigned char> rgba;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            const auto colour = static_cast<unsigned char>(c);
            // Green carries the inverse of red and blue, so mixed-up channels would show. Pixel a
            // * 256 + c holds colour c at opacity a, the index used when checking.
            rgba.insert(rgba.end(),
                        {colour, static_cast<unsigned char>(255 - c), colour, static_cast<unsigned char>(a)});
        }
    // The count is in pixels, not bytes, hence the division by 4.
    engine::Image::premultiplyAlpha(rgba.data(), rgba.size() / 4);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            const unsigned char* p = &rgba[static_cast<size_t>(a * 256 + c) * 4];
            // Adding 127 rounds to nearest: colour 1 gives 255 / 255 = 1 at opacity 128, but 254 /
            // 255 = 0 at opacity 127.
            ASSERT_EQ(p[0], (c * a + 127) / 255) << "colour " << c << " opacity " << a;
            ASSERT_EQ(p[1], ((255 - c) * a + 127) / 255) << "colour " << 255 - c << " opacity " << a;
            ASSERT_EQ(p[2], p[0]);
            ASSERT_EQ(p[3], a);
        }
}

} // namespace
