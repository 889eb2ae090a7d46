#pragma once
// A push button with a title and a background picture per control state. The backgrounds are
// plain sprites that keep their own picture size; the button is as large as the union of its
// title and its background.
#include "Engine/GUI/framework/control/StateButton.h"

#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class CustomButton : public fr::StateButton<engine::Sprite> {
public:
    using SpriteTable = BackgroundTable;

    // nullptr (with the assertion report) when the label or the background is missing.
    static CustomButton* create();
    static CustomButton* create(engine::Node* label, engine::Sprite* background);
    static CustomButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static CustomButton* create(engine::Sprite* background);
    CustomButton() = default;
    ~CustomButton() override;

    bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Sprite* background) override;

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    // Non-zero turns background adjustment off; the backgrounds keep their size either way.
    void setPreferredSize(const engine::Size& size);
    const engine::Size& getPreferredSize() const { return preferredSize_; }
    const engine::Vec2& getLabelAnchorPoint() const { return labelAnchorPoint_; }
    uint8_t getOpacity() const { return opacity_; }
    const engine::Color3B& getColor() const { return color_; }
    const std::string& getCurrentTitle() const { return currentTitle_; }
    const engine::Color3B& getCurrentTitleColor() const { return currentTitleColor_; }

    std::string typeName() const override { return "CustomButton"; }
    void describe(std::string& out) const override;

protected:
    engine::Sprite* createEmptyBackground() const override;

    engine::Size preferredSize_;
};
