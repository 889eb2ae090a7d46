/*
 * Holds a text input's settings and its text on top of the widget base. The inline setters only
 * store their value; paint reads the font, place holder and mask afresh, so a change needs no
 * other call to be picked up by the next paint. The length limit is applied in setText alone, so
 * it has to be set before the text it should cut.
 */
#pragma once
// A text input: place holder, font, touch area, length limit and password masking.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UITextField : public UIWidget {
public:
    static UITextField* create();
    bool init() override;
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    // Cut to the maximum length (in UTF-8 characters) when the limit is on.
    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }
    void setFontSize(int size) { fontSize_ = size; }
    int getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setTouchSize(const engine::Size& size) { touchSize_ = size; }
    const engine::Size& getTouchSize() const { return touchSize_; }
    // Turning the limit on does not cut the text already held.
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled) { passwordEnabled_ = enabled; }
    bool isPasswordEnabled() const { return passwordEnabled_; }
    // Repeated whole for each character, so a two-character style doubles the drawn length.
    void setPasswordStyleText(const std::string& text) { passwordStyle_ = text; }
    const std::string& getPasswordStyleText() const { return passwordStyle_; }
    void paint(engine::Painter& painter) override;
    std::string typeName() const override { return "UITextField"; }
    void describe(std::string& out) const override;

protected:
    static constexpr uint8_t kPlaceHolderGrey = 160;
    std::string placeHolder_, text_, fontName_;
    int fontSize_ = 10;
    engine::Size touchSize_;
    bool maxLengthEnabled_ = false;
    // Has no effect until maxLengthEnabled_ is set.
    int maxLength_ = 0;
    bool passwordEnabled_ = false;
    std::string passwordStyle_ = "*";
};

} // namespace CustomExt
