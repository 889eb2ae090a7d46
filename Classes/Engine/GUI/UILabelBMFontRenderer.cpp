/*
 * Plugs CustomLabelBM into the widget set's bitmap-font label through hooks and gives that label
 * its colour runs. After install, the label widget creates its node, sets font and text and reads
 * text back through the hooks. A run given as text is found by byte offset, converted to UTF-16
 * indexes, and sent back through setColorSegment as a range.
 */
#include "Engine/GUI/UILabelBMFontRenderer.h"

#include "Engine/GUI/framework/control/CustomLabelBM.h"

void UILabelBMFontRenderer::install() {
    CustomExt::UILabelBMFont::RendererHooks hooks;
    hooks.create = []() -> engine::Node* { return CustomLabelBM::create(); };
    // The hooks receive a plain node, so each one checks the class first; a node of another class
    // is left alone, and getText answers an empty string for it.
    hooks.setFntFile = [](engine::Node* node, const std::string& file) {
        if (auto* label = dynamic_cast<CustomLabelBM*>(node)) label->setFntFile(file);
    };
    hooks.setText = [](engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<CustomLabelBM*>(node)) label->setString(text);
    };
    hooks.getText = [](const engine::Node* node) {
        auto* label = dynamic_cast<const CustomLabelBM*>(node);
        return label ? label->getString() : std::string();
    };
    CustomExt::UILabelBMFont::setRendererHooks(std::move(hooks));
    CustomExt::UILabelBMFont::setColorSegmentHandlers(&UILabelBMFontRenderer::colorRange,
                                                      &UILabelBMFontRenderer::colorText);
}

int UILabelBMFontRenderer::utf16Length(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, and only four-byte sequences take two units (a
        // surrogate pair): one ASCII letter plus one four-byte character is 3 units. A stray
        // continuation byte counts as one unit, so the loop still advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

void UILabelBMFontRenderer::colorRange(CustomExt::UILabelBMFont* label, const engine::Color3B& color, int from,
                                       int to) {
    if (!label || !label->getRenderer()) return;
    engine::Node* renderer = label->getRenderer();
    // Only as many characters as the label has; a huge range must not spin.
    int count = static_cast<int>(renderer->getChildrenCount()) + utf16Length(label->getStringValue());
    if (from < 0) from = 0;
    if (to > count) to = count;
    for (int i = from; i < to; ++i)
        if (engine::Node* letter = renderer->getChildByTag(i)) letter->setColor(color);
}

void UILabelBMFontRenderer::colorText(CustomExt::UILabelBMFont* label, const engine::Color3B& color,
                                      const std::string& text) {
    if (!label) return;
    const std::string whole = label->getStringValue();
    size_t at = whole.find(text);
    // find gives bytes while letters are tagged in UTF-16 units: for "cd" after "ab" and one
    // four-byte character, byte 6 becomes index 4 and the run is 4..5. When the text is absent the
    // run starts past the last character, where no letter is tagged.
    int start = utf16Length(at == std::string::npos ? whole : whole.substr(0, at));
    int length = utf16Length(text);
    label->setColorSegment(color, start, start + length);
}
