#pragma once
// Colour runs of a bitmap-font label widget: the renderer draws one child per character, tagged
// by its UTF-16 index, and a run is coloured child by child.
#include "widgets/UILabelBMFont.h"

class UILabelBMFontSegments {
public:
    // Makes the widget's setColorSegment operations use the two below.
    static void install();
    // Characters from..to-1; missing children are skipped.
    static void colorRange(CustomExt::UILabelBMFont* label, const engine::Color3B& color, int from, int to);
    // The first run equal to text; nothing when the text does not occur.
    static void colorText(CustomExt::UILabelBMFont* label, const engine::Color3B& color, const std::string& text);
    // UTF-16 units of a UTF-8 text.
    static int utf16Length(const std::string& text);
};
