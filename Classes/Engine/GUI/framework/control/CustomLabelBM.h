#pragma once
// A bitmap-font label known to the language manager for its whole life, so that it can be
// re-texted when the language changes.
#include "Engine/Utility/LocalizedLabel.h"
#include "engine/labels/LabelBMFont.h"

class CustomLabelBM : public engine::LabelBMFont, public LocalizedLabel {
public:
    // An empty label without a font.
    static CustomLabelBM* create();
    static CustomLabelBM* create(const std::string& text, const std::string& fontFile,
                                 float width = engine::LabelBMFont::kAutomaticWidth,
                                 engine::TextHAlignment alignment = engine::TextHAlignment::LEFT,
                                 const engine::Vec2& imageOffset = engine::Vec2());
    CustomLabelBM();
    ~CustomLabelBM() override;

    int getLabelId() const override { return labelId; }
    std::string getLabelText() const override { return getString(); }
    void setLabelText(const std::string& text) override { setString(text); }

    std::string typeName() const override { return "CustomLabelBM"; }

protected:
    int labelId;
};
