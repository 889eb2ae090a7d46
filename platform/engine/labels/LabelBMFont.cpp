/*
 * Lays out text from a bitmap font as one child sprite per drawn letter. The setters for font,
 * text, width and alignment store their value and call createFontChars(), which throws the old
 * children away and builds the layout anew. That layout has two passes: the first places glyphs
 * and measures lines, the second aligns them and makes the sprites. The configuration is shared
 * with the font cache, while the texture is held by a retain of the label's own.
 */
#include "engine/labels/LabelBMFont.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/base/Utf16.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

LabelBMFont* LabelBMFont::create() {
    auto* l = new LabelBMFont();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fnt, float width, TextHAlignment a,
                                 const Vec2& offset) {
    auto* l = new LabelBMFont();
    if (l->initWithString(text, fnt, width, a, offset)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LabelBMFont::~LabelBMFont() {
    // Balances the retain() in setFntFile().
    if (texture_) texture_->release();
}

bool LabelBMFont::init() {
    anchor_ = Vec2(0.5f, 0.5f);
    cascadeColor_ = true;
    cascadeOpacity_ = true;
    return true;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fnt, float width, TextHAlignment a,
                                 const Vec2& offset) {
    init();
    width_ = width;
    alignment_ = a;
    imageOffset_ = offset;
    // This already runs a layout, so width, alignment and offset are set before it. The text comes
    // last, once there is a font to lay it out with.
    if (!setFntFile(fnt)) return false;
    setString(text);
    return true;
}

// On failure the former font, texture and letters stay as they were.
bool LabelBMFont::setFntFile(const std::string& fnt) {
    auto cfg = BMFontConfiguration::cached(fnt);
    if (!cfg) return false;
    Texture2D* t = TextureCache::getInstance()->addImage(cfg->atlasName());
    if (!t) {
        engine::log("LabelBMFont: no page picture %s", cfg->atlasName().c_str());
        return false;
    }
    // Retained before the old one is released: both may be the same texture, which could otherwise
    // be freed in between.
    t->retain();
    if (texture_) texture_->release();
    texture_ = t;
    config_ = cfg;
    fntFile_ = fnt;
    createFontChars();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    utf16_ = utf8ToUtf16(text);
    createFontChars();
}

void LabelBMFont::setWidth(float w) {
    width_ = w;
    createFontChars();
}

void LabelBMFont::setAlignment(TextHAlignment a) {
    alignment_ = a;
    createFontChars();
}

// Relies on createFontChars() tagging each sprite with its UTF-16 index.
Sprite* LabelBMFont::letterAt(int index) const { return dynamic_cast<Sprite*>(getChildByTag(index)); }

// Can be smaller than the text's length, since characters without a sprite are not counted.
size_t LabelBMFont::letterCount() const { return children_.size(); }

// Rebuilds all letters. It removes every child of the label, so sprite pointers obtained earlier
// from letterAt() must not be kept across a change.
void LabelBMFont::createFontChars() {
    removeAllChildrenWithCleanup(true);
    if (!config_) {
        setContentSize(Size());
        return;
    }
    const BMFontConfiguration& cfg = *config_;
    const float lineH = static_cast<float>(cfg.lineHeight);
    const bool wrap = width_ >= 1.f;

    struct Placed {
        int index;
        const BMFontChar* glyph;
        float x;
        int line;
    };
    std::vector<Placed> placed;
    std::vector<float> lineWidth(1, 0.f);
    float x = 0.f;
    int line = 0;
    int prev = -1;
    // A character the font lacks counts as zero width, just as it takes no room below.
    auto advanceOf = [&](size_t i) {
        const BMFontChar* g = cfg.glyph(utf16_[i]);
        return g ? static_cast<float>(g->xAdvance) : 0.f;
    };
    auto newLine = [&] {
        ++line;
        lineWidth.push_back(0.f);
        x = 0.f;
        // No kerning applies between the last letter of one line and the first of the next.
        prev = -1;
    };
    for (size_t i = 0; i < utf16_.size(); ++i) {
        char16_t c = utf16_[i];
        if (c == u'\n') {
            newLine();
            continue;
        }
        if (wrap && c != u' ' && (i == 0 || utf16_[i - 1] == u' ' || utf16_[i - 1] == u'\n')) {
            // The start of a word: it goes to the next line when it does not fit on this one.
            float w = 0.f;
            for (size_t k = i; k < utf16_.size() && utf16_[k] != u' ' && utf16_[k] != u'\n'; ++k) w += advanceOf(k);
            if (x > 0.f && x + w > width_) newLine();
        } else if (wrap && c != u' ' && x > 0.f && x + advanceOf(i) > width_) {
            // With width 25 and advances of 10, "abcd" breaks before 'c', as 20 + 10 exceeds 25.
            newLine(); // a word longer than the width breaks where it must
        }
        const BMFontChar* g = cfg.glyph(c);
        if (!g) {
            engine::log("LabelBMFont: character %d not in %s", static_cast<int>(c), fntFile_.c_str());
            continue;
        }
        if (prev >= 0) x += static_cast<float>(cfg.kerning(prev, c));
        placed.push_back({static_cast<int>(i), g, x, line});
        x += static_cast<float>(g->xAdvance);
        // Spaces at the end of a line do not widen it.
        if (c != u' ') lineWidth[line] = std::max(lineWidth[line], x);
        prev = c;
    }
    float longest = 0.f;
    for (float w : lineWidth) longest = std::max(longest, w);
    // A trailing line break counts: "a\n" has two lines.
    int lines = line + 1;
    float height = lineH * static_cast<float>(lines);
    float alignWidth = wrap ? width_ : longest;
    for (const auto& p : placed) {
        Rect r = p.glyph->rect;
        r.origin.x += imageOffset_.x;
        r.origin.y += imageOffset_.y;
        auto* s = Sprite::createWithTexture(texture_, r);
        if (!s) continue;
        float shift = 0.f;
        // Alignment can only happen now that the line widths are known. A line of 50 in a width of
        // 100 shifts by 25 when centred; floor() keeps that shift whole.
        if (alignment_ == TextHAlignment::CENTER)
            shift = std::floor((alignWidth - lineWidth[p.line]) / 2.f);
        else if (alignment_ == TextHAlignment::RIGHT)
            shift = alignWidth - lineWidth[p.line];
        float px = p.x + static_cast<float>(p.glyph->xOffset) + r.size.width / 2.f + shift;
        float py = height - static_cast<float>(p.line) * lineH - static_cast<float>(p.glyph->yOffset) -
                   r.size.height / 2.f;
        s->setPosition(Vec2(px, py));
        addChild(s, 0, p.index);
    }
    setContentSize(
        Size(utf16_.empty() ? 0.f : (wrap ? std::max(longest, 0.f) : longest), utf16_.empty() ? 0.f : height));
    // The sprites are new, so the inherited colour and opacity are passed down again; white and
    // 255 are the neutral values when the parent hands none on.
    updateDisplayedColor(parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : Color3B::white());
    updateDisplayedOpacity(parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity() : 255);
}

void LabelBMFont::describe(std::string& out) const {
    Node::describe(out);
    out += " text=\"" + text_ + "\"";
    if (!fntFile_.empty()) out += " font=\"" + fntFile_ + "\"";
}

} // namespace engine
