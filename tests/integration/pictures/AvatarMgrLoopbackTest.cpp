// Friends' pictures for the rows of the invitation list: fetched once into the texture cache,
// one at a time, newest request first with at most seven waiting, each arrival refreshing its
// row while the invitation screen is on the running scene.
#include "Game/GUIs/Common/AvatarMgr.h"
#include "Game/GUIs/Friends/InviteFriendGUI.h"
#include "support/PictureServer.h"
#include "engine/base/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::pumpUntil;

namespace {

// The invitation screen, noting the rows it was asked to refresh.
class RowsNoted : public InviteFriendGUI {
public:
    // Only notes the row and leaves the real refresh out, so the order of arrivals can be compared
    // with the order of requests.
    void updateCell(int row) override { rows.push_back(row); }
    std::vector<int> rows;
};

// Gives each case a placeholder frame and a running scene with an open invitation screen. Widths
// tell the pictures apart: 2 is the placeholder, 6 is ok.png and 8 is ok.jpg.
class AvatarMgrLoopback : public pictures_testing::PictureLoopback {
protected:
    void SetUp() override {
        pictures_testing::PictureLoopback::SetUp();
        // The placeholder's frame, on a texture of its own size.
        engine::Texture2D* texture = engine::Texture2D::create("placeholder", 2, 2);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 2, 2)), AvatarMgr::kPlaceholderFrame);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        openScreen();
    }
    // Puts a new screen on the scene and points screen at it. Its list of rows starts empty, so a
    // reopened screen shows only what was served to it. One frame is run before it is handed back.
    RowsNoted* openScreen() {
        screen = InviteFriendGUI::makeInstanceAs<RowsNoted>();
        scene->addChild(screen);
        step(1.f / 60);
        return screen;
    }
    // Waits for both halves of the work: the manager's current address and the HTTP client's own
    // requests. It asks through getInstance(), so it also brings a manager into being when there
    // is none.
    bool pumpUntilIdle() {
        return pumpUntil([] {
            return AvatarMgr::getInstance()->getCurrentUrl().empty() &&
                   engine::HttpClient::getInstance()->pendingCount() == 0;
        });
    }
    // A null sprite counts as no placeholder, so a call that gave nothing fails the check.
    static bool isPlaceholder(engine::Sprite* sprite) {
        return sprite && sprite->getShownFrameName() == AvatarMgr::kPlaceholderFrame;
    }
    // The cache key is the full address with its query, so one picture under two queries has two
    // entries.
    static engine::Texture2D* cached(const std::string& url) {
        return engine::TextureCache::getInstance()->textureForKey(url);
    }

    engine::Scene* scene = nullptr;
    RowsNoted* screen = nullptr;
};

TEST_F(AvatarMgrLoopback, PictureIsFetchedOnceThenServedFromTheCache) {
    AvatarMgr* mgr = AvatarMgr::getInstance();
    EXPECT_TRUE(isPlaceholder(mgr->getAvatar(url("ok.png"), 4)));
    // The fetch starts inside getAvatar(), before any frame is pumped.
    EXPECT_EQ(mgr->getCurrentUrl(), url("ok.png"));
    ASSERT_TRUE(pumpUntilIdle());
    ASSERT_NE(cached(url("ok.png")), nullptr);
    EXPECT_EQ(screen->rows, std::vector<int>{4});

    engine::Sprite* again = mgr->getAvatar(url("ok.png"), 5);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTexture(), cached(url("ok.png")));
    EXPECT_EQ(again->getTextureRect().size.width, 6);
    EXPECT_TRUE(mgr->getCurrentUrl().empty()) << "nothing is fetched for a cached picture";
    // Frames are pumped so that a stray second request could reach the server before the count is
    // read.
    testing_support::pumpFrames(3);
    EXPECT_EQ(requestsFor("ok.png"), 1);
    // Row 5 is not refreshed, because its caller was handed the finished picture directly.
    EXPECT_EQ(screen->rows, std::vector<int>{4});
}

TEST_F(AvatarMgrLoopback, TenWhileOneIsFetchedKeepTheLastSevenNewestFirst) {
    AvatarMgr* mgr = AvatarMgr::getInstance();
    // Distinct addresses of the same picture.
    auto address = [this](int i) { return url("ok.png") + "?n=" + std::to_string(i); };
    // This one is fetched at once and takes no place among the waiting.
    mgr->getAvatar(address(0), 0);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(isPlaceholder(mgr->getAvatar(address(i), i)));
    ASSERT_EQ(mgr->getWaiting().size(), AvatarMgr::kMaxWaiting);
    // Ten wait for seven places, so the oldest three, 1 to 3, are dropped and 4 is now at the
    // front. Serving runs from the back, which makes 4 the last to be fetched.
    EXPECT_EQ(mgr->getWaiting().front().cell, 4);
    ASSERT_TRUE(pumpUntilIdle());

    // First the fetch already under way, then the seven waiting from newest to oldest.
    const std::vector<int> served = {0, 10, 9, 8, 7, 6, 5, 4};
    EXPECT_EQ(screen->rows, served);
    std::vector<std::string> expected;
    for (int i : served) expected.push_back("ok.png?n=" + std::to_string(i));
    EXPECT_EQ(pictureRequests(), expected);
    for (int i : {1, 2, 3}) EXPECT_EQ(cached(address(i)), nullptr) << i;
}

