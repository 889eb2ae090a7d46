/*
 * Loads sprite sheets through CustomSpriteFrameCache and checks the result in the engine's own
 * frame and texture caches. A load passes through several decisions: whether the sheet is ignored
 * for its event, whether it is already loaded, which language's version to use and which picture
 * file exists. The sweep then takes out textures that nothing uses, along with their frames. The
 * engine caches are shared singletons, so the order of loads, removals and steps inside a test
 * matters.
 */
#include "support/AppFixture.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace {

const std::string kDir = "tarn_gui/NewProject/";

class SpriteSheetTest : public testing_support::AppFixture {
protected:
    engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
    engine::TextureCache* textures() { return engine::TextureCache::getInstance(); }
    // Sheets are loaded and checked for being ignored by their relative path, while the texture
    // cache, the reference count and isLoaded are asked by the resolved one.
    std::string full(const std::string& name) {
        return engine::FileUtils::getInstance()->fullPathForFilename(kDir + name);
    }
};

TEST_F(SpriteSheetTest, LoadsFramesAndCountsTheirReferences) {
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "gui_common.plist");
    engine::SpriteFrame* home = frames()->spriteFrameByName("home.png");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getRect(), engine::Rect(0, 0, 40, 30));
    EXPECT_EQ(CustomSpriteFrameCache::frameReferenceCount(full("gui_common.png")), 5);
    auto* s = engine::Sprite::createWithSpriteFrameName("accept.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(24, 24));

    // Loaded once: a second load does nothing unless asked to reload.
    frames()->removeSpriteFrameByName("home.png");
    // Removing a single frame does not unmark the sheet as loaded, so this call leaves the frame
    // missing.
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "gui_common.plist");
    EXPECT_FALSE(frames()->hasSpriteFrame("home.png"));
    // The third argument asks for the reload; the second, which pins a sheet, stays false.
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "gui_common.plist", false, true);
    EXPECT_TRUE(frames()->hasSpriteFrame("home.png"));
}

TEST_F(SpriteSheetTest, IgnoredSheetsAreNotLoaded) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->myInfo.townHallLevel = 5;
    // With the time at 5000, a window of 4000 to 6000 is open and Olympus's 1000 to 2000 is over.
    Utility::setCurTime(5000);
    // Windows around now for the events that run; Olympus's window has passed.
    EventConfig::goatEventStart = EventConfig::rockMazeStart = EventConfig::resIslandEventStart = 4000;
    EventConfig::goatEventEnd = EventConfig::rockMazeEnd = EventConfig::resIslandEventEnd = 6000;
    EventConfig::olympusEventStart = 1000;
    EventConfig::olympusEventEnd = 2000;
    // The event times take effect through this call, so it has to be repeated after each change to
    // them.
    CustomSpriteFrameCache::checkIgnore();
    EXPECT_TRUE(CustomSpriteFrameCache::isIgnored(kDir + "olympus.plist"));
    EXPECT_TRUE(CustomSpriteFrameCache::isIgnored(kDir + "olympus_pack.plist"));
    EXPECT_FALSE(CustomSpriteFrameCache::isIgnored(kDir + "event_tet.plist"));
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "olympus.plist");
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "event_tet.plist");
    EXPECT_FALSE(frames()->hasSpriteFrame("olympus_icon.png"));
    EXPECT_TRUE(frames()->hasSpriteFrame("tet_icon.png"));
    // Olympus starts and the goat event stops: only the running event's sheet loads.
    EventConfig::olympusEventEnd = 6000;
    // 4500 is before 5000, so the goat event is over, and event_tet.plist becomes ignored with it.
    // Olympus now runs from 1000 to 6000 and its sheet is let in.
    EventConfig::goatEventEnd = 4500;
    CustomSpriteFrameCache::checkIgnore();
    EXPECT_TRUE(CustomSpriteFrameCache::isIgnored(kDir + "event_tet.plist"));
    EXPECT_FALSE(CustomSpriteFrameCache::isIgnored(kDir + "rock_maze.plist"));
    // The earlier, ignored attempt did not count as a load, so a plain call without reload is
    // enough now.
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "olympus.plist");
    EXPECT_TRUE(frames()->hasSpriteFrame("olympus_icon.png"));
}

