/*
 * Turns pictures or raw pixels into GL textures and describes regions of them as sprite frames.
 * The image entry points settle the pixel format, convert the picture when it is not RGBA8888, and
 * pass the bytes on; the borrowing and the owning path then meet in upload, which checks the size,
 * makes a GL name and records dimensions and format. A texture owns its GL name and frees it on a
 * new upload or on destruction. A sprite frame holds a reference on its texture, so the texture
 * lives at least as long as its frames.
 */
#include "engine/textures/Texture2D.h"

#include "engine/textures/Image.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {
// Atomic, so a thread that reads the default while another sets it sees a whole value.
std::atomic<Texture2D::PixelFormat> s_defaultFormat{Texture2D::PixelFormat::RGBA8888};
const ResetStep resetDefaultFormat("Texture2D default alpha format",
                                   [] { s_defaultFormat = Texture2D::PixelFormat::RGBA8888; });

// Converts 8-bit RGBA to a 16-bit or narrower format; returns the bytes.
std::vector<unsigned char> convert(const unsigned char* rgba, size_t pixels, Texture2D::PixelFormat f) {
    using PF = Texture2D::PixelFormat;
    std::vector<unsigned char> out;
    out.reserve(pixels * Texture2D::bitsPerPixelForFormat(f) / 8);
    // Writes the low byte first, so 0xF800 is stored as 00 F8. GL reads packed pixels as shorts in
    // the machine's own byte order, which this matches on little-endian hardware.
    auto put16 = [&out](unsigned v) {
        out.push_back(static_cast<unsigned char>(v & 0xFF));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    for (size_t i = 0; i < pixels; ++i) {
        unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
        switch (f) {
        case PF::RGB888:
            out.insert(out.end(),
                       {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b)});
            break;
        // Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 0 gives 31 << 11 plus 32 << 5,
        // which is 0xFC00.
        case PF::RGB565: put16(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); break;
        case PF::RGBA4444: put16(((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4)); break;
        // Alpha shrinks to its top bit, so 128 and above is opaque and 127 and below is
        // transparent.
        case PF::RGB5A1: put16(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7)); break;
        case PF::A8: out.push_back(static_cast<unsigned char>(a)); break;
        // Grey is the plain average of the channels, so 10, 20, 60 gives 30; alpha is dropped
        // here, while AI88 keeps it in a second byte.
        case PF::I8: out.push_back(static_cast<unsigned char>((r + g + b) / 3)); break;
        case PF::AI88:
            out.push_back(static_cast<unsigned char>((r + g + b) / 3));
            out.push_back(static_cast<unsigned char>(a));
            break;
        case PF::BGRA8888:
            out.insert(out.end(), {static_cast<unsigned char>(b), static_cast<unsigned char>(g),
                                   static_cast<unsigned char>(r), static_cast<unsigned char>(a)});
            break;
        default:
            out.insert(out.end(), {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                   static_cast<unsigned char>(b), static_cast<unsigned char>(a)});
            break;
        }
    }
    return out;
}

// Internal and pixel format are equal in each case, as OpenGL ES 2 demands of texImage2D. The type
// starts as one byte per channel, and only the packed 16-bit formats change it.
void glFormatOf(Texture2D::PixelFormat f, GLint& internal, GLenum& format, GLenum& type) {
    using PF = Texture2D::PixelFormat;
    type = GL_UNSIGNED_BYTE;
    switch (f) {
    case PF::BGRA8888:
        internal = GL_BGRA;
        format = GL_BGRA;
        break;
    case PF::RGB888:
        internal = GL_RGB;
        format = GL_RGB;
        break;
    case PF::RGB565:
        internal = GL_RGB;
        format = GL_RGB;
        type = GL_UNSIGNED_SHORT_5_6_5;
        break;
    case PF::A8:
        internal = GL_ALPHA;
        format = GL_ALPHA;
        break;
    case PF::I8:
        internal = GL_LUMINANCE;
        format = GL_LUMINANCE;
        break;
    case PF::AI88:
        internal = GL_LUMINANCE_ALPHA;
        format = GL_LUMINANCE_ALPHA;
        break;
    case PF::RGBA4444:
        internal = GL_RGBA;
        format = GL_RGBA;
        type = GL_UNSIGNED_SHORT_4_4_4_4;
        break;
    case PF::RGB5A1:
        internal = GL_RGBA;
        format = GL_RGBA;
        type = GL_UNSIGNED_SHORT_5_5_5_1;
        break;
    default:
        internal = GL_RGBA;
        format = GL_RGBA;
        break;
    }
}
} // namespace

