#pragma once
// A TrueType label a node keeps to paint a text of its own outside the scene tree: no child, so
// dumps and layout never see it.
#include "engine/base/Types.h"
#include "engine/labels/TextAlignment.h"

#include <string>

namespace engine {

class LabelTTF;
class Painter;

// What the text looks like. An empty font name is the label's own default; with an area the
// text is aligned and wrapped in it, without one the label is as big as its text.
struct TextLook {
    std::string text, fontName;
    float fontSize = 0.f;
    Color3B color{255, 255, 255};
    Size area;
    TextHAlignment h = TextHAlignment::CENTER;
    TextVAlignment v = TextVAlignment::CENTER;
};

class OwnedLabel {
public:
    OwnedLabel() = default;
    ~OwnedLabel();
    OwnedLabel(const OwnedLabel&) = delete;
    OwnedLabel& operator=(const OwnedLabel&) = delete;

    // Paints the text with the label's `anchor` (a share of its box) at `at` in the owner's
    // space, tinted and faded by the owner's displayed colour and opacity. No text or no size
    // paints nothing; the label is made on the first text painted.
    void paint(Painter& painter, const TextLook& look, const Vec2& at, const Vec2& anchor, const Color3B& ownerColor,
               uint8_t ownerOpacity);
    // nullptr before the first text was painted.
    LabelTTF* label() const { return label_; }

private:
    LabelTTF* label_ = nullptr;
};

} // namespace engine
