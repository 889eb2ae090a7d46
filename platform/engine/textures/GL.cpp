/*
 * Plays the part of a GL driver in software: the gl functions record their calls in one shared log
 * and keep texture pixels as 8-bit RGBA. An upload lands on the name bound at that moment, so the
 * bind and any change of unpack alignment must come before it. Uploads are decoded row by row
 * through a table of formats, or moved in whole when they already have the stored layout. Bad
 * arguments raise no GL error; getError reports just what was armed on the log.
 */
#include "engine/textures/GL.h"

#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

GLCallLog& GLCallLog::getInstance() {
    static GLCallLog log;
    return log;
}

// Both calls are needed: clear() drops the recorded calls and armed errors, resetTextures() the
// pixels, binding and alignment. Neither touches the list of live names.
static const ResetStep resetGLCallLog("GLCallLog", [] {
    GLCallLog::getInstance().clear();
    GLCallLog::getInstance().resetTextures();
});

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// recording.
std::vector<GLCall> GLCallLog::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<GLCall> GLCallLog::callsNamed(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<GLCall> out;
    for (const auto& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

void GLCallLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    pendingError_ = GL_NO_ERROR;
    failAfterName_.clear();
}

void GLCallLog::failNext(GLenum error) {
    std::lock_guard<std::mutex> lock(mutex_);
    pendingError_ = error;
}

// Counts names generated and not yet deleted, whether or not they hold pixels.
size_t GLCallLog::liveTextures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.size();
}

// Arms one error that is raised when a call of this name is recorded. A second failAfter replaces
// the first, and an empty name disarms it.
void GLCallLog::failAfter(const std::string& callName, GLenum error) {
    std::lock_guard<std::mutex> lock(mutex_);
    failAfterName_ = callName;
    failAfterError_ = error;
}

// An armed failure fires once, on the first matching name, and then disarms itself. When the log
// is full, the oldest half goes: the call that finds 100000 entries leaves 50001.
void GLCallLog::record(GLCall call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failAfterName_.empty() && call.name == failAfterName_) {
        pendingError_ = failAfterError_;
        failAfterName_.clear();
    }
    // Bounded, so a long-running host does not grow without end.
    if (calls_.size() >= 100000) calls_.erase(calls_.begin(), calls_.begin() + 50000);
    calls_.push_back(std::move(call));
}

// Reading clears the error, as glGetError does, so a second read gives GL_NO_ERROR. One error is
// held at a time; a later one overwrites it.
GLenum GLCallLog::takeError() {
    std::lock_guard<std::mutex> lock(mutex_);
    GLenum e = pendingError_;
    pendingError_ = GL_NO_ERROR;
    return e;
}

GLuint GLCallLog::newTexture() {
    std::lock_guard<std::mutex> lock(mutex_);
    GLuint n = nextName_++;
    live_.push_back(n);
    return n;
}

// Deleting the bound texture falls back to binding 0, as GL does. An unknown name changes nothing.
void GLCallLog::deleteTexture(GLuint name) {
    std::lock_guard<std::mutex> lock(mutex_);
    live_.erase(std::remove(live_.begin(), live_.end(), name), live_.end());
    pixels_.erase(name);
    if (bound_ == name) bound_ = 0;
}

void GLCallLog::bind(GLuint name) {
    std::lock_guard<std::mutex> lock(mutex_);
    bound_ = name;
}

GLuint GLCallLog::bound() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bound_;
}

// Name 0 means no texture is bound, so the upload is dropped. Null pixels erase the entry, after
// which pixelsOf returns null for that name.
void GLCallLog::store(GLuint name, std::shared_ptr<const TexturePixels> pixels) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!name) return;
    if (pixels)
        pixels_[name] = std::move(pixels);
    else
        pixels_.erase(name);
}

// The shared pointer keeps the picture alive for its holder even if the name is deleted or
// uploaded again meanwhile.
std::shared_ptr<const TexturePixels> GLCallLog::pixelsOf(GLuint name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pixels_.find(name);
    return it == pixels_.end() ? nullptr : it->second;
}

