#pragma once
// A label in a system font. Nothing is rendered: its size is estimated from the text, so that
// layout that depends on it behaves: each UTF-16 unit kWidthPerEm of the font size wide, each
// line kLineHeightPerEm of it high (rounded up); a fixed dimensions box replaces the estimate.
#include "engine/labels/LabelProtocol.h"
#include "engine/nodes/Node.h"
#include "engine/labels/TextAlignment.h"

namespace engine {

class LabelTTF : public Node, public LabelProtocol {
public:
    static constexpr float kWidthPerEm = 0.5f;
    static constexpr float kLineHeightPerEm = 1.25f;

    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::TOP);
    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::CENTER,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& d);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment a) { hAlignment_ = a; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment a) { vAlignment_ = a; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // The estimate for a text in a size.
    static Size estimateSize(const std::string& text, float fontSize);

    std::string typeName() const override { return "LabelTTF"; }
    void describe(std::string& out) const override;

private:
    void updateSize();

    std::string text_;
    std::string fontName_ = "Helvetica";
    float fontSize_ = 12.f;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::CENTER;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
};

} // namespace engine
