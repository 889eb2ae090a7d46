/*
 * Turns a text into placed lines in two passes. The first cuts it at newlines and has
 * wrapParagraph fill lines word by word, measured by the caller's function. The second needs the
 * final number of lines for the block's height, and then sets x and top.
 */
#include "engine/labels/TextLayout.h"

namespace engine {
namespace {

float widthOf(const std::u32string& s, size_t from, size_t to, const AdvanceOf& advance) {
    float w = 0.f;
    for (size_t i = from; i < to; ++i) w += advance(s[i]);
    return w;
}

void wrapParagraph(const std::u32string& para, const AdvanceOf& advance, float wrapWidth, std::vector<TextLine>& out) {
    TextLine line;
    auto emit = [&] {
        out.push_back(line);
        line = TextLine();
    };
    size_t i = 0;
    const size_t n = para.size();
    while (i < n) {
        // Each round takes a run of spaces with the word after it, so `end` moves on even at
        // trailing spaces.
        const size_t spaces = i;
        while (i < n && para[i] == U' ') ++i;
        size_t end = i;
        while (end < n && para[end] != U' ') ++end;
        const float spaceWidth = widthOf(para, spaces, i, advance);
        const float wordWidth = widthOf(para, i, end, advance);
        if (wrapWidth > 0 && !line.text.empty() && end > i && line.width + spaceWidth + wordWidth > wrapWidth) {
            emit(); // the spaces between the two lines are dropped
        } else {
            line.text.append(para, spaces, i - spaces);
            line.width += spaceWidth;
        }
        if (wrapWidth > 0 && wordWidth > wrapWidth) {
            // A word wider than the box breaks between its letters.
            for (size_t k = i; k < end; ++k) {
                const float a = advance(para[k]);
                // A line takes at least one letter, even one wider than the box.
                if (!line.text.empty() && line.width + a > wrapWidth) emit();
                line.text.push_back(para[k]);
                line.width += a;
            }
        } else {
            line.text.append(para, i, end - i);
            line.width += wordWidth;
        }
        i = end;
    }
    // Runs for an empty paragraph too, so a blank line keeps its height.
    emit();
}

} // namespace

std::vector<TextLine> layoutText(const std::u32string& text, const AdvanceOf& advance, float lineHeight,
                                 float wrapWidth, const Size& box, TextHAlignment h, TextVAlignment v) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        wrapParagraph(para, advance, wrapWidth, lines);
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = box.height;
    // A block 40 high in a box of 100 starts at 70, leaving 30 above and below.
    if (v == TextVAlignment::CENTER) top = (box.height + blockHeight) / 2;
    if (v == TextVAlignment::BOTTOM) top = blockHeight;
    for (TextLine& l : lines) {
        l.top = top;
        top -= lineHeight;
        // Negative when the line is wider than the box, which makes it stand out equally on both
        // sides.
        if (h == TextHAlignment::CENTER) l.x = (box.width - l.width) / 2;
        if (h == TextHAlignment::RIGHT) l.x = box.width - l.width;
    }
    return lines;
}

} // namespace engine
