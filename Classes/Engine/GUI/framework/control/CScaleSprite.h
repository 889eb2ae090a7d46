#pragma once
// The game's sprite from a picture file, with a visible complaint when the picture is missing.
#include "engine/nodes/Sprite.h"

#include <string>

class CScaleSprite : public engine::Sprite {
public:
    // nullptr, after a native message box and an assertion report, when the picture is missing.
    static CScaleSprite* create(const std::string& fileName);
    // A plain sprite of a cached frame; the same complaint when the frame is missing.
    static engine::Sprite* createWithSpriteFrameName(const std::string& frameName);
    // The same with the frame already found for the name (null: there is none).
    static engine::Sprite* createWithSpriteFrameName(const std::string& frameName, engine::SpriteFrame* found);

    float getWidth() const { return contentSize_.width; }
    float getHeight() const { return contentSize_.height; }
    // Shows another picture when it can be loaded; otherwise nothing changes.
    void replaceTexture(const std::string& fileName);
    // Create(fileName)'s picture on this sprite: `texture` whole, as create() would have found it.
    void showTexture(engine::Texture2D* texture, const std::string& fileName);

    void setScaleX(float s) override { engine::Sprite::setScaleX(s); }
    float getScaleX() const { return engine::Sprite::getScaleX(); }
    void setScaleY(float s) override { engine::Sprite::setScaleY(s); }
    float getScaleY() const { return engine::Sprite::getScaleY(); }
    void setScale(float s) override { engine::Sprite::setScale(s); }
    float getScale() const { return engine::Sprite::getScale(); }

    std::string typeName() const override { return "CScaleSprite"; }

private:
    static void complain(const std::string& name);
};
