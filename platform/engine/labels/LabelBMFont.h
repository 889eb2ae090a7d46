#pragma once
// A label drawn from a bitmap font: one sprite per letter, each a child tagged by the letter's
// index in the UTF-16 form of the text (line breaks and letters the font lacks get no sprite
// but keep their index). Colour and opacity pass down to the letters.
#include "engine/labels/BMFontConfiguration.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/nodes/Node.h"
#include "engine/labels/TextAlignment.h"

#include <memory>

namespace engine {

class Sprite;
class Texture2D;

class LabelBMFont : public Node, public LabelProtocol {
public:
    static constexpr float kAutomaticWidth = -1.f;

    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = kAutomaticWidth,
                               TextHAlignment alignment = TextHAlignment::LEFT, const Vec2& imageOffset = Vec2());
    bool init() override;
    // False when the font or its page picture cannot be had.
    virtual bool initWithString(const std::string& text, const std::string& fntFile, float width = kAutomaticWidth,
                                TextHAlignment alignment = TextHAlignment::LEFT, const Vec2& imageOffset = Vec2());

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setCString(const char* text) { setString(text ? text : ""); }
    // Wrap width; kAutomaticWidth (or less than 1) keeps each line whole.
    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }
    // Switches the font and lays the letters out again; false when it cannot be had.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    std::shared_ptr<const BMFontConfiguration> getConfiguration() const { return config_; }
    Texture2D* getTexture() const { return texture_; }
    // The letter sprite of a UTF-16 index, or nullptr.
    Sprite* letterAt(int index) const;
    size_t letterCount() const;

    std::string typeName() const override { return "LabelBMFont"; }
    void describe(std::string& out) const override;
    ~LabelBMFont() override;

protected:
    void createFontChars();

    std::string text_;
    std::u16string utf16_;
    std::string fntFile_;
    float width_ = kAutomaticWidth;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    Vec2 imageOffset_;
    std::shared_ptr<const BMFontConfiguration> config_;
    Texture2D* texture_ = nullptr;
};

} // namespace engine
