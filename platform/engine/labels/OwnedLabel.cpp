// A label painted by the node that owns it; see OwnedLabel.h.
#include "engine/labels/OwnedLabel.h"

#include "engine/labels/LabelTTF.h"
#include "engine/render/Painter.h"

namespace engine {

OwnedLabel::~OwnedLabel() {
    if (label_) label_->release();
}

void OwnedLabel::paint(Painter& painter, const TextLook& look, const Vec2& at, const Vec2& anchor,
                       const Color3B& ownerColor, uint8_t ownerOpacity) {
    if (look.text.empty() || look.fontSize <= 0) return;
    if (!label_) {
        label_ = LabelTTF::create();
        if (!label_) return;
        label_->retain();
    }
    // The label renders its text again only when one of these changed.
    label_->setFontName(look.fontName.empty() ? LabelTTF::kDefaultFontName : look.fontName);
    label_->setFontSize(look.fontSize);
    label_->setDimensions(look.area);
    label_->setString(look.text);
    label_->setHorizontalAlignment(look.h);
    label_->setVerticalAlignment(look.v);
    label_->setColor(look.color);
    label_->updateDisplayedColor(ownerColor);
    label_->setOpacity(255);
    label_->updateDisplayedOpacity(ownerOpacity);
    const Size& box = label_->getContentSize();
    AffineTransform place;
    place.tx = at.x - anchor.x * box.width;
    place.ty = at.y - anchor.y * box.height;
    painter.pushTransform(place, 0.f);
    label_->paint(painter);
    painter.popTransform();
}

} // namespace engine
