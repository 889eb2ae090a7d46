#include "engine/nodes/EditBox.h"

#include "engine/nodes/Scale9Sprite.h"

namespace engine {

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile) {
    auto* box = new EditBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->setContentSize(size);
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!backgroundFile.empty()) {
        if (Scale9Sprite* background = Scale9Sprite::create(backgroundFile)) {
            background->setPreferredSize(size);
            background->setPosition(size.width / 2, size.height / 2);
            box->addChild(background, -1);
        }
    }
    box->autorelease();
    return box;
}

namespace {
// The first `characters` characters of UTF-8 text.
std::string cutUtf8(const std::string& text, size_t characters) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}
} // namespace

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ >= 0 ? cutUtf8(text, static_cast<size_t>(maxLength_)) : text;
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    setText(text_);
}

void EditBox::describe(std::string& out) const {
    Node::describe(out);
    if (inputFlag_ == InputFlag::Password)
        out += " password length=" + std::to_string(text_.size());
    else
        out += " text=\"" + text_ + "\"";
}

} // namespace engine
