#pragma once
// The game's push button: a control showing a title node over a background node, both chosen
// per control state. Zooms to 110 % while pressed and draws its background grey while disabled.
#include "Engine/GUI/framework/control/StateButton.h"

#include <string>

namespace fr {

class Button : public StateButton<engine::Node> {
public:
    static constexpr const char* kShaderNormalKey = "ShaderPositionTextureColor";
    static constexpr const char* kShaderGrayKey = "kShaderGrayProgram";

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

    bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Node* background) override;

    virtual void setHighlighted(bool highlighted, bool instant);
    void setHighlighted(bool highlighted) override { setHighlighted(highlighted, false); }
    virtual void setPushed(bool pushed) { pushed_ = pushed; }

    virtual std::string getCurrentTitle() const { return currentTitle_; }
    virtual engine::Color3B getCurrentTitleColor() const { return currentTitleColor_; }
    virtual engine::Vec2 getLabelAnchorPoint() const { return labelAnchorPoint_; }

    // A new background takes the look of the current enabled flag.
    void setBackgroundSpriteForState(engine::Node* background, unsigned state) override;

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
    void setFrameName(const std::string& name) { frameName_ = name; }
    const std::string& getFrameName() const { return frameName_; }

    std::string typeName() const override { return "fr::Button"; }
    void describe(std::string& out) const override;

protected:
    engine::Node* createEmptyBackground() const override;

    bool hasCurrentTitle_ = false;
    std::string frameName_;
};

} // namespace fr
