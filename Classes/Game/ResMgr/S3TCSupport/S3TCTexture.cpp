/*
 * Turns a decoded or still compressed picture into a GL texture. initWithImage only unpacks the
 * picture object; initWithMipmaps looks the format number up in a table, creates the GL name,
 * uploads level 0 by the call that fits and then fills in the fields inherited from Texture2D.
 * Those fields are written only after the upload went through, so a false return leaves them as
 * they were.
 */
#include "Game/ResMgr/S3TCSupport/S3TCTexture.h"

#include "Game/ResMgr/CustomImage.h"
#include "engine/textures/GL.h"
#include "engine/base/Log.h"

#include <map>

using namespace engine;

namespace {
// The two middle fields are wider than GLenum so that they can hold -1, which marks compressed
// formats: their upload call takes neither a format nor a type.
struct PixelFormatInfo {
    GLenum internalFormat;
    long long format;
    long long type;
    int bpp;
    bool compressed;
    bool alpha;
};

// Keyed by the number that the picture gives as its render format. A number without a row here is
// refused by initWithMipmaps.
const std::map<int, PixelFormatInfo>& formatTable() {
    static const std::map<int, PixelFormatInfo> table = {
        {1, {GL_BGRA, GL_BGRA, GL_UNSIGNED_BYTE, 32, false, true}},
        {2, {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true}},
        {3, {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false}},
        {4, {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false}},
        {5, {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false}},
        {6, {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false}},
        {7, {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true}},
        {8, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true}},
        {9, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true}},
        {10, {GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, -1, -1, 4, true, false}},
        {11, {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, -1, -1, 4, true, true}},
        {12, {GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, -1, -1, 2, true, false}},
        {13, {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, -1, -1, 2, true, true}},
        {14, {GL_ETC1_RGB8_OES, -1, -1, 4, true, false}},
        {15, {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, -1, -1, 4, true, false}},
        {18, {GL_ATC_RGB_AMD, -1, -1, 4, true, false}},
        {19, {GL_ATC_RGBA_EXPLICIT_ALPHA_AMD, -1, -1, 8, true, false}},
        {20, {GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD, -1, -1, 8, true, false}},
    };
    return table;
}

// Reading the error also clears it in GL, so a call here changes what a later getError returns.
void checkGLError(const char* file, const char* function, int line) {
    GLenum e = gl::getError();
    if (e != GL_NO_ERROR) engine::log("OpenGL error 0x%04X in %s %s %d\n", e, file, function, line);
}
} // namespace

S3TCTexture::S3TCTexture() = default;
S3TCTexture::~S3TCTexture() = default;

bool S3TCTexture::initWithImage(CustomImage* picture) {
    if (!picture) {
        engine::log("S3TCTexture: no picture to make a texture of");
        return false;
    }
    // Single-level pictures go the same way as those with mipmaps: level 0 is uploaded.
    return initWithMipmaps(picture->getMipmaps(), picture->getNumberOfMipmaps(), picture->getRenderFormat(),
                           picture->getWidth(), picture->getHeight());
}

// Needs level 0 to hold len bytes that fit the width, height and format given. Further levels may
// be passed but are not uploaded, which is why hasMipmaps_ ends as false.
bool S3TCTexture::initWithMipmaps(const MipmapInfo* levels, int count, int pixelFormat, int width, int height) {
    if (count < 1 || !levels) {
        engine::log("S3TCTexture: no level to upload (%d)", count);
        return false;
    }
    auto it = formatTable().find(pixelFormat);
    if (it == formatTable().end()) {
        engine::log("S3TCTexture: pixel format %d not supported", pixelFormat);
        return false;
    }
    const PixelFormatInfo& info = it->second;
    // Rows are packed without padding, while GL expects them by default to start at multiples of 4
    // bytes. A row of 5 pixels at 24 bits has 15 bytes, and with the wrong alignment each
    // following row would be read shifted. Compressed data has no pixel rows, so 1 does for it. A
    // negative width counts as 0.
    const unsigned long long rowBytes = static_cast<unsigned long long>(width > 0 ? width : 0) * info.bpp / 8;
    gl::pixelStorei(GL_UNPACK_ALIGNMENT, info.compressed ? 1 : unpackAlignmentFor(rowBytes));
    bindNewGLName();
    // Takes an error left by earlier calls out of the way, so that the check after the upload is
    // less likely to blame the upload for it.
    checkGLError(__FILE__, __FUNCTION__, __LINE__);

    if (info.compressed)
        gl::compressedTexImage2D(GL_TEXTURE_2D, 0, info.internalFormat, width, height, 0, levels[0].len,
                                 levels[0].address);
    else
        gl::texImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info.internalFormat), width, height, 0,
                       static_cast<GLenum>(info.format), static_cast<GLenum>(info.type), levels[0].address,
                       static_cast<size_t>(levels[0].len));
    GLenum err = gl::getError();
    if (err != GL_NO_ERROR) {
        engine::log("S3TCTexture: error uploading level %d: 0x%04X", 0, err);
        return false;
    }
    contentSize_ = Size(static_cast<float>(width), static_cast<float>(height));
    wide_ = width;
    high_ = height;
    // The table's number is stored as the engine's pixel format without translation, so the two
    // numberings have to agree.
    format_ = static_cast<PixelFormat>(pixelFormat);
    // The picture fills the whole texture, with no padding, so the texture coordinates run up to
    // 1.
    maxS_ = 1.f;
    maxT_ = 1.f;
    premultipliedAlpha_ = false;
    hasMipmaps_ = false;
    shaderKey_ = "ShaderPositionTexture";
    return true;
}

bool S3TCTexture::initWithS3TCFile(const std::string&) { return false; }

void S3TCTexture::drawAtPoint(const Vec2& point) { Texture2D::drawAtPoint(point); }
void S3TCTexture::drawInRect(const Rect& rect) { Texture2D::drawInRect(rect); }
