/*
 * Makes sprites from files, textures or sprite frames and holds references to the texture and
 * frame in use. Two replaceable loaders, shared by all sprites, turn file names into textures and
 * frame names into frames. File and texture sprites take their size from the texture rect, while
 * frame sprites go through setDisplayFrame and take the frame's original size. The source name is
 * kept apart from the frame, so describe can tell when the frame on show has changed.
 */
#include "engine/nodes/Sprite.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
Sprite::TextureLoader& textureLoader() {
    // Constructed on first use, so a loader can be set even while other static objects are still
    // being initialised.
    static Sprite::TextureLoader l;
    return l;
}
Sprite::FrameLoader& frameLoader() {
    static Sprite::FrameLoader l;
    return l;
}
template <class F> Sprite* make(F&& initFn) { return createWith<Sprite>(std::forward<F>(initFn)); }
} // namespace

void Sprite::setTextureLoader(TextureLoader loader) { textureLoader() = std::move(loader); }
void Sprite::setFrameLoader(FrameLoader loader) { frameLoader() = std::move(loader); }

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& f) {
    return make([&](Sprite* s) { return s->initWithFile(f); });
}
Sprite* Sprite::createWithTexture(Texture2D* t) {
    return make([&](Sprite* s) {
        // A null texture gives a zero rect, and the result is a sprite of size 0x0 without a
        // texture, not a failure.
        return s->initWithTexture(t, Rect(0, 0, t ? t->getContentSize().width : 0, t ? t->getContentSize().height : 0));
    });
}
Sprite* Sprite::createWithTexture(Texture2D* t, const Rect& r) {
    return make([&](Sprite* s) { return s->initWithTexture(t, r); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* f) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(f); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // With no frame loader set the frame is null, which the overload below logs and answers with
    // nullptr.
    return createWithSpriteFrameName(name, frameLoader() ? frameLoader()(name) : nullptr);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name, SpriteFrame* frame) {
    if (!frame) {
        engine::log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    Sprite* s = createWithSpriteFrame(frame);
    // Records the name that was asked for, which may differ from the frame's own name.
    if (s) s->source_ = name;
    return s;
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

bool Sprite::init() {
    anchor_ = Vec2(0.5f, 0.5f);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    init();
    Texture2D* t = textureLoader() ? textureLoader()(filename) : nullptr;
    if (!t) {
        // Without a texture cache a picture that exists still makes a sprite of unknown size.
        if (textureLoader()) return false;
        const std::string full = FileUtils::getInstance()->fullPathForArt(filename);
        if (full.empty()) return false;
        // The size is given as 0x0, so the texture rect set below is empty too.
        t = Texture2D::create(full, 0, 0);
    }
    source_ = filename;
    return initWithTexture(t, Rect(0, 0, t->getContentSize().width, t->getContentSize().height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    init();
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    init();
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one is released, in case the old one holds the
    // last other reference to it.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

const std::string& Sprite::getShownFrameName() const {
    return frame_ && !frame_->getName().empty() ? frame_->getName() : source_;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retaining first also covers being given the frame already shown, which would otherwise lose
    // its reference before being used again.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    setTexture(frame->getTexture());
    // Set directly, because setTextureRect would size the sprite by the rect. A frame with a 60x40
    // rect and an original size of 64x64 makes a 64x64 sprite.
    rect_ = frame->getRect();
    setContentSize(frame->getOriginalSize());
}

void Sprite::describe(std::string& out) const {
    Node::describe(out);
    if (!source_.empty()) out += " src=\"" + source_ + "\"";
    // The frame on show, once it is no longer the one the sprite was made from.
    if (frame_ && !frame_->getName().empty() && frame_->getName() != source_)
        out += " frame=\"" + frame_->getName() + "\"";
    if (flipX_) out += " flipX";
    if (flipY_) out += " flipY";
}

} // namespace engine
