#pragma once
// The GL calls the engine and the game make, recorded instead of drawn. Tests read the log and
// can make the next glGetError report an error.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;

constexpr GLenum GL_NO_ERROR = 0;
constexpr GLenum GL_INVALID_ENUM = 0x0500;
constexpr GLenum GL_INVALID_VALUE = 0x0501;
constexpr GLenum GL_INVALID_OPERATION = 0x0502;
constexpr GLenum GL_OUT_OF_MEMORY = 0x0505;
constexpr GLenum GL_TEXTURE_2D = 0x0DE1;
constexpr GLenum GL_TEXTURE_MIN_FILTER = 0x2801;
constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800;
constexpr GLenum GL_TEXTURE_WRAP_S = 0x2802;
constexpr GLenum GL_TEXTURE_WRAP_T = 0x2803;
constexpr GLenum GL_LINEAR = 0x2601;
constexpr GLenum GL_NEAREST = 0x2600;
constexpr GLenum GL_CLAMP_TO_EDGE = 0x812F;
constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;
constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
constexpr GLenum GL_UNSIGNED_SHORT_5_6_5 = 0x8363;
constexpr GLenum GL_UNSIGNED_SHORT_4_4_4_4 = 0x8033;
constexpr GLenum GL_UNSIGNED_SHORT_5_5_5_1 = 0x8034;
constexpr GLenum GL_ALPHA = 0x1906;
constexpr GLenum GL_RGB = 0x1907;
constexpr GLenum GL_RGBA = 0x1908;
constexpr GLenum GL_LUMINANCE = 0x1909;
constexpr GLenum GL_LUMINANCE_ALPHA = 0x190A;
constexpr GLenum GL_BGRA = 0x80E1;
constexpr GLenum GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG = 0x8C00;
constexpr GLenum GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG = 0x8C01;
constexpr GLenum GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG = 0x8C02;
constexpr GLenum GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG = 0x8C03;
constexpr GLenum GL_ETC1_RGB8_OES = 0x8D64;
constexpr GLenum GL_COMPRESSED_RGBA_S3TC_DXT1_EXT = 0x83F1;
constexpr GLenum GL_COMPRESSED_RGBA_S3TC_DXT3_EXT = 0x83F2;
constexpr GLenum GL_COMPRESSED_RGBA_S3TC_DXT5_EXT = 0x83F3;
constexpr GLenum GL_ATC_RGB_AMD = 0x8C92;
constexpr GLenum GL_ATC_RGBA_EXPLICIT_ALPHA_AMD = 0x8C93;
constexpr GLenum GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD = 0x87EE;
constexpr GLenum GL_VERTEX_SHADER = 0x8B31;
// Blend factors.
constexpr GLenum GL_ZERO = 0;
constexpr GLenum GL_ONE = 1;
constexpr GLenum GL_SRC_COLOR = 0x0300;
constexpr GLenum GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr GLenum GL_SRC_ALPHA = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum GL_DST_ALPHA = 0x0304;
constexpr GLenum GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr GLenum GL_DST_COLOR = 0x0306;
constexpr GLenum GL_ONE_MINUS_DST_COLOR = 0x0307;
constexpr GLenum GL_FRAGMENT_SHADER = 0x8B30;

struct GLCall {
    std::string name;
    std::vector<long long> args; // enums, names, sizes, in call order
    size_t dataBytes = 0;        // bytes handed over by an upload
    const void* data = nullptr;  // where an upload's bytes came from (a copy or the picture's own)
};

// What a texture name holds, as the GPU keeps it: 8-bit RGBA, top row first, decoded from the
// uploaded format.
struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class GLCallLog {
public:
    static GLCallLog& getInstance();
    std::vector<GLCall> calls() const;
    // Calls with this name, in order.
    std::vector<GLCall> callsNamed(const std::string& name) const;
    void clear();
    // The next glGetError returns this once.
    void failNext(GLenum error);
    // The first glGetError after the next call of that name returns this once.
    void failAfter(const std::string& callName, GLenum error);
    // Names handed out by glGenTextures and not deleted.
    size_t liveTextures() const;

    void record(GLCall call);
    GLenum takeError();
    GLuint newTexture();
    void deleteTexture(GLuint name);
    // The GPU's side of textures: the name bound now and what each name holds.
    void bind(GLuint name);
    GLuint bound() const;
    void store(GLuint name, std::shared_ptr<const TexturePixels> pixels);
    std::shared_ptr<const TexturePixels> pixelsOf(GLuint name) const;
    // GL_UNPACK_ALIGNMENT as last set (rows of an upload start on a multiple of it).
    void setUnpackAlignment(int alignment);
    int unpackAlignment() const;
    // Drops every texture's pixels and the binding (between tests; clear() keeps them, as the
    // textures still alive keep their names).
    void resetTextures();

private:
    mutable std::mutex mutex_;
    std::vector<GLCall> calls_;
    GLenum pendingError_ = GL_NO_ERROR;
    std::string failAfterName_;
    GLenum failAfterError_ = GL_NO_ERROR;
    GLuint nextName_ = 1;
    std::vector<GLuint> live_;
    GLuint bound_ = 0;
    std::map<GLuint, std::shared_ptr<const TexturePixels>> pixels_;
    int unpackAlignment_ = 4;
};

// The uploaded bytes of one level decoded to 8-bit RGBA, top row first; nullptr (with the reason
// in *error) for a format or type not uploaded uncompressed, a bad size or too few bytes.
std::shared_ptr<TexturePixels> decodeTexturePixels(GLenum format, GLenum type, GLsizei width, GLsizei height,
                                                   int unpackAlignment, const void* pixels, size_t bytes,
                                                   std::string* error);

namespace gl {
void genTextures(GLsizei n, GLuint* names);
void deleteTextures(GLsizei n, const GLuint* names);
void bindTexture(GLenum target, GLuint name);
void texParameteri(GLenum target, GLenum pname, GLint value);
void pixelStorei(GLenum pname, GLint value);
void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels, size_t bytes);
// The same, the bytes handed over: packed 8-bit RGBA rows become what the name holds as they are,
// without a copy; any other layout is decoded as above and the bytes freed at once.
void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, std::vector<uint8_t>&& pixels);
void compressedTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLsizei width, GLsizei height,
                          GLint border, GLsizei imageSize, const void* data);
GLenum getError();
// The pixels uploaded to a name; nullptr for an unknown name, a compressed upload or none yet.
std::shared_ptr<const TexturePixels> texturePixels(GLuint name);
// Drawing of a textured quad or a program switch, for whoever wants to see it happen.
void drawTexture(GLuint name, float x, float y, float w, float h);
void useProgram(GLuint program);
} // namespace gl

} // namespace engine
