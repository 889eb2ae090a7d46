#pragma once
// A texture: its pixel size, format and the key it is cached under. No GL in this engine; the
// GL calls a texture would make are recorded by the texture cache.
#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>

namespace engine {

class Texture2D : public Ref {
public:
    enum class PixelFormat { AUTO = 0, BGRA8888, RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

    static Texture2D* create(const std::string& key, int pixelsWide, int pixelsHigh,
                             PixelFormat format = PixelFormat::RGBA8888);
    const std::string& getKey() const { return key_; }
    int getPixelsWide() const { return wide_; }
    int getPixelsHigh() const { return high_; }
    Size getContentSize() const { return Size(static_cast<float>(wide_), static_cast<float>(high_)); }
    PixelFormat getPixelFormat() const { return format_; }

protected:
    std::string key_;
    int wide_ = 0;
    int high_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
};

// A rectangle of a texture, as a sprite sheet names it.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());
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
