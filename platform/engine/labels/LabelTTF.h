#pragma once
// A label in a system font. Its size is estimated from the text, so that layout that depends on
// it behaves the same wherever it runs: each UTF-16 unit kWidthPerEm of the font size wide, each
// line kLineHeightPerEm of it high (rounded up); a fixed dimensions box replaces the estimate.
// Painting renders the text through FreeType, aligned inside that box and not clipped to it.
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/TextAlignment.h"
#include "engine/labels/TextLayout.h"
#include "engine/nodes/Node.h"
#include "engine/textures/GL.h"

#include <vector>

namespace engine {

class LabelTTF : public Node, public LabelProtocol {
public:
    static constexpr float kWidthPerEm = 0.5f;
    static constexpr float kLineHeightPerEm = 1.25f;
    // The widest or tallest text picture drawn, in pixels.
    static constexpr long kMaxCoverageSide = 4096;
    // The font of a label made without one.
    static constexpr const char* kDefaultFontName = "Helvetica";

    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::TOP);
    ~LabelTTF() override;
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

    // The lines as painted: where each stands in the content box, measured in the font;
    // empty when the font cannot be had.
    std::vector<TextLine> layoutLines();
    void paint(Painter& painter) override;
    // The coverage picture painted last (8 bits a pixel, top row first) and the GL name holding
    // it; 0 before the first paint or when there is nothing to draw.
    const std::vector<uint8_t>& coverage() const { return rendered_.coverage; }
    int coverageWidth() const { return rendered_.width; }
    int coverageHeight() const { return rendered_.height; }
    GLuint textureName() const { return texture_; }

    std::string typeName() const override { return "LabelTTF"; }
    void describe(std::string& out) const override;

private:
    void updateSize();
    // Renders the coverage again when what it shows has changed since; true when there is some.
    bool updateCoverage();

    // What the coverage was made of: it is made again only when one of these changes.
    struct Rendered {
        std::string text, fontName;
        float fontSize = 0.f;
        Size dimensions, box;
        TextHAlignment h = TextHAlignment::CENTER;
        TextVAlignment v = TextVAlignment::TOP;
        bool made = false;
        std::vector<uint8_t> coverage;
        int width = 0, height = 0;
        Vec2 origin; // the picture's bottom-left corner in the content box
    };
    Rendered rendered_;
    GLuint texture_ = 0;

    std::string text_;
    std::string fontName_ = kDefaultFontName;
    float fontSize_ = 12.f;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::CENTER;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
};

} // namespace engine
