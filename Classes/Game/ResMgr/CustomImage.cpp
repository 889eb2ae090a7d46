/*
 * Turns the bytes of a DDS file, or raw RGBA pixels, into one heap buffer plus a table of mipmap
 * levels pointing into it, from which a texture can be made. A file goes from path to bytes to
 * format check, and only the S3TC branch goes on to load; other recognised formats are refused.
 * The levels are measured before the old buffer is freed. The device then decides whether the
 * blocks stay compressed or are decoded to four bytes per pixel.
 */
#include "Game/ResMgr/CustomImage.h"

#include "Engine/Utility/Configuration.h"
#include "Game/ResMgr/S3TCSupport/s3tc_decode.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {
bool s_pvrPremultiplied = false;

// Assembled byte by byte, so it works at any alignment and on any host byte order; the cast comes
// before the shift so that a top byte of 0x80 or more does not overflow a signed int.
uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
} // namespace

CustomImage::CustomImage() = default;

CustomImage::~CustomImage() { freeData(); }

// With unpack false the mipmap addresses point into data, so the single delete[] frees every
// level. Clearing the pointers and the count makes a second call harmless; width, height and
// renderFormat keep their old values.
void CustomImage::freeData() {
    if (unpack) {
        for (int i = 0; i < numberOfMipmaps; ++i) delete[] mipmaps[i].address;
    }
    delete[] data;
    data = nullptr;
    dataLen = 0;
    for (auto& m : mipmaps) m = MipmapInfo();
    numberOfMipmaps = 0;
    unpack = false;
}

void CustomImage::setPVRImagesHavePremultipliedAlpha(bool on) { s_pvrPremultiplied = on; }
bool CustomImage::PVRImagesHavePremultipliedAlpha() { return s_pvrPremultiplied; }

bool CustomImage::initWithImageFile(const std::string& path) {
    auto* fu = engine::FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) {
        engine::log("CustomImage: no file %s", path.c_str());
        return false;
    }
    std::string bytes = fu->getDataFromFile(full);
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    filePath = full;
    return initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

bool CustomImage::initWithImageData(const unsigned char* bytes, int count) {
    if (!bytes || count <= 0) return false;
    fileType = detectFormat(bytes, count);
    if (fileType == S3TC) return initWithS3TCData(bytes, count);
    return false;
}

// Each test checks the length before it reads, so even a very short buffer can be passed in. The
// KTX tag is compared from the second byte on.
int CustomImage::detectFormat(const unsigned char* d, int n) {
    static const unsigned char png[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 9 && std::memcmp(d, png, 8) == 0) return PNG;
    if (n >= 5 && d[0] == 0xFF && d[1] == 0xD8) return JPG;
    if (n > 4 && ((d[0] == 'I' && d[1] == 'I' && d[2] == 0x2A && d[3] == 0x00) ||
                  (d[0] == 'M' && d[1] == 'M' && d[2] == 0x00 && d[3] == 0x2A)))
        return TIFF;
    if (n >= 13 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0) return WEBP;
    if ((n >= 52 && std::memcmp(d + 44, "PVR!", 4) == 0) || (n >= 4 && le32(d) == 0x03525650u)) return PVR;
    if (n >= 3 && std::memcmp(d, "DDS", 3) == 0) return S3TC;
    engine::log("CustomImage: not an S3TC (DDS) picture");
    if (n >= 4 && std::memcmp(d + 1, "KTX", 3) == 0) return ATITC;
    engine::log("CustomImage: not an ATITC (KTX) picture");
    return UNKNOWN;
}

