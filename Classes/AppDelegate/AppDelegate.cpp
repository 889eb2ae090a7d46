/*
 * Starts the game when the engine has launched, carries it through background and foreground, and
 * takes it down again. Launch installs the hooks and views before the GameClient is made and
 * started, then sets up the view, the screen scale and the first screens. The two background
 * handlers share lastBackgroundTime: one stamps it, the other reads it to decide on a reset.
 * Teardown works from one ordered list of names, which the destructor uses for the listed
 * singletons and tearDownProcess for the whole process.
 */
#include "AppDelegate/AppDelegate.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/GameClient.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameHooks.h"
#include "Game/GUIs/GameViews.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GuiFactory.h"
#include "Game/Views/ClanWarView.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SystemClock.h"

#include <chrono>
#include <cmath>
#include <thread>

GameClient* AppDelegate::game = nullptr;

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    // The war's screens keep the war map and its panels: they go while the scene and the
    // textures they hold still stand, not with the process's statics.
    ClanWarView::get().hideClanWarMap();
    // The singletons go while the GameClient still exists. The pointer is nulled after the delete,
    // since launch and both background handlers test it.
    destroySingletons();
    delete game;
    game = nullptr;
}

bool AppDelegate::applicationDidFinishLaunching() {
    installGameHooks();
    installGameViews();
    if (!game) game = new GameClient();
    game->start();

    auto* director = engine::Director::getInstance();
    // A view set beforehand is kept, as when the desktop host has made one with its own frame
    // size.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create());
    director->setAnimationInterval(1.0 / 60);

    ScreenUtils::share()->setupScreenScale();
    GuiFactory::createSplashScreen();
    GuiFactory::createPreloadScreen();
    fr::GuiMgr::shared()->viewScreenById(0, -1, true);

    director->setDepthTest(true);
    director->setProjection(engine::Director::Projection::_2D);
    return true;
}

namespace {
// Whole seconds by rounding down, so a difference can be off by almost one: 100.9 to 161.1 gives
// 61, though 60.2 passed.
long long nowWholeSeconds() { return static_cast<long long>(std::floor(engine::SystemClock::wallSeconds())); }
} // namespace

void AppDelegate::applicationDidEnterBackground() {
    CityScreens* city = CityScreens::getCurInstance();
    // Saving and notifications need the city state with its cloud curtain open; the steps after
    // this block run in any state.
    if (GameDataMgr::gameState == 0 && city && city->getLoadingGui() && !city->getLoadingGui()->isClosed()) {
        if (game) game->saveData();
        CNotification::shared()->cancelAll();
        CNotification::shared()->startNotification();
    }
    GameDataMgr::getInstance()->lastBackgroundTime = nowWholeSeconds();
    engine::Director::getInstance()->stopAnimation();
    engine::log("PAUSE GAME............");
    if (game) game->onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::log("RESUME GAME............");
    engine::Director::getInstance()->startAnimation();
    if (game) game->onEnterForeground();
    GameDataMgr* data = GameDataMgr::getInstance();
    if (data->reLogin) CityMgr::getInstance()->reLoginGame();
    long long now = nowWholeSeconds();
    // -1 means no time was recorded. A gap of 60 does not reset, 61 does.
    if (data->lastBackgroundTime != -1 && now - data->lastBackgroundTime > 60) PlatformUtil::resetApp();
    data->lastBackgroundTime = now;
}

const std::vector<std::string>& AppDelegate::exitOrder() {
    // The one place that orders the singletons: each registers itself under its class's name
    // when it is made, and is destroyed here in its place.
    static const std::vector<std::string> names = {
        "GameDataMgr",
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
        "GALogSender",
    };
    return names;
}

// The host's exit gets here twice, through the destructor and then tearDownProcess, so names
// without an instance must be harmless.
void AppDelegate::destroySingletons() { engine::InstanceRegistry::destroyListed(exitOrder()); }

namespace {
// A closed session's socket client ends once its reader thread has handed it back on the main
// thread, which takes the director's scheduler.
constexpr auto kSocketClientsGrace = std::chrono::seconds(3);

// Runs the scheduler's queued functions by hand, because the hand-back needs the main thread,
// which is busy here. The deadline keeps a stuck reader thread from blocking the exit: after it,
// the count is logged and teardown goes on.
void waitForSocketClients() {
    if (OrvoClient::liveCount() == 0) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto deadline = std::chrono::steady_clock::now() + kSocketClientsGrace;
    while (OrvoClient::liveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        scheduler->runFunctionsFromOtherThreads();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (OrvoClient::liveCount() > 0) engine::log("%d socket clients did not end", OrvoClient::liveCount());
}
} // namespace

// The wait must stand between the two destroy steps: it needs the director's scheduler, which
// destroyAll takes away.
void AppDelegate::tearDownProcess() {
    destroySingletons();
    waitForSocketClients();
    engine::InstanceRegistry::destroyAll(exitOrder());
    engine::InstanceRegistry::resetStatics();
}
