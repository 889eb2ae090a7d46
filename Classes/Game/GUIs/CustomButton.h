#pragma once
// A push button with a title and a background picture per control state. The backgrounds are
// plain sprites that keep their own picture size; the button is as large as the union of its
// title and its background.
#include "Engine/GUI/framework/control/StateDictionary.h"
#include "engine/nodes/Control.h"

#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class CustomButton : public engine::Control {
public:
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kZoomTime = 0.05f;

    using TitleTable = fr::StateDictionary<std::string>;
    using ColorTable = fr::StateDictionary<engine::Color3B>;
    using NodeTable = fr::StateDictionary<engine::RefPtr<engine::Node>>;
    using SpriteTable = fr::StateDictionary<engine::RefPtr<engine::Sprite>>;

    // nullptr (with the assertion report) when the label or the background is missing.
    static CustomButton* create();
    static CustomButton* create(engine::Node* label, engine::Sprite* background);
    static CustomButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static CustomButton* create(engine::Sprite* background);
    CustomButton() = default;
    ~CustomButton() override;

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Sprite* background);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(engine::Sprite* background);

    // The state's entry, else the normal state's (title colour: else white; title: else "").
    virtual std::string getTitleForState(unsigned state) const;
    virtual void setTitleForState(const std::string& title, unsigned state);
    virtual engine::Color3B getTitleColorForState(unsigned state) const;
    virtual void setTitleColorForState(const engine::Color3B& color, unsigned state);
    virtual engine::Node* getTitleLabelForState(unsigned state) const;
    virtual void setTitleLabelForState(engine::Node* label, unsigned state);
    virtual void setTitleTTFForState(const std::string& fontName, unsigned state);
    virtual std::string getTitleTTFForState(unsigned state) const;
    virtual void setTitleTTFSizeForState(float size, unsigned state);
    virtual float getTitleTTFSizeForState(unsigned state) const;
    virtual void setTitleBMFontForState(const std::string& fntFile, unsigned state);
    virtual std::string getTitleBMFontForState(unsigned state) const;
    virtual engine::Sprite* getBackgroundSpriteForState(unsigned state) const;
    virtual void setBackgroundSpriteForState(engine::Sprite* sprite, unsigned state);
    virtual void setBackgroundSpriteFrameForState(engine::SpriteFrame* frame, unsigned state);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    void setMargins(int marginH, int marginV);
    int getHorizontalOrigin() const { return marginH_; }
    int getVerticalMargin() const { return marginV_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    // Non-zero turns background adjustment off; the backgrounds keep their size either way.
    void setPreferredSize(const engine::Size& size);
    const engine::Size& getPreferredSize() const { return preferredSize_; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
    void setLabelAnchorPoint(const engine::Vec2& point);
    const engine::Vec2& getLabelAnchorPoint() const { return labelAnchorPoint_; }
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const { return opacity_; }
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const { return color_; }
    bool isPushed() const { return pushed_; }

    engine::Node* getTitleLabel() const { return titleLabel_.get(); }
    void setTitleLabel(engine::Node* label) { titleLabel_ = label; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite_.get(); }
    void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite_ = sprite; }
    const std::string& getCurrentTitle() const { return currentTitle_; }
    const engine::Color3B& getCurrentTitleColor() const { return currentTitleColor_; }
    TitleTable* getTitleDispatchTable() const { return titleTable_.get(); }
    void setTitleDispatchTable(TitleTable* table) { titleTable_ = table; }
    ColorTable* getTitleColorDispatchTable() const { return colorTable_.get(); }
    void setTitleColorDispatchTable(ColorTable* table) { colorTable_ = table; }
    NodeTable* getTitleLabelDispatchTable() const { return labelTable_.get(); }
    void setTitleLabelDispatchTable(NodeTable* table) { labelTable_ = table; }
    SpriteTable* getBackgroundSpriteDispatchTable() const { return backgroundTable_.get(); }
    void setBackgroundSpriteDispatchTable(SpriteTable* table) { backgroundTable_ = table; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string typeName() const override { return "CustomButton"; }
    void describe(std::string& out) const override;

protected:
    // The table's previous node of the state leaves the button; the new one joins it hidden.
    template <class Table, class T> void replaceStateNode(Table* table, T* node, unsigned state, int zOrder);

    engine::RefPtr<engine::Node> titleLabel_;
    engine::RefPtr<engine::Sprite> backgroundSprite_;
    std::string currentTitle_;
    engine::Color3B currentTitleColor_;
    bool zoomOnTouchDown_ = false;
    bool pushed_ = false;
    bool adjustBackgroundImage_ = false;
    bool parentInited_ = false;
    engine::Size preferredSize_;
    engine::Vec2 labelAnchorPoint_;
    int marginH_ = 0, marginV_ = 0;
    engine::RefPtr<TitleTable> titleTable_;
    engine::RefPtr<ColorTable> colorTable_;
    engine::RefPtr<NodeTable> labelTable_;
    engine::RefPtr<SpriteTable> backgroundTable_;
};