// Records key, size and format without making a GL texture; that happens in upload. The result is
// autoreleased, so a caller that keeps it must retain it.
Texture2D* Texture2D::create(const std::string& key, int w, int h, PixelFormat format) {
    auto* t = new Texture2D();
    t->key_ = key;
    t->wide_ = w;
    t->high_ = h;
    t->contentSize_ = Size(static_cast<float>(w), static_cast<float>(h));
    t->format_ = format;
    t->autorelease();
    return t;
}

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() { releaseGLName(); }

void Texture2D::releaseGLName() {
    if (name_) {
        gl::deleteTextures(1, &name_);
        // Zero marks that there is no GL texture, so a repeated release does nothing.
        name_ = 0;
    }
}

void Texture2D::bindNewGLName() {
    // A texture object may be filled more than once; the earlier GL texture is freed here instead
    // of leaking.
    releaseGLName();
    gl::genTextures(1, &name_);
    gl::bindTexture(GL_TEXTURE_2D, name_);
    // GL's default minifying filter expects mipmaps, and with only level 0 uploaded the texture
    // would be incomplete and could not be sampled. Clamping is also what OpenGL ES 2 requires for
    // sizes that are not powers of two.
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Picks the largest alignment GL accepts that divides the row, because the rows are packed without
// padding. A 100 pixel RGB888 row has 300 bytes and gets 4; a 101 pixel row has 303 and gets 1.
// Too large a value would make GL skip bytes between rows and skew the picture.
int Texture2D::unpackAlignmentFor(unsigned long long rowBytes) {
    return rowBytes % 8 == 0 ? 8 : rowBytes % 4 == 0 ? 4 : rowBytes % 2 == 0 ? 2 : 1;
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { s_defaultFormat = format; }
Texture2D::PixelFormat Texture2D::defaultAlphaPixelFormat() { return s_defaultFormat; }

// Counted in bits because some compressed formats take less than a byte per pixel; callers
// multiply by the pixel count before dividing by 8.
unsigned Texture2D::bitsPerPixelForFormat(PixelFormat f) {
    switch (f) {
    case PixelFormat::BGRA8888:
    case PixelFormat::RGBA8888: return 32;
    case PixelFormat::RGB888: return 24;
    case PixelFormat::RGB565:
    case PixelFormat::AI88:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1: return 16;
    case PixelFormat::A8:
    case PixelFormat::I8:
    case PixelFormat::ATC_EXPLICIT_ALPHA:
    case PixelFormat::ATC_INTERPOLATED_ALPHA:
    case PixelFormat::S3TC_DXT3:
    case PixelFormat::S3TC_DXT5: return 8;
    case PixelFormat::PVRTC2:
    case PixelFormat::PVRTC2A: return 2;
    case PixelFormat::AUTO: return 0;
    default: return 4;
    }
}

bool Texture2D::uploadFormatFor(const Image* image, PixelFormat& format) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        engine::log("Texture2D: no picture to make a texture of");
        return false;
    }
    // An opaque picture starts from RGB565, but the last rule below turns that into RGB888 while
    // the default is a 32-bit format. With a default of RGBA4444 it stays RGB565. The next line
    // covers a default that is itself AUTO.
    if (format == PixelFormat::AUTO) format = image->hasAlpha() ? defaultAlphaPixelFormat() : PixelFormat::RGB565;
    if (format == PixelFormat::AUTO) format = PixelFormat::RGBA8888;
    // Without alpha a 32-bit default becomes 24-bit, as a phone's loader would make it.
    if (!image->hasAlpha() &&
        (defaultAlphaPixelFormat() == PixelFormat::RGBA8888 || defaultAlphaPixelFormat() == PixelFormat::BGRA8888))
        format = PixelFormat::RGB888;
    return true;
}

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    if (!uploadFormatFor(image, format)) return false;
    // Widened before the multiplication, so a large picture does not overflow int.
    size_t pixels = static_cast<size_t>(image->getWidth()) * image->getHeight();
    premultipliedAlpha_ = image->hasAlpha();
    const Size size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    // The picture's own pixels go up as they are: a large picture is never held twice.
    if (format == PixelFormat::RGBA8888)
        return initWithData(image->getData(), image->getDataLen(), format, image->getWidth(), image->getHeight(), size);
    std::vector<unsigned char> bytes = convert(image->getData(), pixels, format);
    return initWithData(bytes.data(), bytes.size(), format, image->getWidth(), image->getHeight(), size);
}

