#pragma once
// The game's push button: a control showing a title node over a background node, both chosen
// per control state. Zooms to 110 % while pressed and draws its background grey while disabled.
#include "Engine/GUI/framework/control/StateDictionary.h"
#include "engine/nodes/Control.h"

#include <string>

namespace engine {
class SpriteFrame;
}

namespace fr {

class Button : public engine::Control {
public:
    // Tag of the zoom action.
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr const char* kShaderNormalKey = "ShaderPositionTextureColor";
    static constexpr const char* kShaderGrayKey = "kShaderGrayProgram";

    using TitleTable = StateDictionary<std::string>;
    using ColorTable = StateDictionary<engine::Color3B>;
    using NodeTable = StateDictionary<engine::RefPtr<engine::Node>>;

    // An empty "Helvetica" 12 title over an empty background.
    static Button* create();
    // An empty "Arial" 30 title over the background.
    static Button* create(engine::Node* background);
    static Button* create(const std::string& title, const std::string& fontName, float fontSize);
    static Button* create(engine::Node* label, engine::Node* background);
    // A button over the cached sprite frame, remembering the frame's name; its title a white
    // "Marker Felt" 68 label, white also when highlighted. nullptr without the frame.
    static Button* createWithFrameName(const std::string& title, const std::string& frameName);
    // The same over a scaled sprite of a picture file, without a frame name.
    static Button* createWithPicture(const std::string& title, const std::string& fileName);

    Button();
    ~Button() override;

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Node* background);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(engine::Node* background);

    virtual void setHighlighted(bool highlighted, bool instant);
    void setHighlighted(bool highlighted) override { setHighlighted(highlighted, false); }
    virtual void setPushed(bool pushed) { pushed_ = pushed; }
    bool isPushed() const { return pushed_; }

    virtual std::string getCurrentTitle() const { return currentTitle_; }
    virtual engine::Color3B getCurrentTitleColor() const { return currentTitleColor_; }
    virtual engine::Node* getTitleLabel() const { return titleLabel_; }
    virtual void setTitleLabel(engine::Node* label);
    virtual engine::Node* getBackgroundSprite() const { return backgroundSprite_; }
    virtual void setBackgroundSprite(engine::Node* background);
    virtual bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    virtual void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    virtual engine::Vec2 getLabelAnchorPoint() const { return labelAnchorPoint_; }
    virtual void setLabelAnchorPoint(const engine::Vec2& point);
    virtual TitleTable* getTitleDispatchTable() const { return titleTable_; }
    virtual void setTitleDispatchTable(TitleTable* table);
    virtual ColorTable* getTitleColorDispatchTable() const { return colorTable_; }
    virtual void setTitleColorDispatchTable(ColorTable* table);
    virtual NodeTable* getTitleLabelDispatchTable() const { return labelTable_; }
    virtual void setTitleLabelDispatchTable(NodeTable* table);
    virtual NodeTable* getBackgroundSpriteDispatchTable() const { return backgroundTable_; }
    virtual void setBackgroundSpriteDispatchTable(NodeTable* table);
    virtual int getVerticalMargin() const { return verticalMargin_; }
    virtual int getHorizontalOrigin() const { return horizontalOrigin_; }
    virtual void setMargins(int marginH, int marginV);

    // The state's title, else the normal state's, else "".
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
    virtual engine::Node* getBackgroundSpriteForState(unsigned state) const;
    virtual void setBackgroundSpriteForState(engine::Node* background, unsigned state);
    virtual void setBackgroundSpriteFrameForState(engine::SpriteFrame* frame, unsigned state);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void needsLayout() override;

    // Only the flag: no state, layout or shader change.
    void setEnabledNoEff(bool enabled) { enabled_ = enabled; }
    // Scale 1 -> 1.1 -> 1 over the duration, as the zoom action.
    void HoldAnimation(float duration);
    void addChildToBg(engine::Node* node, int zOrder);
    void removeChildBgByTag(int tag);
    // Forgets the touch-up-inside and touch-down targets.
    void removeAllAction();
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
    void setFrameName(const std::string& name) { frameName_ = name; }
    const std::string& getFrameName() const { return frameName_; }

    std::string typeName() const override { return "fr::Button"; }
    void describe(std::string& out) const override;

protected:
    // Puts `node` in the table for the state (hidden, centred, a child at `zOrder`), taking the
    // state's previous node off the button.
    void replaceStateNode(NodeTable* table, engine::Node* node, unsigned state, int zOrder);

    std::string currentTitle_;
    bool hasCurrentTitle_ = false;
    engine::Color3B currentTitleColor_;
    engine::Node* titleLabel_ = nullptr;
    engine::Node* backgroundSprite_ = nullptr;
    bool zoomOnTouchDown_ = false;
    engine::Vec2 labelAnchorPoint_;
    bool pushed_ = false;
    bool parentInited_ = false;
    bool adjustBackgroundImage_ = false;
    TitleTable* titleTable_ = nullptr;
    ColorTable* colorTable_ = nullptr;
    NodeTable* labelTable_ = nullptr;
    NodeTable* backgroundTable_ = nullptr;
    int verticalMargin_ = 0;
    int horizontalOrigin_ = 0;
    std::string frameName_;
};

} // namespace fr
