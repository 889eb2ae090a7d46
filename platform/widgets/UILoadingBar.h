#pragma once
// A bar filled to a percentage from the left or the right.
#include "widgets/UIWidget.h"

namespace CustomExt {

enum LoadingBarType { LoadingBarTypeLeft = 0, LoadingBarTypeRight = 1 };

class UILoadingBar : public UIWidget {
public:
    static UILoadingBar* create();
    bool init() override;
    void loadTexture(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getTextureFile() const { return bar_.file; }
    TextureResType getTextureType() const { return bar_.type; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const engine::Rect& insets);
    const engine::Rect& getCapInsets() const { return capInsets_; }
    void setDirection(int direction) { direction_ = direction; }
    int getDirection() const { return direction_; }
    // Kept within 0 to 100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // The bar shown up to the percentage, from the side of its direction.
    void paintTree(engine::Painter& painter) override;
    // The part of the widget's box the bar shows (in the widget's space).
    engine::Rect shownRect() const;

    std::string typeName() const override { return "UILoadingBar"; }
    void describe(std::string& out) const override;

protected:
    void onSizeChanged() override;
    engine::Size getContentSizeOfRenderer() const override;
    PictureSlot bar_;
    bool scale9_ = false;
    engine::Rect capInsets_;
    int direction_ = LoadingBarTypeLeft;
    int percent_ = 100;
};

} // namespace CustomExt
