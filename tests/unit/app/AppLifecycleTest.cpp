/*
 * Takes the application delegate through launch, background, foreground and exit on a simulated
 * clock, and checks what each step leaves in the managers, the audio engine and the log. The
 * background and foreground tests are tables: a row resets the process state, launches a new
 * delegate, brings the managers into the state it describes and then calls the callback under
 * test. Exit is looked at twice, once by letting a delegate go out of scope and once by walking
 * its exit order name by name. Nearly all the state is global, so the order of the calls matters:
 * getInstance makes a manager on purpose, while getCurInstance looks for one and gives null when
 * there is none.
 */
#include "AppDelegate/AppDelegate.h"
#include "Game/GameProviders.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Loading/ForceUpdateGui.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Login/RegisterGui.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/GuiFactory.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/CustomHttpClient.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Screens/DownloadScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/Screens/SplashScreen.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/SystemClock.h"
#include "support/AppFixture.h"
#include "widgets/DictionaryHelper.h"
#include "widgets/JsonDictionary.h"

#include <algorithm>
#include <functional>

namespace {

class AppLifecycleTest : public testing_support::AppFixture {};

TEST_F(AppLifecycleTest, LaunchRegistersSplashAndPreloadAndShowsSplash) {
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    // Screens are found by id, 0 for the splash and 1 for the preload screen. A dynamic_cast gives
    // null for a missing screen as well as for one of the wrong class, so a single check covers
    // both.
    auto* mgr = fr::GuiMgr::shared();
    EXPECT_NE(dynamic_cast<SplashScreen*>(mgr->getScreen(0)), nullptr);
    EXPECT_NE(dynamic_cast<PreloadScreen*>(mgr->getScreen(1)), nullptr);
    EXPECT_EQ(mgr->getCurrentScreenId(), 0);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isDepthTest());

    // The splash gives way to the preload screen after its delay and fade (1.3 s).
    runFor(1.25);
    // The two checks close in on the 1.3 s switch from both sides: 1.25 s is just short of it, and
    // the further 0.1 s makes 1.35 s, just past it.
    EXPECT_EQ(mgr->getCurrentScreenId(), 0);
    runFor(0.1);
    EXPECT_EQ(mgr->getCurrentScreenId(), 1);
}

// What of the city controller is there when the application leaves.
enum class City { None, NoCurtain, CurtainOpen, CurtainClosed };

// One row of the background test: the state to set up before the application leaves, and whether
// the leaving is to save.
struct BackgroundCase {
    const char* name;
    int gameState;
    City city;
    // Stands for three effects that must come together or not at all: one message counted by the
    // train dialog, the notifications started, and the line about them in the log.
    bool expectSave;
};

