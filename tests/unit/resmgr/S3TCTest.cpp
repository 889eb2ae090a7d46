/*
 * Builds S3TC blocks and whole DDS files in memory, so the size and contents of each input are
 * known to the byte. The S3TCDecode tests hand single blocks straight to s3tc_decode and compare
 * the RGBA bytes that come out. The CustomImageTest cases go one layer up: a file goes through
 * initWithImageData, which either yields decoded mipmaps or refuses it with a log message. The
 * last test follows a decoded image into S3TCTexture and reads the recorded GL calls to see what
 * was uploaded.
 */
#include "support/AppFixture.h"

#include "Game/ResMgr/CustomImage.h"
#include "Game/ResMgr/S3TCSupport/S3TCTexture.h"
#include "Game/ResMgr/S3TCSupport/s3tc_decode.h"
#include "engine/textures/GL.h"

#include <cstring>
#include <vector>

namespace {

// Only the magic, height, width, mip count and four-character code are filled in; the rest of the
// 128-byte header and the body stay zero. bodyBytes is not checked against the dimensions, which
// lets a caller build a file whose header promises more than it holds. code must have at least
// four characters, since four bytes are copied from it.
std::vector<uint8_t> ddsFile(uint32_t w, uint32_t h, uint32_t mips, const char* code, size_t bodyBytes) {
    std::vector<uint8_t> f(128 + bodyBytes, 0);
    std::memcpy(f.data(), "DDS ", 4);
    // Writes the value lowest byte first whatever the host's byte order: 256 becomes 00 01 00 00.
    auto put = [&f](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // Height comes before width in a DDS header, so swapping these two offsets would transpose
    // every image that isn't square.
    put(12, h);
    put(16, w);
    put(28, mips);
    std::memcpy(f.data() + 84, code, 4);
    return f;
}

TEST(S3TCDecode, Dxt1FourColourBlock) {
    // colour0 pure red, colour1 pure blue; indices 0,1,2,3 along the first row, 0 elsewhere.
    const uint8_t block[8] = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x00, 0x00, 0x00};
    uint8_t out[4 * 4 * 4];
    // The colours are little-endian 5:6:5 words, so bytes 00 F8 are 0xF800, full red. Indices take
    // two bits each from the low end: 0xE4 is 11 10 01 00 in binary, which reads as 0, 1, 2, 3
    // from left to right.
    s3tc_decode(block, out, 4, 4, DXT1);
    // colour0 is the larger word, which selects four colours. Index 2 is two thirds red, 2 * 255 /
    // 3 = 170 with 85 of blue, and index 3 is the reverse.
    const uint8_t row[4][4] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}};
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(0, std::memcmp(out + x * 4, row[x], 4));
    }
    EXPECT_EQ(0, std::memcmp(out + 16, row[0], 4)); // second row, index 0
}

TEST(S3TCDecode, Dxt1ThreeColourBlockHasTransparentBlack) {
    // colour0 <= colour1: index 3 is transparent black, index 2 the average.
    const uint8_t block[8] = {0x1F, 0x00, 0x00, 0xF8, 0xE0, 0x00, 0x00, 0x00};
    uint8_t out[64];
    // 0xE0 is 11 10 00 00 in binary, so the third pixel gets index 2 and the fourth index 3.
    s3tc_decode(block, out, 4, 4, DXT1);
    // (255 + 0) / 2 is cut down to 127, not rounded up to 128.
    const uint8_t avg[4] = {127, 0, 127, 255}, clear[4] = {0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(out + 2 * 4, avg, 4));
    EXPECT_EQ(0, std::memcmp(out + 3 * 4, clear, 4));
}

