/*
 * Keeps a label's text and look, estimates its size and hands both to paintText. Setters for
 * values that enter the estimate, namely text, font size and area, call updateContentSize; those
 * for font name and alignment only store.
 */
#include "widgets/UILabel.h"

namespace CustomExt {

UILabel* UILabel::create() {
    auto* w = new UILabel();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UILabel::init() {
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    return true;
}

void UILabel::setText(const std::string& text) {
    text_ = text;
    updateContentSize();
}

void UILabel::setFontSize(int size) {
    fontSize_ = size;
    updateContentSize();
}

void UILabel::setTextAreaSize(const engine::Size& size) {
    areaSize_ = size;
    updateContentSize();
}

engine::Size UILabel::getContentSizeOfRenderer() const {
    // Both sides must be positive: an area of 200 by 0 is ignored and the estimate is used. For
    // "Hello" at size 10 that is 0.5 * 10 * 5 = 25 wide and 10 high; a three-byte UTF-8 character
    // counts as three.
    if (areaSize_.width > 0 && areaSize_.height > 0) return areaSize_;
    // Half the font size per byte, one line.
    return engine::Size(0.5f * fontSize_ * static_cast<float>(text_.size()), static_cast<float>(fontSize_));
}

void UILabel::paint(engine::Painter& painter) {
    TextLook look;
    look.text = text_;
    look.fontName = fontName_;
    look.fontSize = static_cast<float>(fontSize_);
    // Same test as in getContentSizeOfRenderer, so a half-set area does not reach the painter;
    // keep the two alike.
    look.area = areaSize_.width > 0 && areaSize_.height > 0 ? areaSize_ : engine::Size();
    // The alignments a layout file gives are the engine's enum values.
    look.h = hAlignment_ == 1 ? engine::TextHAlignment::CENTER
                              : (hAlignment_ == 2 ? engine::TextHAlignment::RIGHT : engine::TextHAlignment::LEFT);
    // Numbers other than 1 and 2 fall back to top, as they do to left above.
    look.v = vAlignment_ == 1 ? engine::TextVAlignment::CENTER
                              : (vAlignment_ == 2 ? engine::TextVAlignment::BOTTOM : engine::TextVAlignment::TOP);
    paintText(painter, look);
}

void UILabel::describe(std::string& out) const {
    UIWidget::describe(out);
    out += " text=\"" + text_ + "\"";
    // Gives, for example, font=Thonburi:10 for a label with default settings.
    out += " font=" + fontName_ + ":" + std::to_string(fontSize_);
}

} // namespace CustomExt
