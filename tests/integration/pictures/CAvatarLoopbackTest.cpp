// The profile-picture sprite: the default picture at once, a local file taken at once, a
// download otherwise (taken 0.01 s after it is told), and the default kept on every failure.
#include "Engine/Network/CDownloadFile.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/CAvatar.h"
#include "support/PictureServer.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using pictures_testing::exists;
using pictures_testing::readFile;
using testing_support::pumpUntil;

namespace {

// Checks which picture a profile sprite ends up with, told by its width: 3 for the default file, 6
// for the sample PNG, 5 for the default sprite frame. Each case gets its own resource folder, a
// default picture in it and a running scene. show() puts a sprite on stage with a reference for
// the test, and letGo() gives both up. After a download a case waits for the downloader to empty
// and then runs the clock past the short delay, as the sprite takes its picture only then.
class CAvatarLoopback : public pictures_testing::PictureLoopback {
protected:
    void SetUp() override {
        pictures_testing::PictureLoopback::SetUp();
        // Cases may delete the default picture, so they work on a resource folder of their own.
        ownRoot = useOwnResources();
        // Scheduled callbacks of a node run while it is on stage.
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        defaultPicture = ScreenUtils::fileFull(CAvatar::kDefaultPicture);
        writeResource(defaultPicture, testing_support::jpegBytes(3, 3));
    }
    static float width(const CAvatar* avatar) { return avatar->getTextureRect().size.width; }
    // shared() yields a downloader even if no fetch has asked for one. Cases that expect none to
    // exist check getCurInstance() and do not call this first.
    bool pumpUntilIdle() {
        return pumpUntil([] { return CDownloadFile::shared()->pendingCount() == 0; });
    }
    // On stage, and kept by the test until it lets go.
    CAvatar* show(CAvatar* avatar) {
        // A null sprite is passed on, so the case's own assertion reports it.
        if (!avatar) return nullptr;
        // The test's own reference keeps the sprite valid after it leaves the scene, until letGo()
        // or an explicit release.
        avatar->retain();
        scene->addChild(avatar);
        return avatar;
    }
    // Removal drops the scene's reference and release() the test's, so the sprite must not be used
    // afterwards.
    static void letGo(CAvatar* avatar) {
        avatar->removeFromParentAndCleanup(true);
        avatar->release();
    }
    // Relative to ownRoot: the two are joined to reach the file on disk.
    std::string defaultPicture;
    std::string ownRoot;
    engine::Scene* scene = nullptr;
};

struct Case {
    const char* name;
    const char* picture;    // asked for under /img/
    const char* fileName;   // the local file's name
    const char* localBytes; // "png" puts the sample PNG there first, "junk" a text; "" nothing
    float widthAfter;       // 6: the sample PNG; 3: the default picture
    int requests;           // of the picture
    // Null when the row expects no particular line.
    const char* logged;
    // When true, the local file must hold the sample PNG and be the sprite's source. When false,
    // the file is not looked at.
    bool fileAfter;
};

// Rows share the local name p1.png on purpose, so each depends on the loop clearing what the row
// before it left behind.
const Case kCases[] = {
    {"local file taken at once", "ok.png", "p1.png", "png", 6, 0, nullptr, true},
    {"downloaded and taken", "ok.png", "p1.png", "", 6, 1,
     "=========CAvantar:onFinishDownload: OK=================", true},
    {"a local file that is not a picture is fetched again", "ok.png", "p1.png", "junk", 6, 1, "is not a picture", true},
    {"404 keeps the default", "none.png", "p1.png", "", 3, 1,
     "=========CAvantar:onFinishDownload: ERROR=================", false},
    {"truncated body keeps the default", "cut.png", "p1.png", "", 3, 1,
     "=========CAvantar:onFinishDownload: ERROR=================", false},
    {"a body that is not a picture keeps the default", "junk", "p1.png", "", 3, 1, "is not a picture", false},
    {"a name reaching out of the folder fetches nothing", "ok.png", "../p1.png", "", 3, 0, "CAvatar: refused file name",
     false},
};

TEST_F(CAvatarLoopback, CreateShowsTheDefaultThenThePicture) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        log->clear();
        const std::string local = writablePath() + c.fileName;
        std::filesystem::remove(local);
        // Textures are cached under their path, so without this a row could show the picture of
        // the row before although its file is gone.
        engine::TextureCache::getInstance()->removeAllTextures();
        // An empty localBytes matches neither line, which leaves the file absent and forces a
        // download.
        if (std::string(c.localBytes) == "png") std::ofstream(local, std::ios::binary) << pictures_testing::samplePng();
        if (std::string(c.localBytes) == "junk") std::ofstream(local) << "junk";
        // The server's count runs on through the table, so each row is judged by the difference.
        const int before = requestsFor(c.picture);

