/*
 * Checks a painted frame against a stored PNG pixel by pixel, or stores the frame as the new PNG
 * when the environment asks for it. matchesGolden only turns a name into two paths;
 * matchesGoldenFile does the work, from the empty check through the update, the reading and the
 * size check to the pixel count. Each failure to read or match the golden also keeps the frame in
 * the diff file, so that the message can point to it.
 */
#include "support/GoldenPicture.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace testing_support {

// Uses libpng's simplified reading: the first call fills in the size from the header, the buffer
// is sized from it, and the second call decodes into the buffer. After a failed decode `out`
// already has the new size, so its pixels mean nothing when this returns false.
bool readPng(const std::string& path, engine::FrameBuffer& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set between the two calls: it makes libpng convert whatever the file holds, grey or palette
    // for instance, to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    if (!out.resize(static_cast<int>(image.width), static_cast<int>(image.height))) {
        png_image_free(&image);
        return false;
    }
    // A stride of 0 tells libpng that the rows are packed, so the frame buffer has to keep them
    // one after another from row 0 with no padding.
    const bool ok = png_image_finish_read(&image, nullptr, out.row(0), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

namespace {

// Exactly "1" counts; "0", "true" or an empty value leave the comparison on.
bool updating() {
    const char* v = std::getenv("BRAKMOOR_UPDATE_GOLDENS");
    return v && std::string(v) == "1";
}

bool writeWithFolder(const engine::FrameBuffer& frame, const std::string& path) {
    std::error_code ec;
    // The error code keeps this from throwing, and it goes unread because the result of the write
    // decides.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return frame.writePng(path);
}

// Writes the frame where a person can look at it, and says where (or that it could not).
std::string keepActual(const engine::FrameBuffer& actual, const std::string& diffFile) {
    if (!writeWithFolder(actual, diffFile)) return "the frame could not be written to " + diffFile;
    return "the frame is in " + diffFile;
}

std::string hint(const std::string& goldenFile) {
    return "; run with BRAKMOOR_UPDATE_GOLDENS=1 to (re)write " + goldenFile + " and look at it";
}

std::string rgba(const engine::Color4B& c) {
    std::ostringstream out;
    out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
    return out.str();
}

// Each channel is judged alone, alpha included, and the limit itself passes: with a tolerance of
// 8, 100 against 108 is within and 100 against 109 is not. Four channels each off by 8 still pass.
bool within(const uint8_t* a, const uint8_t* g, int tolerance) {
    for (int c = 0; c < 4; ++c) {
        const int d = int(a[c]) - int(g[c]);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// Where the golden of `name` lives, and where a mismatching frame is written.
std::string goldenPath(const std::string& name) {
    return std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fixtures/render/" + name + ".png";
}

std::string goldenDiffPath(const std::string& name) {
    return std::string(BRAKMOOR_BINARY_DIR) + "/golden-diff/" + name + ".png";
}

} // namespace

::testing::AssertionResult matchesGolden(const engine::FrameBuffer& actual, const std::string& name, int tolerance) {
    return matchesGoldenFile(actual, goldenPath(name), goldenDiffPath(name), tolerance);
}

::testing::AssertionResult matchesGoldenFile(const engine::FrameBuffer& actual, const std::string& goldenFile,
                                             const std::string& diffFile, int tolerance) {
    // Comes before the update, so that an empty frame can't replace a golden.
    if (actual.empty()) return ::testing::AssertionFailure() << "the frame for " << goldenFile << " is empty";
    // Comes before the reading, so that a golden that does not exist yet can be made.
    if (updating()) {
        if (!writeWithFolder(actual, goldenFile))
            return ::testing::AssertionFailure() << "cannot write the golden " << goldenFile;
        return ::testing::AssertionSuccess() << "golden " << goldenFile << " written: look at it";
    }
    engine::FrameBuffer golden;
    if (!readPng(goldenFile, golden))
        return ::testing::AssertionFailure()
               << "no golden picture at " << goldenFile << "; " << keepActual(actual, diffFile) << hint(goldenFile);
    // The loop below uses one x and y for both pictures, which needs equal sizes.
    if (golden.width() != actual.width() || golden.height() != actual.height())
        return ::testing::AssertionFailure()
               << "the frame is " << actual.width() << "x" << actual.height() << ", the golden " << goldenFile << " "
               << golden.width() << "x" << golden.height() << "; " << keepActual(actual, diffFile) << hint(goldenFile);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height(); ++y) {
        const uint8_t* a = actual.row(y);
        const uint8_t* g = golden.row(y);
        for (int x = 0; x < actual.width(); ++x) {
            if (within(a + x * 4, g + x * 4, tolerance)) continue;
            // The old count is tested, so only the first mismatch sets the position: the topmost
            // row, and its leftmost differing pixel.
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " of " << long(actual.width()) * actual.height()
                                         << " pixels differ from " << goldenFile << " by more than " << tolerance
                                         << "; the first at (" << firstX << "," << firstY << ") from the top left is "
                                         << rgba(actual.pixel(firstX, firstY)) << ", the golden's "
                                         << rgba(golden.pixel(firstX, firstY)) << "; " << keepActual(actual, diffFile)
                                         << hint(goldenFile);
}

} // namespace testing_support