// Kept as given, even if GL would refuse it; both upload paths treat anything but 1, 2, 4 or 8 as
// 4.
void GLCallLog::setUnpackAlignment(int alignment) {
    std::lock_guard<std::mutex> lock(mutex_);
    unpackAlignment_ = alignment;
}

int GLCallLog::unpackAlignment() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return unpackAlignment_;
}

void GLCallLog::resetTextures() {
    std::lock_guard<std::mutex> lock(mutex_);
    pixels_.clear();
    bound_ = 0;
    // 4 is GL's initial unpack alignment.
    unpackAlignment_ = 4;
}

namespace {
// Largest side a texture is kept at: far above what a phone takes, small enough that a size can
// not overflow.
constexpr GLsizei kMaxTextureSide = 16384;

// n-bit channels to 8 bits by repeating their bits (4-bit v -> v * 17, 1-bit -> 0 or 255).
inline uint8_t widen(unsigned v, unsigned bits) {
    // The top bits are repeated below so that full scale stays full: 5-bit 31 gives 248 | 7 = 255
    // and 16 gives 128 | 4 = 132. A plain shift would stop at 248.
    switch (bits) {
    case 1: return static_cast<uint8_t>(v ? 255 : 0);
    case 4: return static_cast<uint8_t>(v * 17);
    case 5: return static_cast<uint8_t>((v << 3) | (v >> 2));
    case 6: return static_cast<uint8_t>((v << 2) | (v >> 4));
    default: return static_cast<uint8_t>(v);
    }
}

using DecodeRow = void (*)(const uint8_t* in, uint8_t* out, int width);

// Copied rather than read through a cast pointer, because a row may start at an odd address. The
// value is in the host's byte order, as GL takes packed pixels.
inline unsigned short16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void rowRGBA(const uint8_t* in, uint8_t* out, int w) { std::memcpy(out, in, static_cast<size_t>(w) * 4); }
void rowBGRA(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, in += 4, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = in[3];
    }
}
void rowRGB(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, in += 3, out += 4) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        out[3] = 255;
    }
}
// Alpha-only texels have black colour, as GL defines them, so the shading has to supply the
// colour.
void rowAlpha(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, ++in, out += 4) {
        out[0] = out[1] = out[2] = 0;
        out[3] = in[0];
    }
}
void rowLuminance(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, ++in, out += 4) {
        out[0] = out[1] = out[2] = in[0];
        out[3] = 255;
    }
}
void rowLuminanceAlpha(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, in += 2, out += 4) {
        out[0] = out[1] = out[2] = in[0];
        out[3] = in[1];
    }
}
// Red sits in the top bits: 0x8410 splits into 16, 32, 16 and becomes 132, 130, 132, with alpha
// 255.
void row565(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, in += 2, out += 4) {
        const unsigned v = short16(in);
        out[0] = widen(v >> 11, 5);
        out[1] = widen((v >> 5) & 63, 6);
        out[2] = widen(v & 31, 5);
        out[3] = 255;
    }
}
// Alpha is the lowest four bits: 0xF80C becomes 255, 136, 0, 204.
void row4444(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, in += 2, out += 4) {
        const unsigned v = short16(in);
        out[0] = widen(v >> 12, 4);
        out[1] = widen((v >> 8) & 15, 4);
        out[2] = widen((v >> 4) & 15, 4);
        out[3] = widen(v & 15, 4);
    }
}
// The lowest bit is alpha, so a texel is either fully opaque or fully clear: 0x8001 becomes 132,
// 0, 0, 255.
void row5551(const uint8_t* in, uint8_t* out, int w) {
    for (int x = 0; x < w; ++x, in += 2, out += 4) {
        const unsigned v = short16(in);
        out[0] = widen(v >> 11, 5);
        out[1] = widen((v >> 6) & 31, 5);
        out[2] = widen((v >> 1) & 31, 5);
        out[3] = widen(v & 1, 1);
    }
}

// bytesPerPixel must equal the step its decoder takes through the input, since the size check
// before decoding relies on it.
struct UploadFormat {
    GLenum format;
    GLenum type;
    unsigned bytesPerPixel;
    DecodeRow decode;
};

