#pragma once
// Where the lines of a label's text stand in its box: split at '\n', wrapped at spaces within a
// width, each line aligned across and the block aligned up and down. Knows nothing of fonts: the
// caller measures characters.
#include "engine/base/Types.h"
#include "engine/labels/TextAlignment.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string text;
    float width = 0.f; // the sum of its advances
    float x = 0.f;     // the pen's start, from the box's left edge
    float top = 0.f;   // the line's top edge, from the box's bottom edge (y up)
};

using AdvanceOf = std::function<float(char32_t)>;

// `wrapWidth` <= 0 wraps nothing. Text wider or taller than the box stands out of it (aligned
// as it would be inside). Spaces where a line wraps belong to neither line.
std::vector<TextLine> layoutText(const std::u32string& text, const AdvanceOf& advance, float lineHeight,
                                 float wrapWidth, const Size& box, TextHAlignment h, TextVAlignment v);

} // namespace engine
