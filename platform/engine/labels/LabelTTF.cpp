/*
 * Draws text from a scalable font as one alpha texture on a single quad. Setters only store values
 * and refresh the content size; no font is opened until layout or painting. paint() calls
 * updateCoverage(), which lays out the lines, renders the glyphs, merges them into one coverage
 * bitmap and uploads it. The inputs of the last attempt are kept in rendered_, so unchanged text
 * is not rendered again. Coordinates are in the node's space with y up, while bitmap rows run from
 * the top down.
 */
#include "engine/labels/LabelTTF.h"

#include "engine/base/Log.h"
#include "engine/base/Utf16.h"
#include "engine/labels/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"
#include "engine/textures/ShaderCache.h"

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

LabelTTF::~LabelTTF() {
    // texture_ is 0 until text has first been uploaded.
    if (texture_) gl::deleteTextures(1, &texture_);
}

bool LabelTTF::init() { return initWithString("", kDefaultFontName, 12); }

// Looks up no font and always succeeds; a font that cannot be had shows only as nothing drawn.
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

// Guesses the size from character counts without opening a font. "ab\nc" counts as 2 characters
// wide and 2 lines high, each multiplied by the font size and a per-em factor. Characters are
// UTF-16 units, so one beyond U+FFFF counts twice.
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

// Call after changing text, font size or dimensions: the content size is the box that
// layoutLines() aligns in and is part of the key in updateCoverage().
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

// Breaks the text into positioned lines, using the face's real advances rather than the estimate.
// Without a face there are no lines.
std::vector<TextLine> LabelTTF::layoutLines() {
    FontFace* face = FontLibrary::getInstance()->faceFor(fontName_);
    if (!face) return {};
    const float size = fontSize_;
    return layoutText(
        utf8ToCodePoints(text_), [face, size](char32_t c) { return face->advance(c, size); }, face->lineHeight(size),
        dimensions_.width, contentSize_, hAlignment_, vAlignment_);
}