// A failed fetch of each kind goes on with the next request and caches nothing.
TEST_F(AvatarMgrLoopback, FailedFetchDoesNotStopTheNext) {
    for (const char* failing : {"none.png", "cut.png", "junk"}) {
        SCOPED_TRACE(failing);
        screen->rows.clear();
        AvatarMgr* mgr = AvatarMgr::getInstance();
        // The query differs on each turn, so the good picture is fetched anew and not found in the
        // cache from the turn before.
        const std::string after = url("ok.jpg") + "?after=" + failing;
        mgr->getAvatar(url(failing), 1);
        // This waits behind the failing address, so it is fetched only if the failure moves the
        // queue on.
        mgr->getAvatar(after, 2);
        ASSERT_TRUE(pumpUntilIdle());
        EXPECT_EQ(cached(url(failing)), nullptr);
        ASSERT_NE(cached(after), nullptr);
        EXPECT_EQ(cached(after)->getContentSize().width, 8);
        // Row 1 is refreshed as well, although its fetch brought no picture.
        EXPECT_EQ(screen->rows, (std::vector<int>{1, 2}));
    }
    EXPECT_TRUE(log->contains("AvatarMgr: the answer for " + url("junk") + " is not a picture"));
}

TEST_F(AvatarMgrLoopback, ClosedScreenEndsTheRoundAndAReopenedOneIsServed) {
    AvatarMgr* mgr = AvatarMgr::getInstance();
    mgr->getAvatar(url("ok.png"), 1);
    mgr->getAvatar(url("ok.jpg"), 2);
    // At this moment the first picture is being fetched and the second is waiting. The screen
    // pointer must not be used again until openScreen() sets it anew.
    screen->removeFromParentAndCleanup(true);
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_EQ(InviteFriendGUI::getCurInstance(), nullptr) << "the closed screen is let go";
    EXPECT_NE(cached(url("ok.png")), nullptr) << "what arrived is kept";
    EXPECT_EQ(requestsFor("ok.jpg"), 0);

    openScreen();
    EXPECT_TRUE(isPlaceholder(mgr->getAvatar(url("big.png"), 3)));
    ASSERT_TRUE(pumpUntilIdle());
    // Only row 3: the request for row 2 was dropped with the closed screen and is not taken up by
    // the new one.
    EXPECT_EQ(screen->rows, std::vector<int>{3});
    EXPECT_NE(cached(url("big.png")), nullptr);
}

TEST_F(AvatarMgrLoopback, EmptyAddressKeepsThePlaceholderAndFetchesNothing) {
    AvatarMgr* mgr = AvatarMgr::getInstance();
    EXPECT_TRUE(isPlaceholder(mgr->getAvatar("", 1)));
    EXPECT_TRUE(mgr->getCurrentUrl().empty());
    // A real fetch is started so that the next empty address meets a busy manager, where a usable
    // one would have to wait.
    mgr->getAvatar(url("ok.png"), 2);
    EXPECT_TRUE(isPlaceholder(mgr->getAvatar("", 3)));
    EXPECT_TRUE(mgr->getWaiting().empty()) << "an empty address does not wait either";
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_EQ(screen->rows, std::vector<int>{2});
}

TEST_F(AvatarMgrLoopback, ManagerDestroyedWhileFetchingLeavesNothingDangling) {
    AvatarMgr::getInstance()->getAvatar(url("ok.png"), 1);
    AvatarMgr::destroyInstance();
    // The HTTP client is asked directly, since pumpUntilIdle() would create a new manager and
    // spoil the last check.
    ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_TRUE(screen->rows.empty());
    EXPECT_EQ(AvatarMgr::getCurInstance(), nullptr);
}

TEST_F(AvatarMgrLoopback, WithoutThePlaceholderFrameTheCallerGetsNothingButTheFetchRuns) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(AvatarMgr::kPlaceholderFrame);
    EXPECT_EQ(AvatarMgr::getInstance()->getAvatar(url("ok.png"), 1), nullptr);
    // The log names the missing frame, which explains the null sprite to whoever reads it.
    EXPECT_TRUE(log->contains(AvatarMgr::kPlaceholderFrame));
    ASSERT_TRUE(pumpUntilIdle());
    // The picture is cached all the same, as the fetch does not depend on what could be shown
    // meanwhile.
    EXPECT_NE(cached(url("ok.png")), nullptr);
}

} // namespace