bool CustomImage::initWithS3TCData(const unsigned char* bytes, int count) {
    if (!bytes || count < kHeaderSize) {
        engine::log("CustomImage: DDS file of %d bytes is shorter than its %d-byte header", count, kHeaderSize);
        return false;
    }
    const uint32_t h = le32(bytes + 12), w = le32(bytes + 16);
    uint32_t mips = le32(bytes + 28);
    if (mips == 0) mips = 1;
    int flag = 0, format = -1;
    if (std::memcmp(bytes + 84, "DXT1", 4) == 0) {
        flag = DXT1;
        format = 15;
    } else if (std::memcmp(bytes + 84, "DXT3", 4) == 0) {
        flag = DXT3;
        format = 16;
    } else if (std::memcmp(bytes + 84, "DXT5", 4) == 0) {
        flag = DXT5;
        format = 17;
    } else {
        engine::log("CustomImage: DDS compression is none of DXT1, DXT3, DXT5");
        return false;
    }
    if (w == 0 || h == 0 || w > 65536 || h > 65536) {
        engine::log("CustomImage: DDS picture of %ux%u refused", w, h);
        return false;
    }
    // The levels the header announces, each checked against the bytes that follow it.
    struct Level {
        uint32_t w, h;
        size_t offset, size;
    };
    std::vector<Level> levels;
    const size_t body = static_cast<size_t>(count) - kHeaderSize;
    size_t offset = 0;
    uint32_t lw = w, lh = h;
    // Both sides halve until both reach 0, and a side that gets there first counts as 1: an 8x2
    // picture gives 8x2, 4x1, 2x1 and 1x1, then stops even when the header announces more.
    for (uint32_t i = 0; i < mips && (lw || lh); ++i) {
        // A side of 65536 would make 17 levels, one more than the mipmaps array holds; the
        // smallest is dropped and the load goes on.
        if (levels.size() == static_cast<size_t>(kMaxMipmaps)) {
            engine::log("CustomImage: DDS file has more than %d levels; the rest are ignored", kMaxMipmaps);
            break;
        }
        uint32_t cw = lw ? lw : 1, ch = lh ? lh : 1;
        size_t size = s3tc_level_size(static_cast<int>(cw), static_cast<int>(ch), flag);
        if (offset + size > body) {
            engine::log("CustomImage: DDS level %u needs %zu bytes at %zu, the file has %zu", i, size, offset, body);
            return false;
        }
        levels.push_back({cw, ch, offset, size});
        offset += size;
        lw >>= 1;
        lh >>= 1;
    }
    // From here on the old pixels are lost. Freeing only now means that a file refused by the
    // checks above leaves the pixels loaded earlier in place.
    freeData();
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    numberOfMipmaps = static_cast<int>(levels.size());
    const unsigned char* src = bytes + kHeaderSize;
    if (Configuration::getInstance()->supportsS3TC()) {
        renderFormat = format;
        dataLen = static_cast<int>(offset);
        data = new unsigned char[offset ? offset : 1];
        std::memcpy(data, src, offset);
        for (size_t i = 0; i < levels.size(); ++i)
            mipmaps[i] = MipmapInfo{data + levels[i].offset, static_cast<int>(levels[i].size)};
        return true;
    }
    renderFormat = 2;
    size_t total = 0;
    // Four bytes for each pixel, summed over the levels: 8x2, 4x1, 2x1 and 1x1 need 64 + 16 + 8 +
    // 4 = 92 bytes, and the decoded levels start at 0, 64, 80 and 88.
    for (const auto& l : levels) total += static_cast<size_t>(l.w) * l.h * 4;
    if (total > static_cast<size_t>(INT_MAX)) {
        engine::log("CustomImage: decoded DDS picture too large");
        freeData();
        return false;
    }
    dataLen = static_cast<int>(total);
    data = new unsigned char[total ? total : 1]();
    size_t at = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        s3tc_decode(src + l.offset, data + at, static_cast<int>(l.w), static_cast<int>(l.h), flag);
        size_t len = static_cast<size_t>(l.w) * l.h * 4;
        mipmaps[i] = MipmapInfo{data + at, static_cast<int>(len)};
        at += len;
    }
    engine::log("CustomImage: S3TC decoded in software (%d levels)", numberOfMipmaps);
    return true;
}

bool CustomImage::initWithRawData(const unsigned char* bytes, int count, int w, int h, int, bool premultiplied) {
    if (w <= 0 || h <= 0 || !bytes) return false;
    size_t need = static_cast<size_t>(w) * h * 4;
    if (count < 0 || static_cast<size_t>(count) < need || need > static_cast<size_t>(INT_MAX)) return false;
    freeData();
    data = new unsigned char[need];
    std::memcpy(data, bytes, need);
    dataLen = static_cast<int>(need);
    width = w;
    height = h;
    renderFormat = 2;
    numberOfMipmaps = 1;
    mipmaps[0] = MipmapInfo{data, dataLen};
    hasPremultipliedAlpha = premultiplied;
    return true;
}

void CustomImage::premultipliedAlpha() {
    if (renderFormat == 2 && data) {
        for (int i = 0; i + 3 < dataLen; i += 4) {
            // The added 1 lets full alpha keep its colour: 255 becomes 256 and divides out, while
            // an alpha of 127 turns a colour of 200 into 200 * 128 / 256 = 100.
            unsigned a = data[i + 3] + 1u;
            data[i] = static_cast<unsigned char>(data[i] * a / 256);
            data[i + 1] = static_cast<unsigned char>(data[i + 1] * a / 256);
            data[i + 2] = static_cast<unsigned char>(data[i + 2] * a / 256);
        }
    }
    hasPremultipliedAlpha = true;
}

// The new texture starts with one reference. On success autorelease gives it up later, so a caller
// that keeps the texture must retain it; on failure the release frees it at once.
S3TCTexture* CustomImage::getTexture() {
    auto* t = new S3TCTexture();
    if (t->initWithImage(this)) {
        t->autorelease();
        return t;
    }
    t->release();
    return nullptr;
}

int getDevicePixelFormat(int format) { return (format >= 10 && format <= 13) ? 2 : format; }

unsigned long ccNextPOTzz(unsigned long n) {
    if (n == 0) return 0;
    // Doubling from 1 stops at the first power not below n: 100 gives 128, 64 stays 64.
    unsigned long p = 1;
    while (p < n) p <<= 1;
    return p;
}
