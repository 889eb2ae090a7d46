/*
 * Declares a touchable widget that keeps one slot for each of three pictures, plus the title's
 * text and look. Loaders and scale-nine calls act on the slots at once, whereas title setters only
 * write fields that paint reads later. The overrides of onSizeChanged and getContentSizeOfRenderer
 * tie the pictures to the size handling of UIWidget.
 */
#pragma once
// The widget set's plain button: three pictures and a title.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UIButton : public UIWidget {
public:
    // Returns an autoreleased button, or nullptr when init fails.
    static UIButton* create();
    bool init() override;
    // One type serves all three files; to mix types, call the single loaders.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getNormalFile() const { return normal_.file; }
    const std::string& getPressedFile() const { return pressed_.file; }
    const std::string& getDisabledFile() const { return disabled_.file; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const engine::Rect& insets);
    const engine::Rect& getCapInsets() const { return capInsets_; }
    // The title has no part in the content size, so a long text does not widen the button.
    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }
    void setTitleColor(const engine::Color3B& color) { titleColor_ = color; }
    const engine::Color3B& getTitleColor() const { return titleColor_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name) { titleFontName_ = name; }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void paint(engine::Painter& painter) override;
    std::string typeName() const override { return "UIButton"; }
    void describe(std::string& out) const override;

protected:
    void onSizeChanged() override;
    engine::Size getContentSizeOfRenderer() const override;
    PictureSlot normal_, pressed_, disabled_;
    bool scale9_ = false;
    // Used by the pictures together with scale9_; setting it alone does not turn scale-nine on.
    engine::Rect capInsets_;
    std::string titleText_;
    engine::Color3B titleColor_;
    float titleFontSize_ = 14;
    std::string titleFontName_;
};

} // namespace CustomExt
