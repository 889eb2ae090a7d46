/*
 * Builds a stretchable picture around one retained sprite and keeps the numbers that cut it into
 * nine parts. The factories make a sprite and hand it to initWithSprite, which passes it to
 * updateWithSprite; that takes over the sprite, its size and the cap insets. The insets are
 * measured in the sprite's original size, while the preferred size changes on its own. So resizing
 * leaves the cuts in the picture alone, and partRect needs only the original size and the insets.
 */
#include "engine/nodes/Scale9Sprite.h"

#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {
// Autoreleases the object only once `f` has succeeded; after a failure it is still owned here
// alone and is deleted directly.
template <class F> Scale9Sprite* make(F&& f) {
    auto* s = new Scale9Sprite();
    if (f(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
} // namespace

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* s) { return s->init(); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithSprite(Sprite::create(file), Rect()); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& insets) {
    return make([&](Scale9Sprite* s) {
        Sprite* sp = Sprite::create(file);
        // Must come before initWithSprite, which takes the original size from the sprite's content
        // size. A rect without a positive width and height leaves the whole picture in use.
        if (sp && rect.size.width > 0 && rect.size.height > 0) sp->setTextureRect(rect);
        return s->initWithSprite(sp, insets);
    });
}
Scale9Sprite* Scale9Sprite::create(const Rect& insets, const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithSprite(Sprite::create(file), insets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& insets) {
    return make([&](Scale9Sprite* s) { return s->initWithSprite(Sprite::createWithSpriteFrame(frame), insets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& insets) {
    return make([&](Scale9Sprite* s) {
        Sprite* sp = Sprite::createWithSpriteFrameName(name);
        if (sp) sp->setName(name);
        return s->initWithSprite(sp, insets);
    });
}

Scale9Sprite::~Scale9Sprite() {
    if (sprite_) sprite_->release();
}

bool Scale9Sprite::init() {
    anchor_ = Vec2(0.5f, 0.5f);
    return true;
}

bool Scale9Sprite::initWithSprite(Sprite* sprite, const Rect& insets) {
    init();
    if (!sprite) return false;
    return updateWithSprite(sprite, insets);
}

// Also resets the preferred size to the sprite's own, so a caller that wants to keep a stretched
// size has to restore it afterwards, as setSpriteFrame does.
bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& insets) {
    if (!sprite) return false;
    // Retained before the old one is released, so passing the sprite already held cannot destroy
    // it.
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    originalSize_ = sprite->getContentSize();
    preferredSize_ = originalSize_;
    Node::setContentSize(originalSize_);
    // Needs originalSize_ set first: zero insets are worked out from it. A 30x30 picture gets
    // origin 10,10 and size 10x10.
    setCapInsets(insets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (Sprite* s = Sprite::createWithSpriteFrame(frame)) {
        // A copy, because updateWithSprite overwrites preferredSize_. The insets carry over as
        // plain numbers.
        Size keep = preferredSize_;
        updateWithSprite(s, capInsets_);
        setPreferredSize(keep);
    }
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin.x == 0 && insets.origin.y == 0)
        capInsets_ = Rect(originalSize_.width / 3, originalSize_.height / 3, originalSize_.width / 3,
                          originalSize_.height / 3);
    else
        capInsets_ = insets;
}

float Scale9Sprite::getInsetRight() const { return originalSize_.width - capInsets_.origin.x - capInsets_.size.width; }
float Scale9Sprite::getInsetBottom() const {
    return originalSize_.height - capInsets_.origin.y - capInsets_.size.height;
}
void Scale9Sprite::setInsetLeft(float v) {
    // Read before origin.x changes, so the right inset stays fixed and the middle takes up the
    // difference. With a width of 30 and insets of 10, a left inset of 5 makes the middle 30 - 5 -
    // 10 = 15 wide.
    float right = getInsetRight();
    capInsets_.origin.x = v;
    capInsets_.size.width = originalSize_.width - v - right;
}
void Scale9Sprite::setInsetTop(float v) {
    float bottom = getInsetBottom();
    capInsets_.origin.y = v;
    capInsets_.size.height = originalSize_.height - v - bottom;
}
void Scale9Sprite::setInsetRight(float v) { capInsets_.size.width = originalSize_.width - capInsets_.origin.x - v; }
void Scale9Sprite::setInsetBottom(float v) { capInsets_.size.height = originalSize_.height - capInsets_.origin.y - v; }

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

void Scale9Sprite::setContentSize(const Size& size) {
    preferredSize_ = size;
    Node::setContentSize(size);
}

Rect Scale9Sprite::partRect(int column, int row) const {
    float xs[4] = {0, capInsets_.origin.x, capInsets_.origin.x + capInsets_.size.width, originalSize_.width};
    float ys[4] = {0, capInsets_.origin.y, capInsets_.origin.y + capInsets_.size.height, originalSize_.height};
    // The tables hold four cut lines for three parts, and column + 1 and row + 1 are read too, so
    // 2 is the last valid index; others give an empty rect. With a 30x30 picture cut in thirds,
    // partRect(2, 0) is x 20, y 0, 10x10.
    if (column < 0 || column > 2 || row < 0 || row > 2) return Rect();
    return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
}

void Scale9Sprite::setShaderProgramKey(const std::string& key) {
    Node::setShaderProgramKey(key);
    // The sprite is not a child, so it has to be given the key here.
    if (sprite_) sprite_->setShaderProgramKey(key);
}

void Scale9Sprite::describe(std::string& out) const {
    Node::describe(out);
    if (sprite_ && !sprite_->getSourceName().empty()) out += " src=\"" + sprite_->getSourceName() + "\"";
    char buf[96];
    std::snprintf(buf, sizeof buf, " insets=%g,%g,%g,%g", capInsets_.origin.x, capInsets_.origin.y,
                  capInsets_.size.width, capInsets_.size.height);
    out += buf;
}

} // namespace engine
