/*
 * Shows text through a renderer node that comes either from installed hooks or, without them, from
 * a plain node holding one child per character. initRenderer makes that choice once per label and
 * records it in hooked_, which setFntFile, setText and getStringValue then follow. Both setters
 * store their value first, pass it to the renderer and finish with updateContentSize, as the
 * renderer's size may have changed. The hooks and colour handlers are shared by every label and
 * looked up at each call, so they must stay installed while labels made with them are in use.
 */
#include "widgets/UILabelBMFont.h"

namespace CustomExt {
namespace {
// A static inside a function is built on first use, so hooks can be installed even while other
// globals are still being constructed.
UILabelBMFont::RendererHooks& hooks() {
    static UILabelBMFont::RendererHooks h;
    return h;
}
UILabelBMFont::RangeColorer& rangeColorer() {
    static UILabelBMFont::RangeColorer f;
    return f;
}
UILabelBMFont::TextColorer& textColorer() {
    static UILabelBMFont::TextColorer f;
    return f;
}
constexpr float kPlainLetterWidth = 10.f;
constexpr float kPlainLineHeight = 20.f;
} // namespace

void UILabelBMFont::setRendererHooks(RendererHooks h) { hooks() = std::move(h); }

void UILabelBMFont::setColorSegmentHandlers(RangeColorer range, TextColorer text) {
    rangeColorer() = std::move(range);
    textColorer() = std::move(text);
}

UILabelBMFont* UILabelBMFont::create() {
    auto* w = new UILabelBMFont();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UILabelBMFont::init() {
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    return true;
}

void UILabelBMFont::initRenderer() {
    const RendererHooks& h = hooks();
    engine::Node* node = nullptr;
    // getText isn't required here because getStringValue can fall back on text_. A factory that
    // returns null also ends in the plain node.
    if (h.create && h.setFntFile && h.setText) node = h.create();
    hooked_ = node != nullptr;
    setRenderer(node ? node : engine::Node::create());
}

void UILabelBMFont::setFntFile(const std::string& file) {
    fntFile_ = file;
    if (hooked_) {
        hooks().setFntFile(renderer_, file);
        // Taken from getStringValue, not text_, so a text the renderer was given without the
        // widget survives a change of font.
        hooks().setText(renderer_, getStringValue());
    }
    updateContentSize();
}

void UILabelBMFont::setText(const std::string& text) {
    text_ = text;
    if (hooked_)
        hooks().setText(renderer_, text);
    else
        plainSetText();
    updateContentSize();
}

// One child per character at its UTF-16 index, a fixed advance per character.
void UILabelBMFont::plainSetText() {
    // Old letters go first, as the new ones reuse the same tags from 0.
    renderer_->removeAllChildren();
    int index = 0;
    float x = 0;
    for (size_t i = 0; i < text_.size();) {
        unsigned char c = static_cast<unsigned char>(text_[i]);
        // The lead byte gives the length of the UTF-8 sequence: 0xC3 >> 5 is 6, so two bytes. A
        // byte that can't lead a sequence counts as one character, so the loop moves on whatever
        // the input.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text takes just the bytes that are left.
        if (i + len > text_.size()) len = text_.size() - i;
        engine::Node* letter = engine::Node::create();
        letter->setContentSize(engine::Size(kPlainLetterWidth, kPlainLineHeight));
        letter->setPosition(engine::Vec2(x, 0));
        renderer_->addChild(letter, 0, index);
        x += kPlainLetterWidth;
        // Four-byte characters take a surrogate pair in UTF-16. With one between "a" and "b", the
        // tags are 0, 1 and 3, while x still runs 0, 10, 20.
        index += len == 4 ? 2 : 1;
        i += len;
    }
    renderer_->setContentSize(engine::Size(x, text_.empty() ? 0.f : kPlainLineHeight));
}

std::string UILabelBMFont::getStringValue() const {
    if (hooked_ && hooks().getText) return hooks().getText(renderer_);
    return text_;
}

void UILabelBMFont::setColorSegment(const engine::Color3B& color, int from, int to) {
    // Without a handler the call does nothing.
    if (rangeColorer()) rangeColorer()(this, color, from, to);
}

void UILabelBMFont::setColorSegment(const engine::Color3B& color, const std::string& text) {
    if (textColorer()) textColorer()(this, color, text);
}

void UILabelBMFont::describe(std::string& out) const {
    UIWidget::describe(out);
    out += " text=\"" + getStringValue() + "\"";
    if (!fntFile_.empty()) out += " fnt=\"" + fntFile_ + "\"";
}

} // namespace CustomExt
