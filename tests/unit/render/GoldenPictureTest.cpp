/*
 * Tests matchesGoldenFile, which compares a frame with a stored PNG or, when
 * BRAKMOOR_UPDATE_GOLDENS is set, writes that PNG. Each test works in its own temporary folder: it
 * stores a golden picture, compares a frame with it and then looks at the result, the message and
 * the picture kept on failure. The environment variable is shared by the whole process, so the
 * fixture clears it before and after each test.
 */
#include "support/GoldenPicture.h"

#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class GoldenPictureTest : public ::testing::Test {
protected:
    // Clearing the variable keeps a value from the developer's shell from turning the comparisons
    // into writes.
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "brakmoor-golden-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer. A failure here is fatal and the test body is not run.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl + "/";
        ::unsetenv("BRAKMOOR_UPDATE_GOLDENS");
    }
    // Clears the variable here as well, because a fatal assertion in the update test leaves before
    // its own unsetenv.
    void TearDown() override {
        ::unsetenv("BRAKMOOR_UPDATE_GOLDENS");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string golden() const { return dir_ + "golden.png"; }
    // No test creates the diff folder, so the comparison has to do so when it keeps a picture.
    std::string diff() const { return dir_ + "diff/golden.png"; }
    // A 4 x 3 picture: a gradient, so that a pixel out of place shows.
    static engine::FrameBuffer picture() {
        engine::FrameBuffer f(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // Four bytes per pixel in the order red, green, blue, alpha. The largest values, 3
                // * 60 = 180 and 2 * 100 = 200, fit in a byte.
                uint8_t* p = f.row(y) + x * 4;
                p[0] = static_cast<uint8_t>(x * 60);
                p[1] = static_cast<uint8_t>(y * 100);
                p[2] = 128;
                p[3] = 255;
            }
        return f;
    }
    std::string dir_;
};

TEST_F(GoldenPictureTest, ComparesEveryChannelWithinTheTolerance) {
    ASSERT_TRUE(picture().writePng(golden()));
    struct Case {
        const char* what;
        // The tolerance is inclusive: red 60 + 8 passes with 8, while blue 128 - 9 fails. No delta
        // makes its byte wrap around.
        int x, y, channel, delta, tolerance;
        bool matches;
    };
    const Case cases[] = {
        {"the same picture", 0, 0, 0, 0, 8, true},
        {"red off by the tolerance", 1, 1, 0, 8, 8, true},
        {"blue off by one more", 2, 1, 2, -9, 8, false},
        {"alpha off, the last pixel", 3, 2, 3, -20, 8, false},
        {"off by one with no tolerance", 0, 2, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A picture left by the previous row would make the existence check below meaningless.
        std::filesystem::remove(diff());
        engine::FrameBuffer actual = picture();
        actual.row(c.y)[c.x * 4 + c.channel] = static_cast<uint8_t>(actual.row(c.y)[c.x * 4 + c.channel] + c.delta);
        const ::testing::AssertionResult r = testing_support::matchesGoldenFile(actual, golden(), diff(), c.tolerance);
        EXPECT_EQ(static_cast<bool>(r), c.matches) << r.message();
        EXPECT_EQ(std::filesystem::exists(diff()), !c.matches);
        if (c.matches) continue;
        const std::string first = "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
        EXPECT_NE(std::string(r.message()).find("1 of 12 pixels"), std::string::npos) << r.message();
        EXPECT_NE(std::string(r.message()).find(first), std::string::npos) << r.message();
        EXPECT_NE(std::string(r.message()).find(diff()), std::string::npos) << r.message();
        engine::FrameBuffer kept;
        ASSERT_TRUE(testing_support::readPng(diff(), kept));
        // The kept file is the actual frame, byte for byte, and not an image of the differences.
        EXPECT_EQ(kept.pixels(), actual.pixels());
    }
}

TEST_F(GoldenPictureTest, CountsEveryDifferingPixelAndNamesTheFirst) {
    ASSERT_TRUE(picture().writePng(golden()));
    engine::FrameBuffer actual = picture();
    // Changed from the bottom up, so the first change made is not the first pixel in row order.
    // Scanning by rows meets (2,1) before (3,1) and (1,2).
    actual.row(2)[1 * 4] = 255;
    actual.row(1)[3 * 4 + 1] = 0;
    actual.row(1)[2 * 4 + 2] = 0;
    const auto r = testing_support::matchesGoldenFile(actual, golden(), diff());
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("3 of 12 pixels"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("(2,1)"), std::string::npos) << r.message();
}

TEST_F(GoldenPictureTest, ASizeMismatchOrAMissingGoldenFailsWithTheHint) {
    ASSERT_TRUE(engine::FrameBuffer(3, 3).writePng(golden()));
    struct Case {
        const char* what;
        std::string goldenFile;
        const char* says;
    };
    const Case cases[] = {
        {"other size", golden(), "the frame is 4x3"},
        {"missing", dir_ + "absent.png", "no golden picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(diff());
        const auto r = testing_support::matchesGoldenFile(picture(), c.goldenFile, diff());
        ASSERT_FALSE(r);
        EXPECT_NE(std::string(r.message()).find(c.says), std::string::npos) << r.message();
        EXPECT_NE(std::string(r.message()).find("BRAKMOOR_UPDATE_GOLDENS=1"), std::string::npos) << r.message();
        // The actual frame is kept even when there was nothing of the same size to compare it
        // with.
        EXPECT_TRUE(std::filesystem::exists(diff()));
    }
    // A frame without pixels must fail too.
    EXPECT_FALSE(testing_support::matchesGoldenFile(engine::FrameBuffer(), golden(), diff()));
}

TEST_F(GoldenPictureTest, UpdatingWritesTheGoldenAndSucceeds) {
    // Starts from a golden of the wrong size, so success proves that the file was overwritten and
    // not compared.
    ASSERT_TRUE(engine::FrameBuffer(3, 3).writePng(golden()));
    ::setenv("BRAKMOOR_UPDATE_GOLDENS", "1", 1);
    // Neither folder exists yet; updating has to create both.
    const std::string fresh = dir_ + "new/folder/fresh.png";
    for (const std::string& file : {golden(), fresh}) {
        SCOPED_TRACE(file);
        const auto r = testing_support::matchesGoldenFile(picture(), file, diff());
        EXPECT_TRUE(r);
        EXPECT_NE(std::string(r.message()).find("written"), std::string::npos) << r.message();
        engine::FrameBuffer written;
        ASSERT_TRUE(testing_support::readPng(file, written));
        EXPECT_EQ(written.pixels(), picture().pixels());
    }
    ::unsetenv("BRAKMOOR_UPDATE_GOLDENS");
    // With the variable cleared this is a real comparison again, against the file just written.
    EXPECT_TRUE(testing_support::matchesGoldenFile(picture(), golden(), diff()));
}

} // namespace
