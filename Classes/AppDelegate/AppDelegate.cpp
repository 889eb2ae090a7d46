#include "AppDelegate/AppDelegate.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/GameClient.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/GameHooks.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Loading/ForceUpdateGui.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/GuiFactory.h"
#include "Game/Screens/DownloadScreen.h"
#include "Game/Json/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Login/RegisterGui.h"
#include "Game/Network/CustomHttpClient.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "widgets/DictionaryHelper.h"

#include <cmath>

GameClient* AppDelegate::game = nullptr;

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    destroySingletons();
    delete game;
    game = nullptr;
}

bool AppDelegate::applicationDidFinishLaunching() {
    installGameHooks();
    if (!game) game = new GameClient();
    game->start();

    auto* director = engine::Director::getInstance();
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
long long nowWholeSeconds() { return static_cast<long long>(std::floor(engine::SystemClock::wallSeconds())); }
} // namespace

void AppDelegate::applicationDidEnterBackground() {
    CityMgr* city = CityMgr::getCurInstance();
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
    if (data->lastBackgroundTime != -1 && now - data->lastBackgroundTime > 60) PlatformUtil::resetApp();
    data->lastBackgroundTime = now;
}

const std::vector<AppDelegate::ExitStep>& AppDelegate::exitOrder() {
    // Each subsystem adds its singletons here, at their place in this order.
    static const std::vector<ExitStep> steps = {
        {"GameDataMgr", [] { GameDataMgr::destroyInstance(); }},
        {"MapMgr", [] { MapMgr::destroyInstance(); }},
        {"JsonMgr", [] { JsonMgr::destroyInstance(); }},
        {"HttpClient", [] { engine::HttpClient::destroyInstance(); }},
        {"CustomHttpClient", [] { CustomHttpClient::destroyInstance(); }},
        {"ScreenUtils", [] { ScreenUtils::destroyShare(); }},
        {"GameConfig", [] { GameConfig::destroyShare(); }},
        {"CityMgr", [] { CityMgr::destroyInstance(); }},
        {"ReplayMgr", [] { ReplayMgr::destroyInstance(); }},
        {"TutorialMgr", [] { TutorialMgr::destroyInstance(); }},
        {"GuiMgr", [] { fr::GuiMgr::purge(); }},
        {"ClanGUI", [] { ClanGUI::destroyInstance(); }},
        {"BuyResDialog", [] { BuyResDialog::destroyInstance(); }},
        {"TrainDialogGUI", [] { TrainDialogGUI::destroyInstance(); }},
        {"TrainTroopGUI", [] { TrainTroopGUI::destroyInstance(); }},
        {"CustomDialog", [] { CustomDialog::destroyInstance(); }},
        {"RankTab", [] { RankTab::destroyInstance(); }},
        {"ClanMemberActionDialog", [] { ClanMemberActionDialog::destroyInstance(); }},
        {"StopMultiTouch", [] { StopMultiTouch::destroyInstance(); }},
        {"BuildingInfoGUI", [] { BuildingInfoGUI::destroyInstance(); }},
        {"ObjectDialog", [] { ObjectDialog::destroyInstance(); }},
        {"LoginErrorGui", [] { LoginErrorGui::destroyInstance(); }},
        {"LoginGui", [] { LoginGui::destroyInstance(); }},
        {"RegisterGui", [] { RegisterGui::destroyInstance(); }},
        {"TextNotify", [] { TextNotify::destroyInstance(); }},
        {"WaitingGUI", [] { WaitingGUI::destroyInstance(); }},
        {"ForceUpdateGui", [] { ForceUpdateGui::destroyInstance(); }},
        {"CSound", [] { CSound::purge(); }},
        {"GuiFactory", [] { GuiFactory::purge(); }},
        {"DownloadScreen", [] { DownloadScreen::destroyInstance(); }},
        {"DictionaryCache", [] { CustomExt::DictionaryHelper::purgeDictionaryHelper(); }},
        {"ORVOGUIReader", [] { ORVOGUIReader::destroyInstance(); }},
        {"TokenMgr", [] { TokenMgr::destroyInstance(); }},
        {"ServerCommunication", [] { ServerCommunication::destroyInstance(); }},
        {"ServerChatCommunication", [] { ServerChatCommunication::destroyInstance(); }},
    };
    return steps;
}

void AppDelegate::destroySingletons() {
    for (const auto& step : exitOrder()) step.destroy();
}
