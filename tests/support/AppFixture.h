#pragma once
// A clean process for each test: its own writable folder, the sample resource pack, a fixed
// clock, a captured log, exact frame stepping, and afterwards every registered instance destroyed
// (the application's exit order first) and every registered static put back.
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of `dt` seconds each.
    void step(float dt, int frames = 1);
    // Runs frames of `dt` until `seconds` of frame time have passed.
    void runFor(double seconds, float dt = 1.f / 60);

    std::string resourceRoot() const;
    const std::string& writablePath() const { return writable_; }

    // Switches the resource root to an empty folder of this test's own and returns its path
    // (ending in '/'); the file search paths are cleared.
    std::string useOwnResources();
    // Writes a file below the own resource folder, making its folders.
    void writeResource(const std::string& relative, const std::string& bytes);
    // Copies a file or a folder of the sample resource pack into the own resource folder.
    void copySampleResource(const std::string& relative);
    // Back to the sample resource pack, with no search paths.
    void useSampleResources();

    std::unique_ptr<LogCapture> log;

private:
    std::string writable_;
};

// Resets what the process keeps between tests (singletons, engine, clock, statics).
void resetProcessState();

} // namespace testing_support