        CAvatar* avatar = show(CAvatar::create(c.fileName, url(c.picture).c_str()));
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(log->contains("=====download URL= " + url(c.picture)));
        // Read before any frame is pumped, while the download cannot have been taken yet. Rows
        // with a local file or a refused name make no request and are left out.
        if (c.requests > 0) EXPECT_EQ(width(avatar), 3) << "the default picture shows while it is fetched";
        ASSERT_TRUE(pumpUntilIdle());
        // 0.05 s is well past the 0.01 s the sprite waits before it takes a finished download.
        runFor(0.05);

        EXPECT_EQ(width(avatar), c.widthAfter);
        EXPECT_EQ(requestsFor(c.picture) - before, c.requests);
        if (c.logged) EXPECT_TRUE(log->contains(c.logged)) << testing::PrintToString(log->lines());
        if (c.fileAfter) {
            EXPECT_EQ(readFile(local), pictures_testing::samplePng());
            EXPECT_EQ(avatar->getSourceName(), engine::FileUtils::getInstance()->fullPathForFilename(local));
        }
        letGo(avatar);
    }
}

TEST_F(CAvatarLoopback, WriteErrorKeepsTheDefault) {
    // The writable folder is a plain file: nothing can be written below it.
    const std::string plain = writablePath() + "plain";
    std::ofstream(plain) << "a file";
    // The target becomes plain/p.png, below something that is no folder, so opening it for writing
    // fails.
    engine::FileUtils::getInstance()->setWritablePath(plain + "/");
    CAvatar* avatar = show(CAvatar::create("p.png", url("ok.png").c_str()));
    // Put back before any frame runs. The write still fails, because the sprite's path was settled
    // inside create().
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(pumpUntilIdle());
    runFor(0.05);
    EXPECT_TRUE(log->contains("=========CAvantar:onFinishDownload: WRITE_ERROR================="));
    EXPECT_EQ(width(avatar), 3);
    // The failure comes before the server is asked, so no request is counted.
    EXPECT_EQ(requestsFor("ok.png"), 0);
    letGo(avatar);
}

TEST_F(CAvatarLoopback, PictureIsTakenOnlyAfterTheShortDelay) {
    CAvatar* avatar = show(CAvatar::create("p.png", url("ok.png").c_str()));
    ASSERT_NE(avatar, nullptr);
    // Only the downloader is waited for. runFor() would carry the clock past the delay this case
    // measures.
    ASSERT_TRUE(pumpUntil([] { return CDownloadFile::getCurInstance()->pendingCount() == 0; }));
    // The path is set as soon as the sprite is told, ahead of the picture itself.
    EXPECT_EQ(avatar->getFilePath(), writablePath() + "p.png");
    // 0.005 s is short of the 0.01 s delay, so the default still shows. The next step brings the
    // sum to 0.011 s and the picture is taken.
    step(0.005f);
    EXPECT_EQ(width(avatar), 3);
    step(0.006f);
    EXPECT_EQ(width(avatar), 6);
    letGo(avatar);
}

TEST_F(CAvatarLoopback, SetImageSkipsEmptyAddressesAndTakesTheNewestPicture) {
    CAvatar* avatar = show(CAvatar::create("p.png", ""));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(CDownloadFile::getCurInstance(), nullptr) << "an empty address fetches nothing";
    avatar->setImage("q.png", "");
    EXPECT_EQ(CDownloadFile::getCurInstance(), nullptr);
    // Two pictures asked for in a row: only the newer one may end on the sprite.
    avatar->setImage("a.png", url("big.png").c_str());
    // The second call replaces the first while both downloads may still be running. Whichever ends
    // last, the sprite must show ok.png, 6 wide, from b.png.
    avatar->setImage("b.png", url("ok.png").c_str());
    ASSERT_TRUE(pumpUntilIdle());
    runFor(0.05);
    EXPECT_EQ(width(avatar), 6);
    EXPECT_EQ(avatar->getFilePath(), writablePath() + "b.png");
    letGo(avatar);
}

