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
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/labels/LabelBMFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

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

TEST_F(StartupScreens, EachLaunchSeedsTheTipFromItsTime) {
    const double launches[] = {1700000000, 1700000001, 1700003600, 1800000000};
    std::set<int> tips;
    for (double at : launches) {
        SCOPED_TRACE(at);
        srand48(static_cast<long>(at));
        const int expected = 1 + static_cast<int>(lrand48() % 31);
        tips.insert(expected);
        srand48(12345); // whatever an earlier use left behind
        engine::SystemClock::setWallSeconds(at);
        PreloadScreen* preload = PreloadScreen::create();
        ASSERT_NE(preload, nullptr);
        auto* tip = dynamic_cast<engine::LabelBMFont*>(preload->getChildByName("tip"));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getString(), localizedText("Tip" + std::to_string(expected)));
    }
    EXPECT_GT(tips.size(), 1u) << "the chosen launch times must show different tips";
}

// A downloaded configuration set refreshes only the files it may; the launch configuration, or
// any other name, is not stored, so it cannot replace a packaged file on a later launch.
TEST_F(StartupScreens, AConfigurationSetStoresOnlyTheRefreshableFiles) {
    // Keep what the game start sends on the loopback.
    AppSettings::getInstance()->setString(AppSettings::kInfoEndpoint, "http://127.0.0.1:9/info/");
    SERVER_IP = SERVER_IP_CHAT = "127.0.0.1";
    SERVER_PORT = SERVER_PORT_CHAT = 9;
    AUTO_LOGIN = false;
    PreloadScreen* preload = PreloadScreen::create();
    fr::GuiMgr::shared()->addScreen(preload, 1);
    fr::GuiMgr::shared()->viewScreenById(1, -1, false);

    const struct {
        const char* member;
        bool stored;
    } members[] = {
        {"TroopBase", true}, {"OpeningConfig", true}, {"Config", false}, {"Screen", false}, {"../Config", false},
    };
    std::string body = "{";
    for (const auto& m : members) body += std::string(body.size() > 1 ? "," : "") + "\"" + m.member + "\": \"{}\"";
    body += "}";
    auto* request = engine::HttpRequest::create();
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseCode(200);
    response->getResponseData()->assign(body.begin(), body.end());
    preload->finishRequestConfig(nullptr, response);
    response->release();

    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    for (const auto& m : members) {
        SCOPED_TRACE(m.member);
        EXPECT_EQ(defaults->getStringForKey((std::string(m.member) + ".json").c_str(), ""), m.stored ? "{}" : "");
    }
    EXPECT_TRUE(log->contains("Config is not a refreshable file"));

    // Nor is a copy stored before read at the next launch.
    defaults->setStringForKey("Config.json", "{\"storeType\": 99, \"refCode\": \"stored\"}");
    PreloadScreen::readConfig();
    EXPECT_NE(SOURCE_CLIENT, 99);
    EXPECT_NE(SOURCE_REF, "stored");
}

} // namespace
