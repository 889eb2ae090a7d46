#pragma once
// The widget set's container: clipping, a background colour or gradient, a background picture
// (optionally scale-nine) and a layout type that places the children in doLayout.
#include "widgets/UIWidget.h"

namespace CustomExt {

enum LayoutBackGroundColorType { LAYOUT_COLOR_NONE = 0, LAYOUT_COLOR_SOLID = 1, LAYOUT_COLOR_GRADIENT = 2 };
enum LayoutType { LAYOUT_ABSOLUTE = 0, LAYOUT_LINEAR_VERTICAL = 1, LAYOUT_LINEAR_HORIZONTAL = 2, LAYOUT_RELATIVE = 3 };
// The last value of each; a number from a file must be checked against them before it becomes one.
constexpr LayoutBackGroundColorType kLastLayoutColorType = LAYOUT_COLOR_GRADIENT;
constexpr LayoutType kLastLayoutType = LAYOUT_RELATIVE;

class UILayout : public UIWidget {
public:
    static UILayout* create();
    bool isContainer() const override { return true; }

    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return bgScale9_; }
    void setBackGroundImage(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getBackGroundImageFile() const { return bgImage_.file; }
    TextureResType getBackGroundImageType() const { return bgImage_.type; }
    engine::Sprite* getBackGroundImageRenderer() const { return bgImage_.sprite; }
    void setBackGroundImageCapInsets(const engine::Rect& insets);
    const engine::Rect& getBackGroundImageCapInsets() const { return bgCapInsets_; }

    void setBackGroundColorType(LayoutBackGroundColorType type) { colorType_ = type; }
    LayoutBackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const engine::Color3B& color) { bgColor_ = color; }
    void setBackGroundColor(const engine::Color3B& start, const engine::Color3B& end) {
        bgStartColor_ = start;
        bgEndColor_ = end;
    }
    const engine::Color3B& getBackGroundColor() const { return bgColor_; }
    const engine::Color3B& getBackGroundStartColor() const { return bgStartColor_; }
    const engine::Color3B& getBackGroundEndColor() const { return bgEndColor_; }
    void setBackGroundColorVector(const engine::Vec2& v) { colorVector_ = v; }
    const engine::Vec2& getBackGroundColorVector() const { return colorVector_; }
    void setBackGroundColorOpacity(int opacity) { bgOpacity_ = opacity; }
    int getBackGroundColorOpacity() const { return bgOpacity_; }

    void setLayoutType(LayoutType type) { layoutType_ = type; }
    LayoutType getLayoutType() const { return layoutType_; }
    // Places the children by the layout type and their layout parameters.
    virtual void doLayout();
    unsigned getLayoutCount() const { return layoutCount_; }

    // The background colour under everything the layout holds, and the clip around it all.
    void paintTree(engine::Painter& painter) override;
    // The background colour's four corners (bl, br, tl, tr), straight and with its opacity; the
    // gradient runs from the start colour to the end colour along the colour vector.
    void backGroundCorners(engine::Color4B out[4]) const;

    std::string typeName() const override { return "UILayout"; }
    void describe(std::string& out) const override;

protected:
    void onSizeChanged() override;
    void paintBackGroundColor(engine::Painter& painter);

    bool clipping_ = false;
    bool bgScale9_ = false;
    PictureSlot bgImage_;
    engine::Rect bgCapInsets_;
    LayoutBackGroundColorType colorType_ = LAYOUT_COLOR_NONE;
    engine::Color3B bgColor_, bgStartColor_, bgEndColor_;
    engine::Vec2 colorVector_{0.f, -1.f};
    int bgOpacity_ = 255;
    LayoutType layoutType_ = LAYOUT_ABSOLUTE;
    unsigned layoutCount_ = 0;
};

} // namespace CustomExt
