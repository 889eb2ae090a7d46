#include "engine/labels/LabelTTF.h"

#include "engine/base/Utf16.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

LabelTTF* LabelTTF::create() {
    auto* l = new LabelTTF();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, Size(), TextHAlignment::CENTER, TextVAlignment::TOP);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size, const Size& d,
                           TextHAlignment h, TextVAlignment v) {
    auto* l = new LabelTTF();
    if (l->initWithString(text, font, size, d, h, v)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LabelTTF::init() { return initWithString("", "Helvetica", 12); }

bool LabelTTF::initWithString(const std::string& text, const std::string& font, float size, const Size& d,
                              TextHAlignment h, TextVAlignment v) {
    anchor_ = Vec2(0.5f, 0.5f);
    fontName_ = font;
    fontSize_ = size;
    dimensions_ = d;
    hAlignment_ = h;
    vAlignment_ = v;
    text_ = text;
    updateSize();
    return true;
}

Size LabelTTF::estimateSize(const std::string& text, float fontSize) {
    if (text.empty()) return Size();
    std::u16string u = utf8ToUtf16(text);
    size_t longest = 0, cur = 0, lines = 1;
    for (char16_t c : u) {
        if (c == u'\n') {
            ++lines;
            cur = 0;
            continue;
        }
        longest = std::max(longest, ++cur);
    }
    return Size(std::ceil(static_cast<float>(longest) * fontSize * kWidthPerEm),
                std::ceil(static_cast<float>(lines) * fontSize * kLineHeightPerEm));
}

void LabelTTF::updateSize() {
    if (dimensions_.width > 0 || dimensions_.height > 0)
        setContentSize(dimensions_);
    else
        setContentSize(estimateSize(text_, fontSize_));
}

void LabelTTF::setString(const std::string& text) {
    text_ = text;
    updateSize();
}

void LabelTTF::setFontSize(float size) {
    fontSize_ = size;
    updateSize();
}

void LabelTTF::setDimensions(const Size& d) {
    dimensions_ = d;
    updateSize();
}

void LabelTTF::describe(std::string& out) const {
    Node::describe(out);
    char buf[64];
    std::snprintf(buf, sizeof buf, " size=%g", fontSize_);
    out += " text=\"" + text_ + "\" font=\"" + fontName_ + "\"" + buf;
}

} // namespace engine
