#pragma once
// Compares a painted frame with its golden picture, tests/fixtures/render/<name>.png. With
// BRAKMOOR_UPDATE_GOLDENS=1 in the environment the golden is (re)written instead: look at it
// before committing it.
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Reads a PNG file into `out` as 8-bit RGBA, its colour as stored (no premultiplying); false
// when it cannot be read.
bool readPng(const std::string& path, engine::FrameBuffer& out);

// Success when the sizes match and every channel of every pixel is within `tolerance` of the
// golden's. On a mismatch the frame is written to <build dir>/golden-diff/<name>.png and the
// failure says where, how many pixels differ and the first one.
::testing::AssertionResult matchesGolden(const engine::FrameBuffer& actual, const std::string& name, int tolerance = 8);
// The same against any golden file, a mismatching frame written to `diffFile`.
::testing::AssertionResult matchesGoldenFile(const engine::FrameBuffer& actual, const std::string& goldenFile,
                                             const std::string& diffFile, int tolerance = 8);

} // namespace testing_support
