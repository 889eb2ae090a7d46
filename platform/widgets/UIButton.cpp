/*
 * Loads a button's three pictures, stretches and centres them together, and paints the title from
 * stored fields. The normal picture alone sets the content size, so only its loader calls
 * updateContentSize, while the other two loaders hide their sprite. The scale-nine flag and the
 * cap insets are kept as fields and handed on together whenever either changes.
 */
#include "widgets/UIButton.h"

namespace CustomExt {

UIButton* UIButton::create() {
    auto* w = new UIButton();
    // Autoreleased only once init has succeeded; a failed widget is deleted at once and the caller
    // gets nullptr.
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UIButton::init() {
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    touchEnabled_ = true;
    return true;
}

void UIButton::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                            TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void UIButton::loadTextureNormal(const std::string& file, TextureResType type) {
    loadPicture(normal_, file, type, 0, "UIButton");
    updateContentSize();
}

void UIButton::loadTexturePressed(const std::string& file, TextureResType type) {
    loadPicture(pressed_, file, type, 0, "UIButton");
    // Hidden on loading, so that it does not cover the normal picture; the sprite is tested first
    // because a slot may hold none.
    if (pressed_.sprite) pressed_.sprite->setVisible(false);
}

void UIButton::loadTextureDisabled(const std::string& file, TextureResType type) {
    loadPicture(disabled_, file, type, 0, "UIButton");
    if (disabled_.sprite) disabled_.sprite->setVisible(false);
}

// Scale-nine: the picture on show stretched over the widget's box.
void UIButton::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    stretchPictures({&normal_, &pressed_, &disabled_}, scale9_, capInsets_);
    // With scale-nine on, the widget keeps its asked size instead of following the picture.
    ignoreContentAdaptWithSize(!enabled);
}

void UIButton::setCapInsets(const engine::Rect& insets) {
    // Stored even while scale-nine is off, so the insets and the flag may be set in either order.
    capInsets_ = insets;
    stretchPictures({&normal_, &pressed_, &disabled_}, scale9_, capInsets_);
}

engine::Size UIButton::getContentSizeOfRenderer() const {
    // No normal picture means an empty size, even when the other two are loaded.
    return normal_.sprite ? normal_.sprite->getContentSize() : engine::Size();
}

void UIButton::onSizeChanged() {
    UIWidget::onSizeChanged();
    centrePictures({&normal_, &pressed_, &disabled_});
}

void UIButton::paint(engine::Painter& painter) {
    // The look is built afresh on each paint, which is why the title setters need only store their
    // value.
    TextLook look;
    look.text = titleText_;
    look.fontName = titleFontName_;
    look.fontSize = titleFontSize_;
    look.color = titleColor_;
    paintText(painter, look);
}

void UIButton::describe(std::string& out) const {
    UIWidget::describe(out);
    describePicture(out, "normal", normal_);
    describePicture(out, "pressed", pressed_);
    describePicture(out, "disabled", disabled_);
    if (!titleText_.empty()) out += " title=\"" + titleText_ + "\"";
}

} // namespace CustomExt
