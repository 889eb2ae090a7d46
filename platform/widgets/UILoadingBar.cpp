#include "widgets/UILoadingBar.h"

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
    ignoreContentAdaptWithSize(!enabled);
}

void UILoadingBar::setPercent(int percent) { percent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent); }

engine::Size UILoadingBar::getContentSizeOfRenderer() const {
    return bar_.sprite ? bar_.sprite->getContentSize() : engine::Size();
}

void UILoadingBar::describe(std::string& out) const {
    UIWidget::describe(out);
    describePicture(out, "bar", bar_);
    out += " percent=" + std::to_string(percent_);
    if (direction_ != LoadingBarTypeLeft) out += " direction=" + std::to_string(direction_);
}

} // namespace CustomExt
