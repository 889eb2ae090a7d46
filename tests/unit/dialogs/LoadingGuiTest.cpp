/*
 * Drives the curtain of two clouds that covers the screen while maps are switched, on a stage of
 * 800 by 480. Closing brings the clouds in from outside, shows the spinner and runs an optional
 * callback; opening sends them out again and hands the touches back to the game. Time passes in
 * two ways here: runFor moves the slides and the time-out guard, while CityMgr's loop turns the
 * spinner. SetUp registers the spinner's frames and starts the city before it fetches the curtain
 * that the tests share.
 */
#include "support/DialogStage.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

#include <cstdio>

namespace {

// Counts the close callbacks it receives.
class Switcher : public engine::Ref {
public:
    void switchMap() { ++switches; }
    int switches = 0;
};

class LoadingGuiTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The spinner's fifteen frames.
        engine::Texture2D* sheet = engine::Texture2D::create("loading-sheet", 64, 64);
        for (int i = 0; i < 15; ++i) {
            char name[32];
            // The names have two digits throughout: 7 gives loading/07.png and 12 gives
            // loading/12.png.
            std::snprintf(name, sizeof name, i < 10 ? "loading/0%d.png" : "loading/%d.png", i);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16), false, engine::Vec2(),
                                            engine::Size(16, 16)),
                name);
        }
        CityMgr::getInstance()->init();
        CityMgr::getInstance()->setStarted(true);
        curtain = CityScreens::getInstance()->getLoadingGui();
    }
    float leftX() { return curtain->getLeftCloud()->getPosition().x; }
    float rightX() { return curtain->getRightCloud()->getPosition().x; }
    bool disconnectShown() { return log->contains("disconnect dialog"); }

    LoadingGui* curtain = nullptr;
};

TEST_F(LoadingGuiTest, StartsCoveringTheScreenOverTheGameButLetsTouchesThrough) {
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getParent(), screen);
    EXPECT_EQ(curtain->getZOrder(), 100000);
    EXPECT_EQ(curtain->getTouchPriority(), LoadingGui::kTouchPriority);
    EXPECT_FLOAT_EQ(leftX(), 0);
    EXPECT_FLOAT_EQ(rightX(), 800);
    // The left cloud hangs by its left edge at 0 and the right one by its right edge at 800, so
    // both slides are the same 420 in opposite directions.
    EXPECT_FLOAT_EQ(curtain->getLeftCloud()->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(curtain->getRightCloud()->getAnchorPoint().x, 1);
    EXPECT_FALSE(curtain->isClosed());
    EXPECT_FALSE(curtain->getSpinner()->isVisible());
    EXPECT_FLOAT_EQ(curtain->getSpinner()->getPosition().x, 400);
    EXPECT_EQ(curtain->getSpinner()->getZOrder(), 100000);
    // Pictures made afterwards go back to the game's lighter pixel format.
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA4444);
    tap(100, 100);
    EXPECT_EQ(game->began, 1);
}

TEST_F(LoadingGuiTest, ClosingSlidesTheCloudsInThenRunsTheCallbackOnceAndSwallowsTouches) {
    engine::RefPtr<Switcher> owner(new Switcher());
    // Drops the reference that came with new, leaving the RefPtr's own to keep the object until
    // the test ends.
    owner->release();
    curtain->closeCloudWithCallBack(callfunc_selector(Switcher::switchMap), owner.get());
    EXPECT_TRUE(curtain->isClosed());
    EXPECT_FALSE(curtain->isOpen());
    // The clouds jump to their outer places first, 420 off each side, since the curtain started
    // out covering the screen.
    EXPECT_FLOAT_EQ(leftX(), -420);
    EXPECT_FLOAT_EQ(rightX(), 800 + 420);
    tap(100, 100); // closing: swallowed already
    EXPECT_EQ(game->began, 0);
    runFor(0.6);
    // The slide takes between 0.6 and 0.8 s and the callback waits for its end: a map switched
    // earlier would be seen between the clouds.
    EXPECT_EQ(owner->switches, 0);
    EXPECT_FALSE(curtain->getSpinner()->isVisible());
    runFor(0.2);
    EXPECT_FLOAT_EQ(leftX(), 0);
    EXPECT_FLOAT_EQ(rightX(), 800);
    EXPECT_TRUE(curtain->getSpinner()->isVisible());
    EXPECT_EQ(owner->switches, 1);
    runFor(1.0);
    EXPECT_EQ(owner->switches, 1);
    tap(100, 100);
    EXPECT_EQ(game->began, 0);
}