// Looked up by format and type together; each pair appears once. A pair not listed here is refused
// by decodeTexturePixels.
const UploadFormat kUploadFormats[] = {
    {GL_RGBA, GL_UNSIGNED_BYTE, 4, rowRGBA},
    {GL_BGRA, GL_UNSIGNED_BYTE, 4, rowBGRA},
    {GL_RGB, GL_UNSIGNED_BYTE, 3, rowRGB},
    {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2, row565},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2, row4444},
    {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2, row5551},
    {GL_ALPHA, GL_UNSIGNED_BYTE, 1, rowAlpha},
    {GL_LUMINANCE, GL_UNSIGNED_BYTE, 1, rowLuminance},
    {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2, rowLuminanceAlpha},
};
} // namespace

// Turns an upload into tightly packed RGBA, or returns null and puts the reason in error if the
// caller gave one. Everything is checked before the first row is read, so the row decoders need no
// bounds checks.
std::shared_ptr<TexturePixels> decodeTexturePixels(GLenum format, GLenum type, GLsizei width, GLsizei height,
                                                   int unpackAlignment, const void* pixels, size_t bytes,
                                                   std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    const UploadFormat* f = nullptr;
    for (const auto& u : kUploadFormats)
        if (u.format == format && u.type == type) f = &u;
    if (!f) return fail("format " + std::to_string(format) + " type " + std::to_string(type) + " is not decoded");
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
        return fail("size " + std::to_string(width) + "x" + std::to_string(height) + " out of range");
    if (!pixels) return fail("no pixels");
    const size_t align = (unpackAlignment == 1 || unpackAlignment == 2 || unpackAlignment == 8) ? unpackAlignment : 4;
    const size_t rowBytes = static_cast<size_t>(width) * f->bytesPerPixel;
    // Rows start at multiples of the alignment. Three RGB pixels take 9 bytes, which alignment 4
    // rounds up to a stride of 12.
    const size_t stride = (rowBytes + align - 1) / align * align;
    // The last row needs no padding: two such rows need 12 + 9 = 21 bytes, not 24.
    const size_t need = stride * (static_cast<size_t>(height) - 1) + rowBytes;
    if (bytes < need)
        return fail(std::to_string(bytes) + " bytes for " + std::to_string(height) + " rows of " +
                    std::to_string(rowBytes) + " (stride " + std::to_string(stride) + ") need " + std::to_string(need));
    auto out = std::make_shared<TexturePixels>();
    out->width = width;
    out->height = height;
    out->rgba.resize(static_cast<size_t>(width) * height * 4);
    const auto* in = static_cast<const uint8_t*>(pixels);
    // Row order is kept, so the first row uploaded is the first row stored; the padding between
    // input rows is skipped.
    for (GLsizei y = 0; y < height; ++y)
        f->decode(in + stride * y, out->rgba.data() + static_cast<size_t>(y) * width * 4, width);
    return out;
}

