#pragma once
// A picture on screen: a texture or a sprite frame, with flips.
#include "engine/nodes/Node.h"
#include "engine/textures/Texture2D.h"

#include <functional>
#include <string>

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    // nullptr when the picture cannot be had.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // The same, with the frame the frame loader answers for the name already in hand (null: it
    // has none); a caller that keeps what it found asks no look-up again.
    static Sprite* createWithSpriteFrameName(const std::string& frameName, SpriteFrame* found);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    virtual void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame_ == frame; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    const std::string& getSourceName() const { return source_; }
    // The name of the frame on show now; the source name while no named frame is shown.
    const std::string& getShownFrameName() const;

    // Where pictures and frames come from; the texture and frame caches install these.
    using TextureLoader = std::function<Texture2D*(const std::string& filename)>;
    using FrameLoader = std::function<SpriteFrame*(const std::string& frameName)>;
    static void setTextureLoader(TextureLoader loader);
    static void setFrameLoader(FrameLoader loader);

    // The picture of its texture rectangle; the placeholder box when the picture cannot be had.
    void paint(Painter& painter) override;

    std::string typeName() const override { return "Sprite"; }
    void describe(std::string& out) const override;

protected:
    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    std::string source_;
};

} // namespace engine
