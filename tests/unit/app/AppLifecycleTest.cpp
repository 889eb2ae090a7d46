#include "AppDelegate/AppDelegate.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CNotification.h"
#include "Game/City/CityMgr.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/Screens/SplashScreen.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/SystemClock.h"
#include "support/AppFixture.h"

#include <algorithm>

namespace {

class AppLifecycleTest : public testing_support::AppFixture {};

TEST_F(AppLifecycleTest, LaunchRegistersSplashAndPreloadAndShowsSplash) {
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    auto* mgr = fr::GuiMgr::shared();
    EXPECT_NE(dynamic_cast<SplashScreen*>(mgr->getScreen(0)), nullptr);
    EXPECT_NE(dynamic_cast<PreloadScreen*>(mgr->getScreen(1)), nullptr);
    EXPECT_EQ(mgr->getCurrentScreenId(), 0);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isDepthTest());

    // The splash gives way to the preload screen after its delay and fade (1.3 s).
    runFor(1.25);
    EXPECT_EQ(mgr->getCurrentScreenId(), 0);
    runFor(0.1);
    EXPECT_EQ(mgr->getCurrentScreenId(), 1);
}

struct BackgroundCase {
    const char* name;
    int gameState;
    bool withCity;
    bool curtainClosed;
    bool expectSave;
};

TEST_F(AppLifecycleTest, GoingToTheBackgroundSavesOnlyInTheOwnCityWithTheCurtainOpen) {
    const BackgroundCase cases[] = {
        {"own city, curtain open", 0, true, false, true},
        {"battle", 1, true, false, false},
        {"replay", 4, true, false, false},
        {"world map", 9, true, false, false},
        {"no city controller", 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::resetProcessState();
        log->clear();
        engine::SystemClock::setWallSeconds(1000.0);
        AppDelegate app;
        app.applicationDidFinishLaunching();
        if (c.withCity) CityMgr::getInstance()->init();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = c.gameState;
        app.applicationDidEnterBackground();
        EXPECT_EQ(TrainDialogGUI::getInstance()->sentCount(), c.expectSave ? 1 : 0);
        // What reaches the Java side is proven by the jni tests; here the re-arming is seen.
        EXPECT_EQ(CNotification::shared()->isStarted(), c.expectSave);
        EXPECT_EQ(log->contains("runing notify................"), c.expectSave);
        EXPECT_EQ(GameDataMgr::getInstance()->lastBackgroundTime, 1000);
        EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
        EXPECT_EQ(engine::AudioEngine::getInstance()->count("pauseBackgroundMusic"), 1);
        EXPECT_TRUE(log->contains("PAUSE GAME............"));
    }
}

struct ForegroundCase {
    const char* name;
    double away;
    bool reLogin;
};

// The restart after a minute away is proven through the real Java side (jni tests).
TEST_F(AppLifecycleTest, ComingBackResumesRunsTheReLoginAndRecordsTheTime) {
    const ForegroundCase cases[] = {
        {"short absence", 5, false},
        {"re-login", 61, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::resetProcessState();
        engine::SystemClock::setWallSeconds(5000.0);
        log->clear();
        AppDelegate app;
        app.applicationDidFinishLaunching();
        GameDataMgr::getInstance()->reLogin = c.reLogin;
        app.applicationDidEnterBackground();
        engine::SystemClock::advance(c.away);
        app.applicationWillEnterForeground();
        EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
        EXPECT_EQ(engine::AudioEngine::getInstance()->count("resumeBackgroundMusic"), 1);
        EXPECT_EQ(CityMgr::getCurInstance() ? CityMgr::getCurInstance()->reLoginCount() : 0, c.reLogin ? 1 : 0);
        EXPECT_EQ(GameDataMgr::getInstance()->lastBackgroundTime, static_cast<long long>(5000 + c.away));
    }
}

TEST_F(AppLifecycleTest, ExitDestroysTheSingletonsInTheApplicationsOrder) {
    const std::vector<std::string> order = {
        "GameDataMgr", "MapMgr", "JsonMgr", "HttpClient", "CustomHttpClient", "ScreenUtils", "GameConfig", "CityMgr", "ReplayMgr",
        "TutorialMgr", "GuiMgr", "ClanGUI", "BuyResDialog", "TrainDialogGUI", "TrainTroopGUI", "CustomDialog",
        "RankTab", "ClanMemberActionDialog", "StopMultiTouch", "BuildingInfoGUI", "ObjectDialog", "LoginErrorGui", "LoginGui", "RegisterGui", "TextNotify", "WaitingGUI", "ForceUpdateGui",
        "CSound", "GuiFactory", "DownloadScreen", "DictionaryCache", "ORVOGUIReader", "TokenMgr", "ServerCommunication",
        "ServerChatCommunication", "GALogSender"};
    size_t at = 0;
    for (const std::string& name : AppDelegate::exitOrder()) {
        auto it = std::find(order.begin() + static_cast<long>(at), order.end(), name);
        ASSERT_NE(it, order.end()) << name << " is out of order or unknown";
        at = static_cast<size_t>(it - order.begin()) + 1;
    }
    {
        AppDelegate app;
        app.applicationDidFinishLaunching();
        CityMgr::getInstance()->init();
        TrainDialogGUI::getInstance();
    }
    EXPECT_EQ(GameDataMgr::getCurInstance(), nullptr);
    EXPECT_EQ(CityMgr::getCurInstance(), nullptr);
    EXPECT_EQ(TrainDialogGUI::getCurInstance(), nullptr);
    EXPECT_EQ(AppDelegate::game, nullptr);
}

} // namespace
