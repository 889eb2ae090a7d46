/*
 * Creates autoreleased texture records, without loading pixels, and frames that cut a rectangle
 * from one. A frame retains its texture until destroyed.
 */
#include "engine/Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& key, int w, int h, PixelFormat format) {
    auto* t = new Texture2D();
    t->key_ = key;
    t->wide_ = w;
    t->high_ = h;
    t->format_ = format;
    t->autorelease();
    return t;
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    if (texture) texture->retain();
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // A zero originalSize with a 40 x 30 rect gives 40 x 30; one positive side keeps the argument.
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

} // namespace engine
