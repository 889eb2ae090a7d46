/*
 * Declares a node that wraps one child sprite, passes picture, shader and anchor calls on to it,
 * and can sign itself up for touches. Position and the scale effects belong to the node, while
 * flip, anchor and shader belong to the sprite.
 */
#pragma once
// A picture node with canned animations. Made with new: the form with a parent and an empty
// file name hands itself to the deferred release; the others belong to their maker.
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/TouchDispatcher.h"

#include <string>

class Image : public engine::Node, public engine::TouchDelegate {
public:
    Image();
    explicit Image(const std::string& fileName);
    Image(engine::Node* parent, const std::string& fileName, float x, float y);
    ~Image() override;

    void setVisible(bool visible) override;
    bool getVisible() const;
    void setPos(float x, float y) { setPosition(engine::Vec2(x, y)); }
    float getWidth() const;
    float getHeight() const;
    engine::Rect rect() const;
    bool containsTouchLocation(engine::Touch* touch) const;

    void setImage(const std::string& fileName);
    void setOnlyImage(const std::string& fileName);
    void setTexture(const std::string& frameName);
    void registerTouch();
    void removeTouch();
    void clear();

    void setDisable();
    void setEnable(bool enable);
    bool isEnable() const { return enable; }
    void setLighter(bool lighter);

    void addEffectScaleSmaler();
    void addEffectScaleLager();
    void addEffectBubble();
    void addEffScaleRoot();
    void addEffectSweep();
    void addEffTint();
    void removeEffTint();
    void addEffArrowVertical();
    void addMoveEffect(float x, float y);
    void addEffFadeIn(float duration, engine::Ref* target, engine::SEL_CallFuncN callback);
    void addEffFadeOut(float duration, float delay, engine::Ref* target, engine::SEL_CallFuncN callback);

    void setFlipX(bool flip);
    void setAnchorPointImage(const engine::Vec2& anchor);
    engine::Vec2 getAnchorPointImage() const;
    void setOpacity(uint8_t opacity) override;
    void addLabel(engine::Node* label);
    // Null before a picture is set, after clear() or when loading failed. setImage() and
    // setOnlyImage() replace the sprite, so the pointer should not be kept across them.
    engine::Sprite* getSprite() const { return sprite; }
    void setScaleRoot(double s) { scaleRoot = s; }
    double getScaleRoot() const { return scaleRoot; }

    std::string typeName() const override { return "Image"; }

protected:
    // Kept alive by the child list, so it must be reset or replaced whenever the children are
    // removed.
    engine::Sprite* sprite = nullptr; // a child
    // Setting it does not rescale the node by itself; addEffScaleRoot() or a scale effect applies
    // it.
    double scaleRoot = 1.0;
    // containsTouchLocation() does not look at this, so touch code that cares has to ask
    // isEnable().
    bool enable = true;
};