namespace gl {
namespace {
void rec(const char* name, std::vector<long long> args, size_t bytes = 0, const void* data = nullptr) {
    GLCall c;
    c.name = name;
    c.args = std::move(args);
    c.dataBytes = bytes;
    // Just the address is logged, not the bytes, so it must not be read once the caller's buffer
    // is gone.
    c.data = data;
    GLCallLog::getInstance().record(std::move(c));
}
} // namespace

void genTextures(GLsizei n, GLuint* names) {
    std::vector<long long> args{n};
    for (GLsizei i = 0; i < n; ++i) {
        names[i] = GLCallLog::getInstance().newTexture();
        args.push_back(names[i]);
    }
    rec("glGenTextures", args);
}
void deleteTextures(GLsizei n, const GLuint* names) {
    std::vector<long long> args{n};
    for (GLsizei i = 0; i < n; ++i) {
        GLCallLog::getInstance().deleteTexture(names[i]);
        args.push_back(names[i]);
    }
    rec("glDeleteTextures", args);
}
void bindTexture(GLenum target, GLuint name) {
    GLCallLog::getInstance().bind(name);
    rec("glBindTexture", {target, name});
}
void texParameteri(GLenum target, GLenum pname, GLint value) { rec("glTexParameteri", {target, pname, value}); }
void pixelStorei(GLenum pname, GLint value) {
    if (pname == GL_UNPACK_ALIGNMENT) GLCallLog::getInstance().setUnpackAlignment(value);
    rec("glPixelStorei", {pname, value});
}
void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels, size_t bytes) {
    // Recorded before the level check, so uploads of other levels show up in the log too.
    rec("glTexImage2D", {target, level, internalFormat, width, height, border, format, type}, bytes, pixels);
    // Only level 0 is drawn from; the other levels leave what it holds.
    if (level != 0) return;
    GLCallLog& log = GLCallLog::getInstance();
    std::string error;
    std::shared_ptr<TexturePixels> stored = decodeTexturePixels(format, type, width, height, log.unpackAlignment(),
                                                                pixels, bytes, &error);
    // No bytes is a storage-only upload, nothing to report.
    if (!stored && pixels) engine::log("GL: texture %u holds no pixels: %s", log.bound(), error.c_str());
    // A failed or storage-only upload passes null here, which removes the picture the name held
    // before.
    log.store(log.bound(), std::move(stored));
}
// Takes over the caller's buffer when it already is what would be stored, saving a copy and a
// decode. Either way the caller's vector ends up empty.
void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, std::vector<uint8_t>&& pixels) {
    GLCallLog& log = GLCallLog::getInstance();
    const int a = log.unpackAlignment();
    const size_t align = (a == 1 || a == 2 || a == 8) ? a : 4;
    const size_t rowBytes = width > 0 ? static_cast<size_t>(width) * 4 : 0;
    // Repeats the checks of decodeTexturePixels, which this path skips, so the two must stay in
    // step. The remainder test fails just for alignment 8 with an odd width: 3 pixels are 12
    // bytes, padded to 16, and must be decoded to lose the padding.
    const bool asTheyAre = level == 0 && format == GL_RGBA && type == GL_UNSIGNED_BYTE && width > 0 && height > 0 &&
                           width <= kMaxTextureSide && height <= kMaxTextureSide && rowBytes % align == 0 &&
                           pixels.size() >= rowBytes * static_cast<size_t>(height);
    if (!asTheyAre) {
        texImage2D(target, level, internalFormat, width, height, border, format, type, pixels.data(), pixels.size());
        // Swapping with an empty vector frees the memory at once, where clear() would keep the
        // capacity.
        std::vector<uint8_t>().swap(pixels);
        return;
    }
    rec("glTexImage2D", {target, level, internalFormat, width, height, border, format, type}, pixels.size(),
        pixels.data());
    auto stored = std::make_shared<TexturePixels>();
    stored->width = width;
    stored->height = height;
    // Cuts off surplus bytes, so rgba holds exactly width * height * 4.
    pixels.resize(rowBytes * static_cast<size_t>(height));
    stored->rgba = std::move(pixels);
    log.store(log.bound(), std::move(stored));
}
void compressedTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLsizei width, GLsizei height,
                          GLint border, GLsizei imageSize, const void*) {
    rec("glCompressedTexImage2D", {target, level, internalFormat, width, height, border, imageSize},
        imageSize > 0 ? static_cast<size_t>(imageSize) : 0);
    // The software GPU does not decode compressed pictures: the name then draws as a placeholder.
    if (level == 0) GLCallLog::getInstance().store(GLCallLog::getInstance().bound(), nullptr);
}
GLenum getError() { return GLCallLog::getInstance().takeError(); }
std::shared_ptr<const TexturePixels> texturePixels(GLuint name) { return GLCallLog::getInstance().pixelsOf(name); }
// Only logs the call and paints nothing. Coordinates are cut towards zero, so 1.9 is recorded as
// 1.
void drawTexture(GLuint name, float x, float y, float w, float h) {
    rec("drawTexture", {name, static_cast<long long>(x), static_cast<long long>(y), static_cast<long long>(w),
                        static_cast<long long>(h)});
}
void useProgram(GLuint program) { rec("glUseProgram", {program}); }
} // namespace gl

} // namespace engine
