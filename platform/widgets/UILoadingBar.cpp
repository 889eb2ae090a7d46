/*
 * Shows a bar picture cut to a percentage of the widget's width, from the left or the right.
 * Changing the percentage or direction only stores a number; paintTree turns both into a clip
 * through shownRect at each paint, so the picture isn't rescaled as the bar fills.
 */
#include "widgets/UILoadingBar.h"

#include "engine/render/Painter.h"

namespace CustomExt {

UILoadingBar* UILoadingBar::create() {
    auto* w = new UILoadingBar();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UILoadingBar::init() {
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    return true;
}

void UILoadingBar::loadTexture(const std::string& file, TextureResType type) {
    loadPicture(bar_, file, type, 0, "UILoadingBar");
    updateContentSize();
}

void UILoadingBar::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    stretchPictures({&bar_}, scale9_, capInsets_);
    // A stretched bar takes the size it is given, an unstretched one that of its picture.
    ignoreContentAdaptWithSize(!enabled);
}

void UILoadingBar::setCapInsets(const engine::Rect& insets) {
    capInsets_ = insets;
    stretchPictures({&bar_}, scale9_, capInsets_);
}

void UILoadingBar::setPercent(int percent) { percent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent); }

void UILoadingBar::onSizeChanged() {
    UIWidget::onSizeChanged();
    centrePictures({&bar_});
}

// At 25 percent of a width of 200 the shown part is 50 wide, starting at x = 0, or at 150 when
// filled from the right. Any direction other than right counts as left.
engine::Rect UILoadingBar::shownRect() const {
    const float w = contentSize_.width * static_cast<float>(percent_) / 100.f;
    const float x = direction_ == LoadingBarTypeRight ? contentSize_.width - w : 0.f;
    return engine::Rect(x, 0, w, contentSize_.height);
}

void UILoadingBar::paintTree(engine::Painter& painter) {
    if (!visible_) return;
    // The whole bar picture is drawn, cut down to the part the percentage shows (with what the
    // bar holds: a bar holds nothing else in the game's layouts).
    painter.pushClip(nodeToParentTransform(), shownRect());
    UIWidget::paintTree(painter);
    painter.popClip();
}

engine::Size UILoadingBar::getContentSizeOfRenderer() const {
    // Without a picture there is no size to report, so a default one is returned.
    return bar_.sprite ? bar_.sprite->getContentSize() : engine::Size();
}

void UILoadingBar::describe(std::string& out) const {
    UIWidget::describe(out);
    describePicture(out, "bar", bar_);
    out += " percent=" + std::to_string(percent_);
    if (direction_ != LoadingBarTypeLeft) out += " direction=" + std::to_string(direction_);
}

} // namespace CustomExt