// The first row is the one that saves. Every other row changes a single condition of it (the game
// state, the curtain or the controller), so a failing row points at the condition that is no
// longer looked at.
TEST_F(AppLifecycleTest, GoingToTheBackgroundSavesOnlyInTheOwnCityWithTheCurtainOpen) {
    const BackgroundCase cases[] = {
        {"own city, curtain open", 0, City::CurtainOpen, true},
        {"own city, the clouds covering it", 0, City::CurtainClosed, false},
        {"own city, no curtain made yet", 0, City::NoCurtain, false},
        {"battle", 1, City::CurtainOpen, false},
        {"replay", 4, City::CurtainOpen, false},
        {"world map", 9, City::CurtainOpen, false},
        {"no city controller", 0, City::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below compare exact counts, such as one pause of the music, so whatever the
        // row before left in the singletons has to go first.
        testing_support::resetProcessState();
        log->clear();
        // With the wall clock set by hand, the recorded background time can be compared with
        // exactly 1000.
        engine::SystemClock::setWallSeconds(1000.0);
        AppDelegate app;
        app.applicationDidFinishLaunching();
        // Making the controller alone gives the state without a curtain; it is init() that brings
        // the curtain along. City::None calls neither, so that row has no controller from here.
        if (c.city == City::NoCurtain) CityMgr::getInstance();
        if (c.city == City::CurtainOpen || c.city == City::CurtainClosed) CityMgr::getInstance()->init();
        if (c.city == City::CurtainClosed)
            CityScreens::getInstance()->getLoadingGui()->closeCloudWithCallBack(nullptr, nullptr);
        // Proves the set-up itself before it is used, since a row in the wrong state could pass
        // for the wrong reason. The && stops at a missing controller, so the screens object is not
        // dereferenced in that row. A failed ASSERT leaves the whole test, and the rows after it
        // do not run.
        ASSERT_EQ(CityMgr::getCurInstance() && CityScreens::getCurInstance()->getLoadingGui(),
                  c.city == City::CurtainOpen || c.city == City::CurtainClosed);
        if (c.city == City::CurtainOpen || c.city == City::CurtainClosed) {
            // Asked just in the rows that have a curtain, because the pointer is null in the
            // others.
            ASSERT_EQ(CityScreens::getCurInstance()->getLoadingGui()->isClosed(), c.city == City::CurtainClosed);
        }
        // The manager is made before the static game state is written, so nothing done while
        // making it can replace the value of the row.
        GameDataMgr::getInstance();
        GameDataMgr::gameState = c.gameState;
        app.applicationDidEnterBackground();
        // getInstance makes the dialog when the delegate had no use for it, so a row that does not
        // save reads 0 from a new dialog instead of meeting a null pointer.
        EXPECT_EQ(TrainDialogGUI::getInstance()->sentCount(), c.expectSave ? 1 : 0);
        // What reaches the Java side is proven by the jni tests; here the re-arming is seen.
        EXPECT_EQ(CNotification::shared()->isStarted(), c.expectSave);
        EXPECT_EQ(log->contains("runing notify................"), c.expectSave);
        // From here on the checks do not look at expectSave: the time, the stopped animation, the
        // paused music and the log line are expected in every row, saved or not.
        EXPECT_EQ(GameDataMgr::getInstance()->lastBackgroundTime, 1000);
        EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
        EXPECT_EQ(engine::AudioEngine::getInstance()->count("pauseBackgroundMusic"), 1);
        EXPECT_TRUE(log->contains("PAUSE GAME............"));
    }
}

// One row of the foreground test: the seconds the wall clock moves on while the application is
// away, and whether a re-login was asked for before it left.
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
        // Set before the application leaves, so the request is already standing when it comes
        // back.
        GameDataMgr::getInstance()->reLogin = c.reLogin;
        app.applicationDidEnterBackground();
        engine::SystemClock::advance(c.away);
        app.applicationWillEnterForeground();
        EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
        EXPECT_EQ(engine::AudioEngine::getInstance()->count("resumeBackgroundMusic"), 1);
        // A missing controller counts as no re-login. Reading it through getInstance would make
        // one and hide that none was there.
        EXPECT_EQ(CityMgr::getCurInstance() ? CityMgr::getCurInstance()->reLoginCount() : 0, c.reLogin ? 1 : 0);
        // The time is written again on the return: 5000 + 5 gives 5005 and 5000 + 61 gives 5061.
        // The 5000 recorded on leaving would fail both rows.
        EXPECT_EQ(GameDataMgr::getInstance()->lastBackgroundTime, static_cast<long long>(5000 + c.away));
    }
}

