/*
 * Declares a widget around one picture slot, with scale-nine settings of its own and flip flags
 * that come from UIWidget. The flip setters are overridden because the sprite has to be flipped
 * along with the widget.
 */
#pragma once
// A picture widget, optionally scale-nine; follows its picture's size unless told otherwise.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UIImageView : public UIWidget {
public:
    static UIImageView* create();
    bool init() override;
    void loadTexture(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getTextureFile() const { return picture_.file; }
    TextureResType getTextureType() const { return picture_.type; }
    // The slot's sprite, nullptr when there is none; the widget goes on using it, so callers only
    // borrow it.
    engine::Sprite* getImageRenderer() const { return picture_.sprite; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Takes visible effect together with scale-nine; the order of the two calls is free.
    void setCapInsets(const engine::Rect& insets);
    const engine::Rect& getCapInsets() const { return capInsets_; }
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    std::string typeName() const override { return "UIImageView"; }
    void describe(std::string& out) const override;

protected:
    engine::Size getContentSizeOfRenderer() const override;
    void onSizeChanged() override;
    PictureSlot picture_;
    bool scale9_ = false;
    engine::Rect capInsets_;
};

} // namespace CustomExt
