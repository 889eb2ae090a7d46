#pragma once
// How the game draws the widget set's bitmap-font label: a CustomLabelBM renders it (so the
// language manager knows it), one letter sprite per character tagged by its UTF-16 index, and a
// colour run colours those letters.
#include "widgets/UILabelBMFont.h"

class UILabelBMFontRenderer {
public:
    // Labels made afterwards draw through CustomLabelBM; setColorSegment uses the two below.
    static void install();
    // Characters from..to-1; missing letters are skipped.
    static void colorRange(CustomExt::UILabelBMFont* label, const engine::Color3B& color, int from, int to);
    // The first run equal to text; nothing when the text does not occur.
    static void colorText(CustomExt::UILabelBMFont* label, const engine::Color3B& color, const std::string& text);
    // UTF-16 units of a UTF-8 text.
    static int utf16Length(const std::string& text);
};
