/*
 * Stores a text input's string, cut to the length limit, and draws it through the base class's
 * centred label. What is drawn is chosen at each paint: the place holder, the mask or the text
 * itself.
 */
#include "widgets/UITextField.h"

#include "engine/base/Utf16.h"

namespace CustomExt {

UITextField* UITextField::create() {
    auto* w = new UITextField();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UITextField::init() {
    if (!UIWidget::init()) return false;
    touchEnabled_ = true;
    return true;
}

void UITextField::setText(const std::string& text) {
    text_ = text;
    // A negative maximum means no limit, while 0 with the limit on empties the text.
    if (!maxLengthEnabled_ || maxLength_ < 0) return;
    size_t chars = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        // UTF-8 continuation bytes do not count, so the cut falls only before a lead byte. With a
        // maximum of 2, "aéb" is cut at byte 3 and keeps "aé".
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) continue;
        if (chars == static_cast<size_t>(maxLength_)) {
            text_.resize(i);
            return;
        }
        ++chars;
    }
}

void UITextField::paint(engine::Painter& painter) {
    TextLook look;
    look.fontName = fontName_;
    look.fontSize = static_cast<float>(fontSize_);
    if (text_.empty()) {
        // The place holder in grey until something is typed.
        look.text = placeHolder_;
        look.color = engine::Color3B(kPlaceHolderGrey, kPlaceHolderGrey, kPlaceHolderGrey);
    } else if (passwordEnabled_) {
        // One mask per character, not per byte.
        for (size_t i = engine::utf8Characters(text_); i > 0; --i) look.text += passwordStyle_;
    } else {
        look.text = text_;
    }
    paintText(painter, look);
}

void UITextField::describe(std::string& out) const {
    UIWidget::describe(out);
    // A password field never shows its text in a dump.
    out += passwordEnabled_ ? std::string(" password") : " text=\"" + text_ + "\"";
    if (!placeHolder_.empty()) out += " placeHolder=\"" + placeHolder_ + "\"";
    if (maxLengthEnabled_) out += " maxLength=" + std::to_string(maxLength_);
}

} // namespace CustomExt