// Compares the exit order with a list written out by hand, then lets a real delegate end and looks
// at a few singletons.
TEST_F(AppLifecycleTest, ExitDestroysTheSingletonsInTheApplicationsOrder) {
    const std::vector<std::string> order = {"GameDataMgr",
                                            "MapMgr",
                                            "JsonMgr",
                                            "HttpClient",
                                            "CustomHttpClient",
                                            "ScreenUtils",
                                            "GameConfig",
                                            "CityMgr",
                                            "ReplayMgr",
                                            "TutorialMgr",
                                            "GuiMgr",
                                            "ClanGUI",
                                            "BuyResDialog",
                                            "TrainDialogGUI",
                                            "TrainTroopGUI",
                                            "CustomDialog",
                                            "RankTab",
                                            "ClanMemberActionDialog",
                                            "StopMultiTouch",
                                            "BuildingInfoGUI",
                                            "ObjectDialog",
                                            "LoginErrorGui",
                                            "LoginGui",
                                            "RegisterGui",
                                            "TextNotify",
                                            "WaitingGUI",
                                            "ForceUpdateGui",
                                            "CSound",
                                            "GuiFactory",
                                            "DownloadScreen",
                                            "DictionaryCache",
                                            "ORVOGUIReader",
                                            "TokenMgr",
                                            "ServerCommunication",
                                            "ServerChatCommunication",
                                            "GALogSender"};
    // Index of the first expected name not yet passed. A search starts here and not at the
    // beginning, which is what makes the loop check order: once JsonMgr is found at 2, the next
    // search starts at 3, and a MapMgr coming after it is no longer found. A repeated name fails
    // in the same way. A name left out of the exit order passes here; the test of the whole list
    // below catches that.
    size_t at = 0;
    for (const std::string& name : AppDelegate::exitOrder()) {
        auto it = std::find(order.begin() + static_cast<long>(at), order.end(), name);
        ASSERT_NE(it, order.end()) << name << " is out of order or unknown";
        at = static_cast<size_t>(it - order.begin()) + 1;
    }
    {
        // The inner block is there to end the delegate. Its destructor runs at the closing brace
        // and takes the singletons with it, so the checks have to stand after the block and must
        // use getCurInstance, which makes nothing anew.
        AppDelegate app;
        app.applicationDidFinishLaunching();
        CityMgr::getInstance()->init();
        TrainDialogGUI::getInstance();
    }
    EXPECT_EQ(GameDataMgr::getCurInstance(), nullptr);
    EXPECT_EQ(CityMgr::getCurInstance(), nullptr);
    EXPECT_EQ(TrainDialogGUI::getCurInstance(), nullptr);
    // The pointer is static and outlives the delegate, so it has to be null once the delegate has
    // ended.
    EXPECT_EQ(AppDelegate::game, nullptr);
}

// One row of the exit test: the name a singleton is listed under, a way to bring it up, and a way
// to tell whether that same one is still there.
struct Singleton {
    const char* name;
    std::function<void()> make;
    // Called again after the destruction, so it must answer false even where asking makes a new
    // instance.
    std::function<bool()> alive;
};

// The engine's HTTP client and the widget set's dictionary cache say nothing of whether they
// exist; a mark put on the one made is gone from any made anew.
constexpr int kMarkedConnectSeconds = 7;
// Asking can itself make a new client once the marked one is destroyed. The answer is still false
// then, as long as the timeout a new client starts with is not 7.
bool httpClientMarked() { return engine::HttpClient::getInstance()->getTimeoutForConnect() == kMarkedConnectSeconds; }
// Static, so the address given to the dictionary helper stays valid after the lambda that asked
// for it has returned. The empty object under "mark" is the sub-dictionary that the lookup fetches
// to fill the cache.
CustomExt::JsonDictionary& markDocument() {
    static CustomExt::JsonDictionary document;
    document.initWithDescription(R"({"mark": {}})");
    return document;
}

// Builds the row for a class that has both accessors. The name is not tied to T by the compiler; a
// wrong pairing shows up in the step loop, where destroying the name leaves T alive.
template <class T> Singleton managed(const char* name) {
    return {name, [] { T::getInstance(); }, [] { return T::getCurInstance() != nullptr; }};
}

