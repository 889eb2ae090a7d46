#include "widgets/UIPicture.h"

#include "engine/render/NinePart.h"
#include "engine/render/Painter.h"

namespace CustomExt {

UIPicture* UIPicture::create(const std::string& filename) {
    return engine::createWith<UIPicture>([&](UIPicture* p) { return p->initWithFile(filename); });
}

UIPicture* UIPicture::createWithSpriteFrameName(const std::string& frameName) {
    // The frame found as a sprite finds it, so a missing one is logged the same way.
    engine::Sprite* found = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!found) return nullptr;
    UIPicture* p =
        engine::createWith<UIPicture>([&](UIPicture* s) { return s->initWithSpriteFrame(found->displayFrame()); });
    if (p) p->source_ = found->getSourceName();
    return p;
}

void UIPicture::setStretch(const engine::Rect& capInsets, const engine::Size& box) {
    stretched_ = true;
    capInsets_ = capInsets;
    box_ = box;
}

void UIPicture::setClip(const engine::Rect& rect) {
    clipped_ = true;
    clip_ = rect;
}

void UIPicture::paint(engine::Painter& painter) {
    if (!stretched_ && !clipped_) {
        engine::Sprite::paint(painter);
        return;
    }
    // The box and the clip are in the holder's space: this picture's own space undone.
    const engine::AffineTransform toHolder = nodeToParentTransform().inverted();
    if (clipped_) painter.pushClip(toHolder, clip_);
    if (stretched_) {
        painter.pushTransform(toHolder, 0.f);
        engine::paintNineParts(painter, *this, capInsets_, box_, displayedColor_, displayedOpacity_,
                               engine::PaintStyle{blend_, shaderKey_});
        painter.popTransform();
    } else {
        engine::Sprite::paint(painter);
    }
    if (clipped_) painter.popClip();
}

} // namespace CustomExt
