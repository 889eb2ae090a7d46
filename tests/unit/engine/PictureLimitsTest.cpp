// Broken and oversized PNG files: refused before the decoder or the pixels take memory they
// claim; a large valid picture is held once when it becomes a texture.
#include "support/AppFixture.h"

#include "engine/textures/GL.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

using engine::Image;

void be32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A chunk whose length field says `declared` (by default, the data's own length).
std::string chunk(const char* type, const std::string& data, int64_t declared = -1) {
    std::string out;
    be32(out, declared < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(declared));
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
    return out;
}

std::string header(uint32_t w, uint32_t h, int depth = 8, int colour = 6) {
    std::string d;
    be32(d, w);
    be32(d, h);
    d += static_cast<char>(depth);
    d += static_cast<char>(colour);
    d += std::string(3, '\0');
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", d);
}

// The image stream of a w x h RGBA picture of zero pixels.
std::string zeroStream(uint32_t w, uint32_t h) {
    std::string raw(static_cast<size_t>(h) * (w * 4 + 1), '\0');
    uLongf n = compressBound(raw.size());
    std::string out(n, '\0');
    compress2(reinterpret_cast<Bytef*>(&out[0]), &n, reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 9);
    out.resize(n);
    return out;
}

class PictureLimitsTest : public testing_support::AppFixture {};

TEST_F(PictureLimitsTest, OversizedClaimsAreRefusedBeforeTheyAreAllocated) {
    const std::string end = chunk("IEND", "");
    const uint32_t huge = 0x3FFF0000;
    const struct {
        const char* name;
        std::string file;
        bool decodes;
        const char* logged;
    } cases[] = {
        {"text", header(1, 1) + chunk("tEXt", "k\0abc", huge), false, nullptr},
        {"compressed text", header(1, 1) + chunk("zTXt", "k\0abc", huge), false, nullptr},
        {"international text", header(1, 1) + chunk("iTXt", "k\0abc", huge), false, nullptr},
        {"pCAL", header(1, 1) + chunk("pCAL", "k\0abc", huge), false, nullptr},
        {"sCAL", header(1, 1) + chunk("sCAL", "k\0abc", huge), false, nullptr},
        {"sPLT", header(1, 1) + chunk("sPLT", "k\0abc", huge), false, nullptr},
        {"eXIf", header(1, 1) + chunk("eXIf", "MM\0*", huge), false, nullptr},
        {"8192 x 8192 with a 64-byte image stream", header(8192, 8192) + chunk("IDAT", std::string(64, 'x')) + end,
         false, "8192x8192 picture with"},
        {"wider than the side limit", header(8193, 1) + chunk("IDAT", zeroStream(8193, 1)) + end, false, nullptr},
        {"a small picture with a text",
         header(1, 1) + chunk("tEXt", std::string("k\0v", 3)) + chunk("IDAT", zeroStream(1, 1)) + end, true, nullptr},
        // Zero pixels inflate about a thousand times: the bound must still let them through.
        {"a large picture that compresses well", header(2048, 2048) + chunk("IDAT", zeroStream(2048, 2048)) + end, true,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        auto* image = Image::create();
        EXPECT_EQ(image->initWithImageData(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size()),
                  c.decodes);
        if (!c.decodes) EXPECT_LE(Image::lastDecodeLargestBlock(), Image::kMaxPngChunkBytes);
        if (c.logged) EXPECT_TRUE(log->contains(c.logged)) << testing::PrintToString(log->lines());
    }
}

// A 32-bit texture uploads the picture's own pixels; a narrower one converts into a buffer of its size.
TEST_F(PictureLimitsTest, ATextureHoldsNoSecondCopyOfItsPicture) {
    using PF = engine::Texture2D::PixelFormat;
    const std::vector<unsigned char> rgba(4 * 4 * 4, 0x80);
    const struct {
        PF format;
        bool ownPixels;
        size_t bytes;
    } cases[] = {{PF::RGBA8888, true, 64}, {PF::RGBA4444, false, 32}, {PF::BGRA8888, false, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        auto* image = Image::create();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 4, 4));
        engine::GLCallLog::getInstance().clear();
        auto* texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithImage(image, c.format));
        auto uploads = engine::GLCallLog::getInstance().callsNamed("glTexImage2D");
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(uploads[0].data == image->getData(), c.ownPixels);
        EXPECT_EQ(uploads[0].dataBytes, c.bytes);
        texture->release();
    }
}

// A picture nobody else reads hands its pixels to its texture: at no time are they held twice.
// The cache's own pictures (read here or on its worker) are such pictures.
TEST_F(PictureLimitsTest, ATextureTakesThePixelsOfAPictureItOwns) {
    using PF = engine::Texture2D::PixelFormat;
    const std::string file = "tarn_gui/NewProject/img/bar_red.png"; // 100 x 10, with alpha
    enum class Way { kDirect, kCache, kCacheWorker };
    const struct {
        const char* name;
        Way way;
        PF format;
        bool decodedBytesKept; // the texture holds the very buffer the picture decoded into
    } cases[] = {
        {"a 32-bit texture", Way::kDirect, PF::RGBA8888, true},
        {"a 16-bit texture converts, then frees the picture's", Way::kDirect, PF::RGBA4444, false},
        {"the cache reading a file", Way::kCache, PF::AUTO, true},
        {"the cache's worker reading a file", Way::kCacheWorker, PF::AUTO, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TextureCache::destroyInstance();
        engine::GLCallLog::getInstance().clear();
        engine::Texture2D* texture = nullptr;
        const void* decoded = nullptr;
        if (c.way == Way::kDirect) {
            auto* image = Image::create();
            ASSERT_TRUE(image->initWithImageFile(file));
            decoded = image->getData();
            texture = new engine::Texture2D();
            texture->autorelease();
            ASSERT_TRUE(texture->initWithImagePixels(image, c.format));
            EXPECT_EQ(image->getDataLen(), 0u);
            EXPECT_EQ(image->getWidth(), 0);
        } else if (c.way == Way::kCache) {
            texture = engine::TextureCache::getInstance()->addImage(file);
        } else {
            engine::TextureCache::getInstance()->addImageAsync(file, [&texture](engine::Texture2D* t) { texture = t; });
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (engine::TextureCache::getInstance()->pendingAsyncCount() > 0 &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                step(0.01f);
            }
        }
        ASSERT_NE(texture, nullptr);
        auto uploads = engine::GLCallLog::getInstance().callsNamed("glTexImage2D");
        ASSERT_EQ(uploads.size(), 1u);
        // The cache's picture is gone: what it decoded into is what the upload handed over.
        if (!decoded) decoded = uploads[0].data;
        auto held = engine::gl::texturePixels(texture->getName());
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->width, 100);
        EXPECT_EQ(held->rgba.size(), 100u * 10 * 4);
        // A converted picture's buffer is freed before the upload: the allocator may give it back
        // for the texture's own, so only the kept ones are compared.
        if (c.decodedBytesKept) EXPECT_EQ(held->rgba.data(), decoded);
    }
}

} // namespace
