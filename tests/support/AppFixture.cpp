#include "AppFixture.h"

#include "AppDelegate/AppDelegate.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/CDialog.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/GUI/SpriteSheetSource.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/PlatformReceiver.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/AnalyticsHooks.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Screens/DownloadScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/ResMgr/ImageAsyncLoader.h"
#include "engine/BMFontConfiguration.h"
#include "engine/GL.h"
#include "engine/MessageBox.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "Game/Map/MapMgr.h"
#include "Game/Screens/GameScreen.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/SystemClock.h"
#include "engine/UserDefault.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace testing_support {

namespace {
void waitForSocketClients() {
    if (OrvoClient::liveCount() == 0) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (OrvoClient::liveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        scheduler->runFunctionsFromOtherThreads();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace

void resetProcessState() {
    AppDelegate::destroySingletons();
    // The sessions closed their socket clients; each client ends once its reader thread has
    // handed it back on the main thread, which needs the director's scheduler.
    waitForSocketClients();
    // Picture loaders and caches, before the director they schedule on.
    ImageAsyncLoader::purgeSharedTextureCache();
    CustomSpriteFrameCache::reset();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::ShaderCache::destroyInstance();
    engine::BMFontConfiguration::purgeCachedData();
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::MessageBox::reset();
    engine::GLCallLog::getInstance().clear();
    // Singletons the application leaves to the process end.
    CNotification::purge();
    CDialog::purge();
    LanguageManager::destroyInstance();
    AppSettings::destroyInstance();
    Utility::resetFeatureSwitches();
    Utility::curTime = 0;
    Utility::curClientTime = 0;
    BORDER_SIZE = 5;
    ScreenUtils::screenRatio = 1;
    defauleSpriteSize = engine::Size();
    globalLabelBMID = 0;
    engine::Director::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::AutoreleasePool::getInstance().clear();
    engine::SystemClock::reset();
    PlatformUtil::resetProcessState();
    GameFacts::install(nullptr);
    PlatformReceiver::install(nullptr);
    SpriteSheetSource::install(nullptr);
    AnalyticsHooks::clear();
    ServerErrorMessages::resetPresenter();
    resetLaunchConfig();
    PreloadScreen::resetStatics();
    DownloadScreen::resetStatics();
    PaymentSeaGUI::resetStatics();
    TokenMgr::buildLocalize = 0;
    GameDataMgr::firstLaunchGame = true;
    GameDataMgr::uId = 0;
    GameDataMgr::versionServer.clear();
    GameDataMgr::updateUrl.clear();
    GameDataMgr::writeReplayUrl.clear();
    GameDataMgr::newUpdate = false;
    GameDataMgr::isOver = false;
    GameDataMgr::paymentOn = true;
    GameDataMgr::gameState = -2;
    BasePopupDialog::clearCache = false;
    MapMgr::speed = 1;
    MapMgr::scale = 1.0;
    m_uFrames = 0;
    m_fAccumDt = 0.f;
    loopCount = 0;
}

void AppFixture::SetUp() {
    resetProcessState();
    log = std::make_unique<LogCapture>();
    std::string tmpl = (std::filesystem::temp_directory_path() / "brakmoor-test-XXXXXX").string();
    if (char* dir = ::mkdtemp(tmpl.data())) writable_ = std::string(dir) + "/";
    engine::FileUtils::getInstance()->setResourceRoot(resourceRoot());
    engine::FileUtils::getInstance()->setWritablePath(writable_);
    engine::SystemClock::setWallSeconds(1767225600.0); // 2026-01-01 00:00:00 UTC
    engine::SystemClock::setUtcOffsetSeconds(7 * 3600);
    auto* view = engine::GLView::create();
    view->setFrameSize(800, 480);
    engine::Director::getInstance()->setOpenGLView(view);
}

void AppFixture::TearDown() {
    resetProcessState();
    log.reset();
    if (!writable_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(writable_, ec);
    }
}

void AppFixture::step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::SystemClock::advance(dt);
        engine::Director::getInstance()->mainLoop(dt);
    }
}

void AppFixture::runFor(double seconds, float dt) {
    double t = 0;
    while (t + 1e-9 < seconds) {
        step(dt);
        t += dt;
    }
}

std::string AppFixture::resourceRoot() const { return std::string(BRAKMOOR_SOURCE_DIR) + "/resources/"; }

std::string AppFixture::useOwnResources() {
    const std::string root = writable_ + "res/";
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    engine::FileUtils::getInstance()->setResourceRoot(root);
    engine::FileUtils::getInstance()->setSearchPaths({});
    return root;
}

void AppFixture::writeResource(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(writable_ + "res/") / relative;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void AppFixture::copySampleResource(const std::string& relative) {
    const std::filesystem::path to = std::filesystem::path(writable_ + "res/") / relative;
    std::error_code ec;
    std::filesystem::create_directories(to.parent_path(), ec);
    const auto options =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(resourceRoot() + relative, to, options, ec);
}

void AppFixture::useSampleResources() {
    engine::FileUtils::getInstance()->setResourceRoot(resourceRoot());
    engine::FileUtils::getInstance()->setSearchPaths({});
}

} // namespace testing_support