TEST_F(SpriteSheetTest, LocalisedSheetFollowsTheLanguage) {
    struct Case {
        int language;
        float width;
    };
    // English has no sheet of its own: the Vietnamese one stands in.
    for (const Case& c :
         {Case{LanguageManager::VIETNAMESE, 30}, Case{LanguageManager::THAI, 50}, Case{LanguageManager::ENGLISH, 30}}) {
        SCOPED_TRACE(c.language);
        // The same sheet and frame names are used in each round, so frames of the previous
        // language must go first or they could answer the lookup.
        frames()->removeSpriteFrames();
        LanguageManager::getInstance()->setLanguage(c.language);
        CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "local_img_vn.plist");
        engine::SpriteFrame* f = frames()->spriteFrameByName("local_title.png");
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->getRect().size.width, c.width);
    }
}

TEST_F(SpriteSheetTest, SweepFreesOnlyUnusedTexturesAndKeepsThePinnedOne) {
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "gui_common.plist");
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "olympus.plist");
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "event_tet.plist", true); // pinned
    auto* inUse = engine::Sprite::createWithSpriteFrameName("home.png");
    // The sprite comes from a create function and belongs to the autorelease pool. Without this
    // reference the step below would free it, and home.png's sheet would count as unused.
    inUse->retain();
    // Must come before the sweep: references still held by the pool would make each new frame look
    // used.
    step(1.f / 60); // the pool lets go of the new frames
    CustomSpriteFrameCache::removeUnusedTextures();
    // One live sprite is enough to keep the whole picture of its sheet.
    EXPECT_NE(textures()->textureForKey(full("gui_common.png")), nullptr);
    EXPECT_EQ(textures()->textureForKey(full("olympus.png")), nullptr);
    EXPECT_FALSE(frames()->hasSpriteFrame("olympus_icon.png"));
    // The sheet is also no longer marked as loaded, so it can be loaded again later.
    EXPECT_FALSE(frames()->isLoaded(full("olympus.plist")));
    // No sprite uses this sheet either; it survives only because it was pinned.
    EXPECT_NE(textures()->textureForKey(full("event_tet.png")), nullptr);
    EXPECT_TRUE(frames()->hasSpriteFrame("tet_icon.png"));
    EXPECT_TRUE(log->contains("remove " + full("olympus.png")));
    inUse->release();
}

TEST_F(SpriteSheetTest, MissingPictureFallsBackToDds) {
    CustomSpriteFrameCache::addSpriteFramesWithFile(kDir + "dds_sheet.plist");
    // The texture is cached under the .dds path that was really read, not under the missing
    // picture's name.
    engine::Texture2D* t = textures()->textureForKey(full("dds_sheet.dds"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 16);
    // The DDS is decoded before it becomes a texture, so the format is plain RGBA.
    EXPECT_EQ(t->getPixelFormat(), engine::Texture2D::PixelFormat::RGBA8888);
    EXPECT_TRUE(frames()->hasSpriteFrame("dds_frame.png"));
}

TEST_F(SpriteSheetTest, AddToTextureCacheKeepsTheFirst) {
    auto* a = new engine::Texture2D();
    auto* b = new engine::Texture2D();
    // A second reference keeps b valid for the test whatever the refused call does with it.
    b->retain();
    EXPECT_TRUE(CustomSpriteFrameCache::addToTextureCache(a, "x.png"));
    EXPECT_FALSE(CustomSpriteFrameCache::addToTextureCache(b, "x.png"));
    EXPECT_EQ(textures()->textureForKey("x.png"), a);
    // A count of 1 means the cache now holds the reference that new gave, so the test must not
    // release a.
    EXPECT_EQ(a->retainCount(), 1u);
    // One release for the retain and one for new: a refused texture stays with the caller.
    b->release();
    b->release();
    EXPECT_FALSE(CustomSpriteFrameCache::addToTextureCache(nullptr, "y.png"));
    EXPECT_TRUE(log->contains("TextureCache: fileimage MUST not be NULL"));
}

} // namespace
