#pragma once
// A texture: pixel size, format, the key it is cached under and its GL name. There is no GPU:
// uploads and draws go through the recorded GL calls (engine/textures/GL.h).
#include "engine/textures/GL.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // Numbers as the pixel-format tables of the game use them.
    enum class PixelFormat {
        AUTO = 0,
        BGRA8888,
        RGBA8888,
        RGB888,
        RGB565,
        A8,
        I8,
        AI88,
        RGBA4444,
        RGB5A1,
        PVRTC4 = 10,
        PVRTC4A,
        PVRTC2,
        PVRTC2A,
        ETC = 14,
        S3TC_DXT1 = 15,
        S3TC_DXT3 = 16,
        S3TC_DXT5 = 17,
        ATC_RGB = 18,
        ATC_EXPLICIT_ALPHA = 19,
        ATC_INTERPOLATED_ALPHA = 20
    };

    // A texture of that size without pixels (state only).
    static Texture2D* create(const std::string& key, int pixelsWide, int pixelsHigh,
                             PixelFormat format = PixelFormat::RGBA8888);
    Texture2D();
    ~Texture2D() override;

    // Uploads the picture's pixels in `format` (AUTO = the default format for new textures).
    virtual bool initWithImage(Image* image, PixelFormat format = PixelFormat::AUTO);
    // The same, taking the picture's pixels instead of copying them (the image is left empty): a
    // 32-bit texture keeps the very bytes the picture decoded, a narrower one frees them once
    // converted. For a picture nobody else reads.
    bool initWithImagePixels(Image* image, PixelFormat format = PixelFormat::AUTO);
    // Raw pixels of `format`, width x height.
    virtual bool initWithData(const void* data, size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                              const Size& contentSize);
    // The same, the bytes handed over to the texture instead of copied.
    bool initWithPixels(std::vector<unsigned char>&& data, PixelFormat format, int pixelsWide, int pixelsHigh,
                        const Size& contentSize);

    // The format given to textures made from pictures with AUTO.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat defaultAlphaPixelFormat();
    static unsigned bitsPerPixelForFormat(PixelFormat format);

    void setKey(const std::string& key) { key_ = key; }
    const std::string& getKey() const { return key_; }
    int getPixelsWide() const { return wide_; }
    int getPixelsHigh() const { return high_; }
    const Size& getContentSize() const { return contentSize_; }
    PixelFormat getPixelFormat() const { return format_; }
    GLuint getName() const { return name_; }
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    bool hasMipmaps() const { return hasMipmaps_; }
    float getMaxS() const { return maxS_; }
    float getMaxT() const { return maxT_; }
    const std::string& getShaderProgramKey() const { return shaderKey_; }
    void setShaderProgramKey(const std::string& key) { shaderKey_ = key; }

    virtual void drawAtPoint(const Vec2& point);
    virtual void drawInRect(const Rect& rect);

protected:
    // The format a picture goes up in when `format` is asked; false (logged) for no picture.
    static bool uploadFormatFor(const Image* image, PixelFormat& format);
    // Uploads data (taking *owned's bytes when given) after the checks both kinds of init make.
    bool upload(const void* data, size_t length, std::vector<unsigned char>* owned, PixelFormat format, int w, int h,
                const Size& size);
    // Drops the GL name, if any.
    void releaseGLName();
    // Replaces the GL name by a new, bound one: linear filters, clamped to the edge.
    void bindNewGLName();
    // The unpack alignment of rows that many bytes long: 8, 4, 2 or 1, the largest dividing it.
    static int unpackAlignmentFor(unsigned long long rowBytes);

    std::string key_;
    int wide_ = 0;
    int high_ = 0;
    Size contentSize_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    GLuint name_ = 0;
    bool premultipliedAlpha_ = false;
    bool hasMipmaps_ = false;
    float maxS_ = 1.f;
    float maxT_ = 1.f;
    std::string shaderKey_ = "ShaderPositionTexture";
};

// A rectangle of a texture, as a sprite sheet names it.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false, const Vec2& offset = Vec2(),
                               const Size& originalSize = Size());
    ~SpriteFrame() override;
    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

} // namespace engine