// A name in the order that no class registers under would leave that singleton to the end of
// the process.
TEST_F(AppLifecycleTest, EachNameOfTheExitOrderIsWhereItsSingletonRegistersAndTheExitDestroysIt) {
    // The rows stand in exit order: their names are compared with exitOrder() place by place, and
    // the step loop takes a higher index to mean a later end. Rows written out in full are for
    // singletons whose accessors differ or do not tell whether one exists.
    const std::vector<Singleton> singletons = {
        managed<GameDataMgr>("GameDataMgr"),
        managed<MapMgr>("MapMgr"),
        managed<JsonMgr>("JsonMgr"),
        {"HttpClient", [] { engine::HttpClient::getInstance()->setTimeoutForConnect(kMarkedConnectSeconds); },
         httpClientMarked},
        managed<CustomHttpClient>("CustomHttpClient"),
        managed<ScreenUtils>("ScreenUtils"),
        managed<GameConfig>("GameConfig"),
        managed<CityMgr>("CityMgr"),
        managed<ReplayMgr>("ReplayMgr"),
        managed<TutorialMgr>("TutorialMgr"),
        // The factory, destroyed after it, asks for a manager again at its end.
        {"GuiMgr", [] { fr::GuiMgr::shared(); }, [] { return fr::GuiMgr::getCurInstance() != nullptr; }},
        managed<ClanGUI>("ClanGUI"),
        managed<BuyResDialog>("BuyResDialog"),
        managed<TrainDialogGUI>("TrainDialogGUI"),
        managed<TrainTroopGUI>("TrainTroopGUI"),
        managed<CustomDialog>("CustomDialog"),
        managed<RankTab>("RankTab"),
        managed<ClanMemberActionDialog>("ClanMemberActionDialog"),
        managed<StopMultiTouch>("StopMultiTouch"),
        managed<BuildingInfoGUI>("BuildingInfoGUI"),
        managed<ObjectDialog>("ObjectDialog"),
        managed<LoginErrorGui>("LoginErrorGui"),
        managed<LoginGui>("LoginGui"),
        managed<RegisterGui>("RegisterGui"),
        managed<TextNotify>("TextNotify"),
        managed<WaitingGUI>("WaitingGUI"),
        managed<ForceUpdateGui>("ForceUpdateGui"),
        managed<CSound>("CSound"),
        managed<GuiFactory>("GuiFactory"),
        managed<DownloadScreen>("DownloadScreen"),
        {"DictionaryCache",
         [] { CustomExt::DictionaryHelper::shareHelper()->getSubDictionary_json(&markDocument(), "mark"); },
         [] { return CustomExt::DictionaryHelper::shareHelper()->cachedCount() > 0; }},
        managed<ORVOGUIReader>("ORVOGUIReader"),
        managed<TokenMgr>("TokenMgr"),
        managed<ServerCommunication>("ServerCommunication"),
        managed<ServerChatCommunication>("ServerChatCommunication"),
        managed<GALogSender>("GALogSender"),
    };
    // The message box's layout finds its sheets through the game, as in the application.
    installGameProviders();
    std::vector<std::string> names;
    for (const Singleton& s : singletons) {
        names.push_back(s.name);
        // Checked right after the making, because a singleton that never came up would pass the
        // later check that it is gone.
        s.make();
        ASSERT_TRUE(s.alive()) << s.name;
    }
    // Stricter than the search in the test before: the same names, in the same places, with none
    // missing and none extra.
    ASSERT_EQ(AppDelegate::exitOrder(), names);

    // The walk may go on past the listed names, so just its beginning is compared with them.
    const std::vector<std::string> walk = engine::InstanceRegistry::walkOrder(AppDelegate::exitOrder());
    // Has to be an ASSERT: with a shorter walk, the iterator built from names.size() in the next
    // check would point past its end.
    ASSERT_GE(walk.size(), names.size());
    EXPECT_EQ(std::vector<std::string>(walk.begin(), walk.begin() + static_cast<long>(names.size())), names);

    // The exit one step at a time (destroySingletons walks the same names in one call): each
    // step ends the singleton it names and none of those after it.
    for (size_t step = 0; step < singletons.size(); ++step) {
        // A list of one name, so that whatever disappears now can be laid to this step.
        engine::InstanceRegistry::destroyListed({names[step]});
        // A singleton is looked at in its own step and not in later ones, because a later
        // destruction may bring an earlier one back, as the factory does with the GuiMgr.
        EXPECT_FALSE(singletons[step].alive()) << names[step] << " outlives its own step";
        for (size_t later = step + 1; later < singletons.size(); ++later)
            EXPECT_TRUE(singletons[later].alive()) << names[later] << " is gone at the step of " << names[step];
    }
}

} // namespace
