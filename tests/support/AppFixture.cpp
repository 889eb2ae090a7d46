#include "AppFixture.h"

#include "AppDelegate/AppDelegate.h"
#include "Engine/Network/OrvoClient.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SystemClock.h"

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
    // Every other instance (the engine's last, the director among them), then every static.
    engine::InstanceRegistry::destroyAll(AppDelegate::exitOrder());
    engine::InstanceRegistry::resetStatics();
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
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(resourceRoot() + relative, to, options, ec);
}

void AppFixture::useSampleResources() {
    engine::FileUtils::getInstance()->setResourceRoot(resourceRoot());
    engine::FileUtils::getInstance()->setSearchPaths({});
}

} // namespace testing_support
