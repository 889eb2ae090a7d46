#pragma once
// What the push buttons share: per control state a title, a title colour, a title node and a
// background node (each falling back to the normal state's), the label font helpers, the touch
// tracking and the zoom while pressed. `Background` is the node type the backgrounds have.
#include "Engine/GUI/framework/control/StateDictionary.h"
#include "engine/nodes/Control.h"

#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

namespace fr {

template <class Background> class StateButton : public engine::Control {
public:
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kZoomTime = 0.05f;

    using TitleTable = StateDictionary<std::string>;
    using ColorTable = StateDictionary<engine::Color3B>;
    using NodeTable = StateDictionary<engine::RefPtr<engine::Node>>;
    using BackgroundTable = StateDictionary<engine::RefPtr<Background>>;

    ~StateButton() override;

    // An empty "Helvetica" 12 title over an empty background.
    bool init() override;
    // nullptr (with the assertion report) when the label or the background is missing.
    virtual bool initWithLabelAndBackgroundSprite(engine::Node* label, Background* background) = 0;
    // The title over an empty background.
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    // An empty "Arial" 30 title over the background.
    virtual bool initWithBackgroundSprite(Background* background);

    // The state's entry, else the normal state's (title colour: else white; title: else "").
    virtual std::string getTitleForState(unsigned state) const;
    // nullptr only removes the state's title.
    virtual void setTitleForState(const std::string* title, unsigned state);
    void setTitleForState(const std::string& title, unsigned state) { setTitleForState(&title, state); }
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
    virtual Background* getBackgroundSpriteForState(unsigned state) const;
    virtual void setBackgroundSpriteForState(Background* background, unsigned state);
    virtual void setBackgroundSpriteFrameForState(engine::SpriteFrame* frame, unsigned state);

    virtual engine::Node* getTitleLabel() const { return titleLabel_.get(); }
    virtual void setTitleLabel(engine::Node* label) { titleLabel_.reset(label); }
    virtual Background* getBackgroundSprite() const { return backgroundSprite_.get(); }
    virtual void setBackgroundSprite(Background* background) { backgroundSprite_.reset(background); }
    virtual TitleTable* getTitleDispatchTable() const { return titleTable_.get(); }
    virtual void setTitleDispatchTable(TitleTable* table) { titleTable_.reset(table); }
    virtual ColorTable* getTitleColorDispatchTable() const { return colorTable_.get(); }
    virtual void setTitleColorDispatchTable(ColorTable* table) { colorTable_.reset(table); }
    virtual NodeTable* getTitleLabelDispatchTable() const { return labelTable_.get(); }
    virtual void setTitleLabelDispatchTable(NodeTable* table) { labelTable_.reset(table); }
    virtual BackgroundTable* getBackgroundSpriteDispatchTable() const { return backgroundTable_.get(); }
    virtual void setBackgroundSpriteDispatchTable(BackgroundTable* table) { backgroundTable_.reset(table); }

    virtual bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    virtual void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    virtual void setLabelAnchorPoint(const engine::Vec2& point);
    virtual int getVerticalMargin() const { return marginV_; }
    virtual int getHorizontalOrigin() const { return marginH_; }
    virtual void setMargins(int marginH, int marginV);
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
    bool isPushed() const { return pushed_; }

    // Every background takes the opacity and the colour.
    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    // The background of a button made without one.
    virtual Background* createEmptyBackground() const = 0;
    // Reports each missing part; true when one is missing.
    static bool reportMissingParts(engine::Node* label, engine::Node* background);
    // The common start of a button with both parts: fresh tables, the flags, white and opaque,
    // the label's title and colour and both nodes as the normal state's, then a layout.
    void startWith(engine::Node* label, Background* background);
    // The table's previous node of the state leaves the button; the new one joins it hidden.
    template <class T>
    void replaceStateNode(StateDictionary<engine::RefPtr<T>>* table, T* node, unsigned state, int zOrder);
    // Stops a running zoom, then zooms to the pressed or the resting scale.
    void zoomFor(bool highlighted, bool instant);
    // Both nodes shown, centred in the union of their boxes, which the button takes as its size.
    void fitToShown();

    engine::RefPtr<engine::Node> titleLabel_;
    engine::RefPtr<Background> backgroundSprite_;
    std::string currentTitle_;
    engine::Color3B currentTitleColor_;
    engine::Vec2 labelAnchorPoint_;
    bool zoomOnTouchDown_ = false;
    bool pushed_ = false;
    bool parentInited_ = false;
    bool adjustBackgroundImage_ = false;
    int marginH_ = 0, marginV_ = 0;
    engine::RefPtr<TitleTable> titleTable_;
    engine::RefPtr<ColorTable> colorTable_;
    engine::RefPtr<NodeTable> labelTable_;
    engine::RefPtr<BackgroundTable> backgroundTable_;
};

extern template class StateButton<engine::Node>;
extern template class StateButton<engine::Sprite>;

} // namespace fr
