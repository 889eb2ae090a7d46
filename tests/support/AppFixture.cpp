/*
 * Gives each test a process reset to its start state and its own temporary folder, then drives the
 * engine frame by frame. Set-up resets first, so leftovers of earlier code cannot leak in, and
 * only then configures paths, clock and view. The resource helpers share the res/ folder below the
 * writable path; writing or copying there does not switch the resource root, which useOwnResources
 * does.
 */
#include "AppFixture.h"

#include "AppDelegate/AppDelegate.h"
#include "Game/GUIs/GameViews.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/SystemClock.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

void resetProcessState() { AppDelegate::tearDownProcess(); }

void AppFixture::SetUp() {
    resetProcessState();
    log = std::make_unique<LogCapture>();
    std::string tmpl = (std::filesystem::temp_directory_path() / "brakmoor-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the mutable buffer. If it fails, writable_
    // stays empty and TearDown deletes nothing.
    if (char* dir = ::mkdtemp(tmpl.data())) writable_ = std::string(dir) + "/";
    engine::FileUtils::getInstance()->setResourceRoot(resourceRoot());
    engine::FileUtils::getInstance()->setWritablePath(writable_);
    engine::SystemClock::setWallSeconds(1767225600.0); // 2026-01-01 00:00:00 UTC
    engine::SystemClock::setUtcOffsetSeconds(7 * 3600);
    auto* view = engine::GLView::create();
    view->setFrameSize(800, 480);
    engine::Director::getInstance()->setOpenGLView(view);
    // The screens answer as they do in the application; a test of the code below them without
    // screens resets the views to their neutral answers.
    installGameViews();
}

void AppFixture::TearDown() {
    // The log outlives the reset, so it is still there while instances are destroyed; the folder
    // goes last.
    resetProcessState();
    log.reset();
    if (!writable_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(writable_, ec);
    }
}

void AppFixture::step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run by the frame already sees the time that includes dt.
        engine::SystemClock::advance(dt);
        engine::Director::getInstance()->mainLoop(dt);
    }
}

void AppFixture::runFor(double seconds, float dt) {
    double t = 0;
    // The tolerance avoids an extra frame when rounding leaves the sum just short. A span that is
    // no multiple of dt is overrun: 0.1 s at 0.04 runs three frames. dt must be positive or the
    // loop never ends.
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
    // The relative path is kept: "json/Trap.json" lands in res/json/Trap.json.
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
