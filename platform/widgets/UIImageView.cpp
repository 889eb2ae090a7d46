/*
 * Shows a single picture, which can be flipped or stretched as scale-nine. Loading copies the
 * widget's flip flags to the sprite and refreshes the content size; later flip calls go to both
 * the widget and the sprite.
 */
#include "widgets/UIImageView.h"

namespace CustomExt {

UIImageView* UIImageView::create() {
    auto* w = new UIImageView();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UIImageView::init() {
    if (!UIWidget::init()) return false;
    // The widget starts by following its picture's size; setScale9Enabled(true) ends that.
    ignoreSize_ = true;
    return true;
}

void UIImageView::loadTexture(const std::string& file, TextureResType type) {
    loadPicture(picture_, file, type, 0, "UIImageView");
    if (picture_.sprite) {
        // The flags are applied again at each load, so a flip asked for before the picture existed
        // is not lost.
        picture_.sprite->setFlipX(flipX_);
        picture_.sprite->setFlipY(flipY_);
    }
    updateContentSize();
}

void UIImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // A scale-nine picture stretches to the asked size.
    stretchPictures({&picture_}, scale9_, capInsets_);
    ignoreContentAdaptWithSize(!enabled);
}

void UIImageView::setCapInsets(const engine::Rect& insets) {
    // Kept even while scale-nine is off; a later setScale9Enabled passes it on.
    capInsets_ = insets;
    stretchPictures({&picture_}, scale9_, capInsets_);
}

void UIImageView::setFlipX(bool flip) {
    // The base call comes first and is made even without a sprite.
    UIWidget::setFlipX(flip);
    if (picture_.sprite) picture_.sprite->setFlipX(flip);
}

void UIImageView::setFlipY(bool flip) {
    UIWidget::setFlipY(flip);
    if (picture_.sprite) picture_.sprite->setFlipY(flip);
}

engine::Size UIImageView::getContentSizeOfRenderer() const {
    // An image view without a picture has an empty content size.
    return picture_.sprite ? picture_.sprite->getContentSize() : engine::Size();
}

void UIImageView::onSizeChanged() {
    UIWidget::onSizeChanged();
    centrePictures({&picture_});
}

void UIImageView::describe(std::string& out) const {
    UIWidget::describe(out);
    describePicture(out, "src", picture_);
    if (scale9_) out += " scale9";
}

} // namespace CustomExt