TEST(S3TCDecode, Dxt3AndDxt5Alpha) {
    // DXT3 stores four bits of alpha per pixel, low half of the byte first. 0x0F therefore gives
    // 15 and then 0, and 15 widens to 15 * 17 = 255.
    uint8_t dxt3[16] = {0x0F, 0xF0};                                // alphas 255, 0, 0, 255 for the first four pixels
    const uint8_t colour[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}; // white
    // In DXT3 and DXT5 the alpha takes the first 8 bytes of the 16-byte block and the colours the
    // last 8.
    std::memcpy(dxt3 + 8, colour, 8);
    uint8_t out[64];
    s3tc_decode(dxt3, out, 4, 4, DXT3);
    EXPECT_EQ(out[3], 255);
    EXPECT_EQ(out[7], 0);
    EXPECT_EQ(out[11], 0);
    EXPECT_EQ(out[15], 255);
    EXPECT_EQ(out[0], 255);

    // alpha0 200, alpha1 100, pixel 0 index 0, pixel 1 index 1, pixel 2 index 2 (6-step: (6*200+1*100)/7).
    uint8_t dxt5[16] = {200, 100, 0x88, 0x00, 0, 0, 0, 0};
    std::memcpy(dxt5 + 8, colour, 8);
    // Alpha indices are three bits wide and run across byte borders. 0x88 holds 000, then 001, and
    // its top two bits with the lowest bit of the next byte make 010, giving indices 0, 1 and 2.
    s3tc_decode(dxt5, out, 4, 4, DXT5);
    EXPECT_EQ(out[3], 200);
    EXPECT_EQ(out[7], 100);
    EXPECT_EQ(out[11], (6 * 200 + 100) / 7);
}

TEST(S3TCDecode, PartialBlocksAndUnknownFlag) {
    const uint8_t block[8] = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    // Eight bytes for the two pixels and four more as a guard, which must still hold the fill
    // value 7 afterwards.
    uint8_t out[2 * 1 * 4 + 4];
    std::memset(out, 7, sizeof out);
    s3tc_decode(block, out, 2, 1, DXT1);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[8], 7); // nothing written past 2 x 1
    uint8_t untouched[64];
    std::memset(untouched, 9, sizeof untouched);
    s3tc_decode(block, untouched, 4, 4, 2);
    EXPECT_EQ(untouched[0], 9);
}

class CustomImageTest : public testing_support::AppFixture {};

