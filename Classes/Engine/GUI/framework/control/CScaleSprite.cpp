/*
 * Makes sprites from picture files and cached frames, and reports a missing picture on screen. The
 * factories go through complain() before they hand back null, so a caller still has to test the
 * result. The two methods that swap the picture of a living sprite stay quiet on a null texture
 * and leave the sprite as it was. Creation and both swaps set the texture, a rectangle that covers
 * it whole and source_ together, so that the three describe the same picture.
 */
#include "Engine/GUI/framework/control/CScaleSprite.h"

#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/textures/TextureCache.h"

void CScaleSprite::complain(const std::string& name) {
    engine::MessageBox::show("khong co anh?" + name, "Thong bao");
    engine::logAssert("cant create CScaleSprite", __FUNCTION__, __LINE__);
}

CScaleSprite* CScaleSprite::create(const std::string& fileName) {
    engine::Texture2D* texture = Utility::createTexture(fileName, false);
    if (!texture) {
        complain(fileName);
        return nullptr;
    }
    auto* s = new CScaleSprite();
    engine::Size size = texture->getContentSize();
    s->initWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    s->source_ = fileName;
    // The caller does not own the result: it must add the sprite to a parent or retain it before
    // the pool drains.
    s->autorelease();
    return s;
}

engine::Sprite* CScaleSprite::createWithSpriteFrameName(const std::string& frameName) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!s) complain(frameName);
    return s;
}

engine::Sprite* CScaleSprite::createWithSpriteFrameName(const std::string& frameName, engine::SpriteFrame* found) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frameName, found);
    if (!s) complain(frameName);
    return s;
}

void CScaleSprite::replaceTexture(const std::string& fileName) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(ScreenUtils::fileFull(fileName));
    if (!texture) return;
    setTexture(texture);
    engine::Size size = texture->getContentSize();
    // The old rectangle was measured on the previous picture, which may have had another size, so
    // it is set again from the new one.
    setTextureRect(engine::Rect(0, 0, size.width, size.height));
    source_ = fileName;
}

void CScaleSprite::showTexture(engine::Texture2D* texture, const std::string& fileName) {
    if (!texture) return;
    setTexture(texture);
    engine::Size size = texture->getContentSize();
    setTextureRect(engine::Rect(0, 0, size.width, size.height));
    source_ = fileName;
}