TEST_F(CAvatarLoopback, PlayersOfTheGameItselfShowTheDefaultFrame) {
    for (bool frameThere : {true, false}) {
        SCOPED_TRACE(frameThere);
        log->clear();
        // Removed on both turns, so that the second one does not find the frame added by the
        // first.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(CAvatar::kDefaultPicture);
        if (frameThere)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(engine::Texture2D::create("frames", 5, 5), engine::Rect(0, 0, 5, 5)),
                CAvatar::kDefaultPicture);
        // The local file lets create() take a 6-wide picture at once, so no downloader comes into
        // being and the check for none holds.
        std::ofstream(writablePath() + "p.png", std::ios::binary) << pictures_testing::samplePng();
        CAvatar* avatar = show(CAvatar::create("p.png", url("ok.png").c_str()));
        ASSERT_NE(avatar, nullptr);
        ASSERT_EQ(width(avatar), 6);
        // An address of this form is not fetched: the sprite switches to the default frame
        // instead.
        avatar->setImage("p.png", "12345@NPC");
        // With the frame there the width becomes 5. Without it the sprite keeps the 6-wide picture
        // it had.
        EXPECT_EQ(width(avatar), frameThere ? 5 : 6);
        if (frameThere) EXPECT_EQ(avatar->getShownFrameName(), CAvatar::kDefaultPicture);
        if (!frameThere) EXPECT_TRUE(log->contains("CAvatar: no sprite frame lobby/default_avatar.jpg"));
        EXPECT_EQ(CDownloadFile::getCurInstance(), nullptr) << "nothing is fetched for them";
        letGo(avatar);
    }
}

TEST_F(CAvatarLoopback, TexturesAndFramesThatCannotBeUsedGiveNothing) {
    // The cast picks the overload that takes a texture.
    EXPECT_EQ(CAvatar::create(static_cast<engine::Texture2D*>(nullptr)), nullptr);
    EXPECT_EQ(CAvatar::createWithSpriteFrame("no/such/frame.png"), nullptr);
    EXPECT_TRUE(log->contains("CAvatar: no sprite frame no/such/frame.png"));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(defaultPicture);
    ASSERT_NE(texture, nullptr);
    CAvatar* avatar = CAvatar::create(texture);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(width(avatar), 3);
}

TEST_F(CAvatarLoopback, WithoutTheDefaultPictureThereIsNoSprite) {
    // Removes the file from the case's own folder before any sprite has loaded it.
    ASSERT_TRUE(std::filesystem::remove(ownRoot + defaultPicture));
    EXPECT_EQ(CAvatar::create("p.png", url("ok.png").c_str()), nullptr);
    EXPECT_TRUE(log->contains("CAvatar: no default picture lobby/default_avatar.jpg"));
    // create() gives up before it starts a download, so nothing is left running for a sprite that
    // does not exist.
    EXPECT_EQ(CDownloadFile::getCurInstance(), nullptr);
}

// The sprite goes while its download is queued, and while its picture is about to be taken,
// taken off the stage with its callbacks or without (run under asan: nothing may reach the freed
// sprite, and no callback of it may stay behind).
TEST_F(CAvatarLoopback, SpriteDestroyedWhileItsPictureIsPending) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Four runs: the sprite goes while its download is still queued or after it was told, and it
    // is removed with its callbacks or with them left for its destruction to clear.
    for (bool toldFirst : {false, true}) {
        for (bool cleanup : {true, false}) {
            SCOPED_TRACE(std::string(toldFirst ? "told" : "queued") + (cleanup ? ", cleaned up" : ", kept"));
            std::filesystem::remove(writablePath() + "p.png");
            CAvatar* avatar = show(CAvatar::create("p.png", url("ok.png").c_str()));
            ASSERT_NE(avatar, nullptr);
            if (toldFirst) {
                ASSERT_TRUE(pumpUntil([] { return CDownloadFile::getCurInstance()->pendingCount() == 0; }));
                // A path that is set shows the sprite was told, so its delayed callback is now
                // scheduled.
                ASSERT_FALSE(avatar->getFilePath().empty());
            }
            // Counted just before the removal, when the sprite's callback is among the timers.
            // Exactly one fewer must remain at the end.
            const size_t timers = scheduler->timerCount();
            avatar->removeFromParentAndCleanup(cleanup);
            // The last reference goes here, so in the runs without cleanup the callback must go
            // with the sprite itself.
            avatar->release();
            testing_support::pumpFrames(1);
            ASSERT_TRUE(pumpUntilIdle());
            runFor(0.05);
            if (toldFirst) EXPECT_EQ(scheduler->timerCount(), timers - 1) << "the picture's callback went with it";
            // The download runs to its end and leaves its file, even with no sprite to take it.
            EXPECT_TRUE(exists(writablePath() + "p.png"));
        }
    }
}

} // namespace