TEST_F(LoadingGuiTest, OpeningSlidesTheCloudsOutHidesThemAndAsksForATexturePurge) {
    curtain->closeCloudWithCallBack(nullptr, nullptr);
    runFor(0.8);
    // Reset first, so that the true read at the end comes from the opening.
    BasePopupDialog::clearCache = false;
    curtain->openCloud();
    EXPECT_TRUE(curtain->isOpen());
    EXPECT_FALSE(curtain->isClosed());
    EXPECT_FALSE(curtain->getSpinner()->isVisible());
    tap(100, 100); // opening: the game has the touches again
    EXPECT_EQ(game->began, 1);
    runFor(0.8);
    EXPECT_FLOAT_EQ(leftX(), -420);
    EXPECT_FLOAT_EQ(rightX(), 1220);
    EXPECT_FALSE(curtain->getLeftCloud()->isVisible());
    EXPECT_FALSE(curtain->getRightCloud()->isVisible());
    EXPECT_TRUE(BasePopupDialog::clearCache);
}

TEST_F(LoadingGuiTest, ASwitchThatNeverOpensReachesTheDisconnectDialogAfterAMinute) {
    curtain->closeCloudWithCallBack(nullptr, nullptr);
    EXPECT_TRUE(log->contains("start time out loading"));
    // The limit is bracketed: nothing after 59.5 s, the dialog by 60.5 s. Quarter-second steps get
    // through the wait in 238 frames instead of thousands.
    runFor(59.5, 0.25f);
    EXPECT_FALSE(disconnectShown());
    runFor(1.0, 0.25f);
    EXPECT_TRUE(disconnectShown());
    // The session's disconnect box, whose close restarts the game.
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), screen);
    EXPECT_GT(box->getZOrder(), curtain->getZOrder()) << "drawn over the closed clouds";
    EXPECT_EQ(box->getCloseCallBack(), static_cast<CloseCallBack*>(ServerCommunication::getInstance()));
    // Once only, and the curtain stays closed.
    log->clear();
    // With the log just emptied, a second dialog in the next two minutes would leave its own
    // entry.
    runFor(120, 0.5f);
    EXPECT_FALSE(disconnectShown());
    EXPECT_TRUE(curtain->isClosed());
}

TEST_F(LoadingGuiTest, OpeningInTimeStopsTheGuardAndASecondCloseGetsAFullMinute) {
    curtain->closeCloudWithCallBack(nullptr, nullptr);
    runFor(30, 0.25f);
    // Closing again must restart the guard; one still counting from the first close would fire 30
    // s into the 45 s that follow.
    curtain->closeCloudWithCallBack(nullptr, nullptr);
    runFor(45, 0.25f); // 75 s after the first close, 45 s after the second
    EXPECT_FALSE(disconnectShown());
    curtain->openCloud();
    EXPECT_TRUE(log->contains("stop time out loading"));
    runFor(120, 0.5f);
    EXPECT_FALSE(disconnectShown());
}

TEST_F(LoadingGuiTest, OpeningPlacesTheMapCentredOrAtTheWorldMapOffset) {
    // The map's size is read before the map is made; larger than the screen, the camera keeps
    // these positions.
    MapMgr::width = 2000;
    MapMgr::height = 1200;
    MapMgr::getInstance()->initMap();
    engine::Node* map = MapMgr::getInstance()->getCurrentMap();
    MapMgr::scale = 0.5;
    GameDataMgr::gameState = 0;
    curtain->openCloud();
    // Centred at the city map's start scale.
    EXPECT_FLOAT_EQ(map->getPosition().x, 400 - 1000 * map->getScale());
    EXPECT_FLOAT_EQ(map->getPosition().y, 240 - 600 * map->getScale());
    GameDataMgr::gameState = 9;
    curtain->openCloud();
    EXPECT_FLOAT_EQ(map->getPosition().x, -98);
    EXPECT_FLOAT_EQ(map->getPosition().y, -141.5f);
}

TEST_F(LoadingGuiTest, TheSpinnerTurnsWithTheCityTicksOnlyWhileShown) {
    FramesEffect* spinner = curtain->getSpinner();
    // Eight ticks would be two frames if the spinner moved while hidden.
    for (int i = 0; i < 8; ++i) CityMgr::getInstance()->loop();
    EXPECT_EQ(spinner->getCurrentFrame(), 0);
    curtain->closeCloudWithCallBack(nullptr, nullptr);
    runFor(0.8);
    ASSERT_TRUE(spinner->isVisible());
    // A frame lasts four ticks; the spinner plays for ever.
    for (int i = 0; i < 4 * 15 * 2; ++i) CityMgr::getInstance()->loop();
    // 120 ticks are 30 frames, two whole rounds of fifteen, which ends on frame 0 again; the
    // twelve ticks below then add three frames.
    EXPECT_EQ(spinner->getCurrentFrame(), 0);
    EXPECT_EQ(spinner->getParent(), curtain);
    for (int i = 0; i < 4 * 3; ++i) CityMgr::getInstance()->loop();
    EXPECT_EQ(spinner->getCurrentFrame(), 3);
}

} // namespace
