/*
 * Declares a label whose size comes either from a fixed text area or from its text and font size.
 * Setters defined in the header do not alter that size; the ones defined in the source file
 * refresh it.
 */
#pragma once
// A text label (also the layout's text area). Headless: the size is estimated from the text.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UILabel : public UIWidget {
public:
    static UILabel* create();
    bool init() override;
    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }
    void setFontSize(int size);
    int getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setTouchScaleChangeEnabled(bool enabled) { touchScale_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return touchScale_; }
    // Pass a size with a zero side to go back to the estimated size.
    void setTextAreaSize(const engine::Size& size);
    const engine::Size& getTextAreaSize() const { return areaSize_; }
    // Accepts any int: 1 is centre, 2 is right, and the rest mean left when painted.
    void setTextHorizontalAlignment(int alignment) { hAlignment_ = alignment; }
    int getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(int alignment) { vAlignment_ = alignment; }
    int getTextVerticalAlignment() const { return vAlignment_; }
    void paint(engine::Painter& painter) override;
    std::string typeName() const override { return "UILabel"; }
    void describe(std::string& out) const override;

protected:
    engine::Size getContentSizeOfRenderer() const override;
    std::string text_;
    // Whole numbers here, unlike the float title size of UIButton; paint converts it.
    int fontSize_ = 10;
    std::string fontName_ = "Thonburi";
    bool touchScale_ = false;
    // Empty by default, which means no fixed area.
    engine::Size areaSize_;
    int hAlignment_ = 0, vAlignment_ = 0;
};

} // namespace CustomExt
