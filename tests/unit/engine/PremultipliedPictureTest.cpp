/*
 * Builds one-row PNGs in memory with libpng and checks that decoding multiplies colour by opacity
 * in each layout tried. Stored pixels pass through pngOf, the engine's Image and decoded, which
 * regroups the bytes for comparison. Raw pixels take another path and must arrive unchanged.
 */
#include "support/AppFixture.h"

#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

#include <png.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Pixel = std::array<unsigned char, 4>;

// One row of pixels as a PNG of the given layout: RGBA, grey with alpha, opaque RGB, or a
// palette whose alpha travels in a tRNS chunk.
std::string pngOf(const std::vector<Pixel>& row, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(row.size());
    image.height = 1;
    image.format = format;
    std::vector<unsigned char> bytes;
    std::vector<unsigned char> colormap;
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        image.colormap_entries = static_cast<png_uint_32>(row.size());
        for (size_t i = 0; i < row.size(); ++i) {
            // Each pixel gets its own palette entry, so its index is its position; a byte index
            // limits the row to 256 pixels.
            bytes.push_back(static_cast<unsigned char>(i));
            colormap.insert(colormap.end(), row[i].begin(), row[i].end());
        }
    } else {
        const int channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
        for (const Pixel& p : row) {
            if (channels == 2) {
                bytes.push_back(p[0]);
                // Grey is taken from the first value and opacity from the fourth; the middle two
                // are ignored.
                bytes.push_back(p[3]);
            } else {
                bytes.insert(bytes.end(), p.begin(), p.begin() + channels);
            }
        }
    }
    const void* map = colormap.empty() ? nullptr : colormap.data();
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size; the second call writes, and size then
    // holds the bytes really used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, bytes.data(), 0, map)) return "";
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bytes.data(), 0, map)) return "";
    out.resize(size);
    return out;
}

// Reads one row at four bytes a pixel, which the decoder must deliver even for opaque RGB.
std::vector<Pixel> decoded(const engine::Image& image) {
    std::vector<Pixel> out(static_cast<size_t>(image.getWidth()));
    for (size_t i = 0; i < out.size(); ++i)
        for (int c = 0; c < 4; ++c) out[i][c] = image.getData()[i * 4 + c];
    return out;
}

class PremultipliedPictureTest : public testing_support::AppFixture {};

// Colour times alpha, rounded to nearest: (c * a + 127) / 255.
TEST_F(PremultipliedPictureTest, PicturesWithAlphaArePremultipliedAtDecode) {
    struct Case {
        const char* layout;
        png_uint_32 format;
        std::vector<Pixel> stored;
        std::vector<Pixel> expected;
        bool alpha;
    };
    // For 200 at opacity 128, (25600 + 127) / 255 gives 100. For 128 at 254, (32512 + 127) / 255
    // gives 127. Opacity 0 turns any colour black, and opacity 255 leaves it as it was.
    const std::vector<Case> cases = {
        {"rgba",
         PNG_FORMAT_RGBA,
         {{200, 100, 50, 128}, {255, 255, 255, 0}, {255, 0, 0, 255}, {10, 20, 30, 1}, {255, 128, 1, 254}},
         {{100, 50, 25, 128}, {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 0, 1}, {254, 127, 1, 254}},
         true},
        {"grey with alpha",
         PNG_FORMAT_GA,
         {{200, 0, 0, 128}, {90, 0, 0, 255}},
         {{100, 100, 100, 128}, {90, 90, 90, 255}},
         true},
        {"palette with tRNS",
         PNG_FORMAT_RGBA_COLORMAP,
         {{200, 100, 50, 128}, {40, 80, 120, 255}, {255, 255, 255, 0}},
         {{100, 50, 25, 128}, {40, 80, 120, 255}, {0, 0, 0, 0}},
         true},
        {"opaque rgb", PNG_FORMAT_RGB, {{200, 100, 50, 255}}, {{200, 100, 50, 255}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::string file = pngOf(c.stored, c.format);
        // An empty string means libpng could not encode the row, so there is nothing to decode.
        ASSERT_FALSE(file.empty());
        auto* image = engine::Image::create();
        ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
        EXPECT_EQ(image->hasAlpha(), c.alpha);
        EXPECT_EQ(decoded(*image), c.expected);
    }
}

// Raw pixels are the caller's: already premultiplied, kept byte for byte, and the texture made
// from them says its colour is premultiplied.
TEST_F(PremultipliedPictureTest, RawPixelsAreTakenAsTheyAre) {
    // Multiplying again would show: 200 at opacity 128 would become 100, and the white at opacity
    // 0 would become black.
    const std::vector<unsigned char> rgba = {200, 100, 50, 128, 255, 255, 255, 0};
    auto* image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 2, 1));
    EXPECT_EQ(std::vector<unsigned char>(image->getData(), image->getData() + image->getDataLen()), rgba);
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithImage(image));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    texture->release();
}

} // namespace
