// The start-up screens in their order: the splash screen hands over once after its fade; the
// preload screen with nothing to download goes straight on to the atlases; once the game screen
// shows, the preload screen is gone from the GUI manager.
#include "AppDelegate/AppDelegate.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/GuiFactory.h"
#include "Game/LaunchConfig.h"
#include "Game/Screens/PreloadScreen.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class StartupScreens : public testing_support::AppFixture {
protected:
    int linesStarting(const std::string& prefix) const {
        const auto lines = log->lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(StartupScreens, TheSplashHandsOverOnceAfterItsFade) {
    AppSettings::getInstance()->setString(AppSettings::kInfoEndpoint, "http://127.0.0.1:9/info/");
    AppDelegate app;
    app.applicationDidFinishLaunching();
    fr::GuiMgr* gui = fr::GuiMgr::shared();
    EXPECT_EQ(gui->getCurrentScreenId(), 0);
    runFor(1.25);
    EXPECT_EQ(gui->getCurrentScreenId(), 0) << "0.8 s delay and 0.5 s fade";
    runFor(0.1);
    EXPECT_EQ(gui->getCurrentScreenId(), 1);
    fr::Screen* preload = gui->getCurrentScreen();
    runFor(3);
    EXPECT_EQ(gui->getCurrentScreen(), preload) << "no second hand-over";
}

TEST_F(StartupScreens, NothingToDownloadGoesStraightToTheAtlasesAndThePreloadScreenLeavesForTheGame) {
    PreloadScreen* preload = PreloadScreen::create();
    fr::GuiMgr* gui = fr::GuiMgr::shared();
    gui->addScreen(preload, 1);
    gui->viewScreenById(1, -1, false);
    AUTO_LOGIN = false; // the end of the atlases need not wait for an information answer
    preload->startDownloadResource();
    EXPECT_TRUE(preload->isReady());
    step(1.f / 60);
    EXPECT_EQ(preload->getTextUnderBar(), "0.00 MB / 0.00 MB");
    EXPECT_TRUE(log->contains("load game"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return preload->isTexturesLoaded(); }));

    GuiFactory::createScreens();
    gui->viewScreenById(2, -1, true);
    runFor(1);
    EXPECT_EQ(gui->getCurrentScreenId(), 2);
    EXPECT_FALSE(gui->hasScreen(1));
    EXPECT_TRUE(gui->hasScreen(2));
    // A late callback of the Java side finds no preload screen, and makes none.
    EXPECT_EQ(PreloadScreen::getCurInstance(), nullptr);
    EXPECT_FALSE(gui->hasScreen(1));
}

} // namespace

#include "Engine/Utility/LanguageManager.h"
#include "Game/GameProviders.h"
#include "engine/base/Director.h"
#include "support/MessageBoxProbe.h"

namespace {

TEST_F(StartupScreens, TheBackKeyOnThePreloadScreenAsksFirstAndEndsWhenAskedAgain) {
    installGameProviders();
    PreloadScreen* preload = PreloadScreen::create();
    fr::GuiMgr::shared()->addScreen(preload, 1);
    fr::GuiMgr::shared()->viewScreenById(1, -1, false);
    preload->keyBackClicked();
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    ASSERT_TRUE(box.showing);
    EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE_EXIT"));
    EXPECT_EQ(box.text, localizedText("NOTIFY_EXIT_GAME"));
    EXPECT_EQ(box.acceptLabel, localizedText("LABEL_ACCEPT"));
    EXPECT_TRUE(box.acceptShown);
    EXPECT_TRUE(box.closeShown); // the player may also stay
    EXPECT_EQ(box.closeLabel, localizedText("CANCEL"));
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    preload->keyBackClicked(); // the box is up: the application ends
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

} // namespace
