#pragma once
// A picture stretched by its nine parts: the corners keep their size, the edges stretch one
// way and the middle both. The stretched size is the content size (the preferred size).
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets = Rect());
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    ~Scale9Sprite() override;

    bool init() override;
    // The picture's own sprite; false when it cannot be had.
    virtual bool initWithSprite(Sprite* sprite, const Rect& capInsets);
    bool updateWithSprite(Sprite* sprite, const Rect& capInsets);
    void setSpriteFrame(SpriteFrame* frame);

    // Zero insets mean the middle third in each direction.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    float getInsetLeft() const { return capInsets_.origin.x; }
    float getInsetTop() const { return capInsets_.origin.y; }
    float getInsetRight() const;
    float getInsetBottom() const;
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setContentSize(const Size& size) override;
    const Size& getOriginalSize() const { return originalSize_; }
    Sprite* getSprite() const { return sprite_; }
    // The nine parts' rectangles in the picture (left to right, bottom to top).
    Rect partRect(int column, int row) const;

    void setShaderProgramKey(const std::string& key) override;

    void paint(Painter& painter) override;

    std::string typeName() const override { return "Scale9Sprite"; }
    void describe(std::string& out) const override;

private:
    Sprite* sprite_ = nullptr; // retained, not a child
    Rect capInsets_;
    Size originalSize_;
    Size preferredSize_;
};

} // namespace engine