TEST_F(CustomImageTest, LevelSizes) {
    struct Case {
        uint32_t w, h, mips;
        const char* code;
        std::vector<int> decoded;
        size_t compressed;
    };
    // Each level halves both sides, never below 1, and is stored in whole 4 x 4 blocks of 8 bytes
    // for DXT1 or 16 for DXT3 and DXT5. 256 x 128 is 64 * 32 * 8 = 16384 bytes packed and 256 *
    // 128 * 4 = 131072 decoded. 4 x 1 shrinks to 2 x 1 and 1 x 1, yet each level still fills one
    // block, so 3 * 16 = 48. A mip count of 0 is read as one level.
    const Case cases[] = {
        {256, 128, 3, "DXT1", {131072, 32768, 8192}, 16384 + 4096 + 1024},
        {4, 1, 3, "DXT5", {16, 8, 4}, 48},
        {8, 8, 0, "DXT3", {256}, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        auto file = ddsFile(c.w, c.h, c.mips, c.code, c.compressed);
        CustomImage img;
        ASSERT_TRUE(img.initWithImageData(file.data(), static_cast<int>(file.size())));
        EXPECT_EQ(img.getFileType(), CustomImage::S3TC);
        EXPECT_EQ(img.getRenderFormat(), 2);
        // Fatal on a mismatch, because the loop below indexes the mipmaps by the expected count.
        ASSERT_EQ(img.getNumberOfMipmaps(), static_cast<int>(c.decoded.size()));
        int total = 0;
        for (size_t i = 0; i < c.decoded.size(); ++i) {
            EXPECT_EQ(img.getMipmaps()[i].len, c.decoded[i]);
            total += c.decoded[i];
        }
        EXPECT_EQ(img.getDataLen(), total);
    }
    EXPECT_EQ(s3tc_level_size(256, 128, DXT1), 16384u);
    EXPECT_EQ(s3tc_level_size(4, 1, DXT5), 16u);
}

TEST_F(CustomImageTest, ShortOrLyingFilesAreRefused) {
    auto whole = ddsFile(256, 128, 3, "DXT1", 16384 + 4096 + 1024);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    // One byte less leaves levels 0 and 1 complete and only level 2 short. The image must still
    // end with no mipmaps, so levels that did fit are not kept.
    std::vector<uint8_t> truncated(whole.begin(), whole.end() - 1);
    std::vector<uint8_t> header(whole.begin(), whole.begin() + 100);
    // 4096 x 4096 in DXT1 needs 1024 * 1024 * 8 bytes, over 8 million, while the body has 64.
    auto lying = ddsFile(4096, 4096, 1, "DXT1", 64);
    // 16 bytes are enough for a 4 x 4 block, so the code is the only reason left for refusing the
    // file.
    auto unknown = ddsFile(4, 4, 1, "ATI2", 16);
    const Case cases[] = {
        {"truncated", truncated, "DDS level 2"},
        {"header only", header, "shorter than its 128-byte header"},
        {"lying size", lying, "DDS level 0"},
        {"unknown code", unknown, "none of DXT1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from an earlier case could satisfy the check below.
        log->clear();
        CustomImage img;
        EXPECT_FALSE(img.initWithImageData(c.bytes.data(), static_cast<int>(c.bytes.size())));
        EXPECT_EQ(img.getNumberOfMipmaps(), 0);
        EXPECT_TRUE(log->contains(c.logged));
    }
}

TEST_F(CustomImageTest, DetectsFormatsButDecodesOnlyDds) {
    // The full 8-byte PNG signature and one byte more. The type is still recorded when the image
    // is refused.
    const uint8_t png[9] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0};
    CustomImage img;
    EXPECT_FALSE(img.initWithImageData(png, 9));
    EXPECT_EQ(img.getFileType(), CustomImage::PNG);
    // Three letters are enough to recognise the format, but not to load it, since the header alone
    // takes 128 bytes.
    const uint8_t dds[3] = {'D', 'D', 'S'};
    EXPECT_EQ(img.detectFormat(dds, 3), CustomImage::S3TC);
    EXPECT_FALSE(img.initWithImageData(dds, 3));
    EXPECT_FALSE(img.initWithImageData(nullptr, 10));
    EXPECT_EQ(ccNextPOTzz(5), 8u);
    EXPECT_EQ(ccNextPOTzz(8), 8u);
    EXPECT_EQ(ccNextPOTzz(0), 0u);
    EXPECT_EQ(getDevicePixelFormat(11), 2);
    EXPECT_EQ(getDevicePixelFormat(15), 15);
}

TEST_F(CustomImageTest, TextureUploadsLevelZeroAndReportsGLErrors) {
    // 8 x 4 is two DXT1 blocks, 16 bytes; the second level, 4 x 2, still takes one whole block of
    // 8.
    auto file = ddsFile(8, 4, 2, "DXT1", 16 + 8);
    CustomImage img;
    ASSERT_TRUE(img.initWithImageData(file.data(), static_cast<int>(file.size())));
    engine::GLCallLog::getInstance().clear();
    S3TCTexture* t = img.getTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), engine::Size(8, 4));
    // The file has two levels but one upload is expected, and its 8 * 4 * 4 = 128 bytes show that
    // decoded RGBA goes to GL, not the 16 packed bytes.
    auto uploads = engine::GLCallLog::getInstance().callsNamed("glTexImage2D");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].dataBytes, 8u * 4 * 4);
    EXPECT_EQ(t->getShaderProgramKey(), "ShaderPositionTexture");

    S3TCTexture failing;
    MipmapInfo level{img.getMipmaps()[0].address, img.getMipmaps()[0].len};
    EXPECT_FALSE(failing.initWithMipmaps(&level, 0, 2, 8, 4));
    EXPECT_FALSE(failing.initWithMipmaps(&level, 1, 16, 8, 4)); // not in the table
    // An error while setting up is logged; one from the upload fails.
    engine::GLCallLog::getInstance().failNext(engine::GL_OUT_OF_MEMORY);
    // The error is queued before the call, so it is met during setup and must not be blamed on the
    // upload.
    EXPECT_TRUE(failing.initWithMipmaps(&level, 1, 2, 8, 4));
    EXPECT_TRUE(log->contains("OpenGL error 0x0505"));
    // Here the error is raised by glTexImage2D itself, so the same arguments that succeeded above
    // must now fail.
    engine::GLCallLog::getInstance().failAfter("glTexImage2D", engine::GL_INVALID_VALUE);
    EXPECT_FALSE(failing.initWithMipmaps(&level, 1, 2, 8, 4));
    EXPECT_TRUE(log->contains("error uploading level 0: 0x0501"));
    EXPECT_FALSE(failing.initWithS3TCFile("x.dds"));
}

} // namespace