// Makes the texture match the current text and style; true when there is something to draw. Any
// new field that affects the picture must join both the comparison and the copies below, or a
// change to it would leave the old picture showing.
bool LabelTTF::updateCoverage() {
    Rendered& r = rendered_;
    if (r.made && r.text == text_ && r.fontName == fontName_ && r.fontSize == fontSize_ &&
        r.dimensions.width == dimensions_.width && r.dimensions.height == dimensions_.height &&
        r.box.width == contentSize_.width && r.box.height == contentSize_.height && r.h == hAlignment_ &&
        r.v == vAlignment_)
        return r.width > 0 && r.height > 0;
    r = Rendered();
    // Set before the early returns, so a failed or blank attempt is remembered as well: width and
    // height stay 0, and the next call returns false at once until an input changes.
    r.made = true;
    r.text = text_;
    r.fontName = fontName_;
    r.fontSize = fontSize_;
    r.dimensions = dimensions_;
    r.box = contentSize_;
    r.h = hAlignment_;
    r.v = vAlignment_;
    if (text_.empty()) return false;
    FontFace* face = FontLibrary::getInstance()->faceFor(fontName_);
    if (!face) return false;

    // Each glyph at whole pixels: its bitmap's top-left corner in the box (y up).
    struct Placed {
        GlyphImage image;
        long x, top;
    };
    std::vector<Placed> placed;
    long minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    const float ascender = face->ascender(fontSize_);
    for (const TextLine& line : layoutLines()) {
        float pen = line.x;
        // line.top is the line's upper edge: a top of 30 and an ascender of 11.6 put the baseline
        // at 18.
        const long baseline = std::lround(line.top - ascender);
        for (char32_t c : line.text) {
            Placed p;
            if (face->render(c, fontSize_, p.image) && p.image.width > 0 && p.image.height > 0) {
                // The pen stays fractional and only the glyph's position is rounded, so errors do
                // not add up: advances of 7.4 place glyphs at 0, 7, 15 and 22.
                p.x = std::lround(pen) + p.image.left;
                p.top = baseline + p.image.top;
                const long right = p.x + p.image.width, bottom = p.top - p.image.height;
                // The first glyph sets the bounds outright; starting from 0 would stretch them to
                // the box's origin.
                minX = any ? std::min(minX, p.x) : p.x;
                maxX = any ? std::max(maxX, right) : right;
                maxY = any ? std::max(maxY, p.top) : p.top;
                minY = any ? std::min(minY, bottom) : bottom;
                any = true;
                pen += p.image.advance;
                placed.push_back(std::move(p));
            } else {
                // A space has no pixels but still moves the pen.
                pen += p.image.advance;
            }
        }
    }
    if (!any) return false;
    // Checked before the bitmap is allocated. r.width is still 0 here, so the text stays undrawn,
    // and the message is not repeated on each paint.
    if (maxX - minX > kMaxCoverageSide || maxY - minY > kMaxCoverageSide) {
        log("LabelTTF: text of %zu bytes too large to draw at size %g", text_.size(), static_cast<double>(fontSize_));
        return false;
    }
    r.width = static_cast<int>(maxX - minX);
    r.height = static_cast<int>(maxY - minY);
    r.origin = Vec2(static_cast<float>(minX), static_cast<float>(minY));
    r.coverage.assign(static_cast<size_t>(r.width) * r.height, 0);
    for (const Placed& p : placed) {
        // Neither offset can be negative, as the bounds enclose each placed glyph. With maxY 29
        // and a glyph top of 27, its first row lands in row 2.
        const long col0 = p.x - minX, row0 = maxY - p.top;
        for (int y = 0; y < p.image.height; ++y) {
            uint8_t* dst = &r.coverage[static_cast<size_t>(row0 + y) * r.width + col0];
            const uint8_t* src = &p.image.coverage[static_cast<size_t>(y) * p.image.width];
            // Glyphs that touch (italics, tight pairs) keep the stronger coverage.
            for (int x = 0; x < p.image.width; ++x) dst[x] = std::max(dst[x], src[x]);
        }
    }
    // The binding is put back after the upload, so drawing code that relies on the bound texture
    // is not disturbed.
    const GLuint wasBound = GLCallLog::getInstance().bound();
    if (!texture_) gl::genTextures(1, &texture_);
    gl::bindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed without padding. Under the default alignment of 4, a width of 5 would be
    // read as 8 bytes a row and the picture would skew.
    gl::pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // No mipmaps are uploaded, and the default minifying filter needs them for a complete texture.
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, r.width, r.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, r.coverage.data(),
                   r.coverage.size());
    gl::bindTexture(GL_TEXTURE_2D, wasBound);
    return true;
}

void LabelTTF::paint(Painter& painter) {
    if (!updateCoverage()) return;
    const Rendered& r = rendered_;
    const float x0 = r.origin.x, y0 = r.origin.y;
    const float x1 = x0 + static_cast<float>(r.width), y1 = y0 + static_cast<float>(r.height);
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    // The A8 program multiplies the vertex colour by the coverage: premultiply it by the opacity.
    const Color4B color = paintColor(*this, true);
    // Corners go bottom left, bottom right, top left, top right, with texture positions in pixels.
    // Row 0 is the top of the picture, so the lower edge y0 takes h and the upper edge y1 takes 0.
    const PaintVertex quad[4] = {{Vec2(x0, y0), Vec2(0, h), color},
                                 {Vec2(x1, y0), Vec2(w, h), color},
                                 {Vec2(x0, y1), Vec2(0, 0), color},
                                 {Vec2(x1, y1), Vec2(w, 0), color}};
    painter.drawTexturedQuad(texture_, quad, PaintStyle{blend_, ShaderCache::kShaderPositionTextureA8Color});
}

void LabelTTF::describe(std::string& out) const {
    Node::describe(out);
    char buf[64];
    std::snprintf(buf, sizeof buf, " size=%g", fontSize_);
    out += " text=\"" + text_ + "\" font=\"" + fontName_ + "\"" + buf;
}

} // namespace engine