bool Texture2D::initWithImagePixels(Image* image, PixelFormat format) {
    if (!uploadFormatFor(image, format)) return false;
    // Size and alpha are read before takeData moves the pixels out, so nothing later depends on
    // the image.
    const int w = image->getWidth();
    const int h = image->getHeight();
    premultipliedAlpha_ = image->hasAlpha();
    const Size size(static_cast<float>(w), static_cast<float>(h));
    std::vector<unsigned char> bytes = image->takeData();
    // Converted, the picture's own bytes go before the upload makes the texture's.
    if (format != PixelFormat::RGBA8888) bytes = convert(bytes.data(), static_cast<size_t>(w) * h, format);
    return initWithPixels(std::move(bytes), format, w, h, size);
}

bool Texture2D::initWithData(const void* data, size_t length, PixelFormat format, int w, int h, const Size& size) {
    return upload(data, length, nullptr, format, w, h, size);
}

bool Texture2D::initWithPixels(std::vector<unsigned char>&& data, PixelFormat format, int w, int h, const Size& size) {
    // Passes the vector as well as its pointer: the pointer serves the checks, and the vector lets
    // upload hand the storage on without a copy.
    return upload(data.data(), data.size(), &data, format, w, h, size);
}

bool Texture2D::upload(const void* data, size_t length, std::vector<unsigned char>* owned, PixelFormat format, int w,
                       int h, const Size& size) {
    if (w <= 0 || h <= 0) return false;
    // A 10 by 10 RGB565 texture needs 10 * 10 * 16 / 8 = 200 bytes. More is accepted, less is
    // refused. These checks precede bindNewGLName, so refused data leaves the present GL texture
    // in place.
    size_t need = static_cast<size_t>(w) * h * bitsPerPixelForFormat(format) / 8;
    if (!data || length < need) {
        engine::log("Texture2D: %zu bytes for a %dx%d texture that needs %zu", length, w, h, need);
        return false;
    }
    unsigned rowBytes = static_cast<unsigned>(w) * bitsPerPixelForFormat(format) / 8;
    // GL applies the alignment when it reads the pixels, so it must be set before texImage2D.
    gl::pixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignmentFor(rowBytes));
    bindNewGLName();
    GLint internal;
    GLenum glFormat, type;
    glFormatOf(format, internal, glFormat, type);
    if (owned) {
        // Surplus bytes are cut off so the vector holds exactly the texture. After the move
        // neither it nor the data pointer may be used.
        owned->resize(need);
        gl::texImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, glFormat, type, std::move(*owned));
    } else {
        gl::texImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, glFormat, type, data, need);
    }
    wide_ = w;
    high_ = h;
    contentSize_ = size;
    format_ = format;
    // The share of the texture the content covers: content 100 wide in a 128 wide texture gives
    // 0.78125. drawAtPoint multiplies it back to draw 100 units.
    maxS_ = w ? size.width / w : 1.f;
    maxT_ = h ? size.height / h : 1.f;
    // Only level 0 was uploaded, so mipmaps of an earlier picture no longer count.
    hasMipmaps_ = false;
    shaderKey_ = "ShaderPositionTexture";
    return true;
}

void Texture2D::drawAtPoint(const Vec2& p) {
    gl::drawTexture(name_, p.x, p.y, static_cast<float>(wide_) * maxS_, static_cast<float>(high_) * maxT_);
}

// Stretches the texture to the rect and ignores the content size.
void Texture2D::drawInRect(const Rect& r) {
    gl::drawTexture(name_, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    if (texture) texture->retain();
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // One positive side is enough for the given size to be used; only when neither is positive
    // does the frame's own rect supply it.
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

} // namespace engine
