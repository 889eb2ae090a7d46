/*
 * Shows one picture on a node and gives it a touch test, shader states and ready-made animations.
 * The picture is a child sprite that is null when its file could not be loaded, so the methods
 * that use it test it first. Some effects run on the node and carry everything attached to it,
 * others run on the child sprite alone, and stopping the actions of one does not stop those of the
 * other. The node's scale effects start from scaleRoot, its resting scale.
 */
#include "Engine/GUI/framework/control/Image.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/textures/SpriteFrameCache.h"

using engine::Action;
using engine::CallFuncN;
using engine::Color3B;
using engine::DelayTime;
using engine::Director;
using engine::EaseSineOut;
using engine::FadeIn;
using engine::FiniteTimeAction;
using engine::MoveTo;
using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::RepeatForever;
using engine::RotateBy;
using engine::ScaleBy;
using engine::ScaleTo;
using engine::SEL_CallFuncN;
using engine::Sequence;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Touch;
using engine::Vec2;

Image::Image() = default;

Image::Image(const std::string& fileName) {
    sprite = CScaleSprite::create(fileName);
    if (sprite) addChild(sprite);
}

Image::Image(Node* parent, const std::string& fileName, float x, float y) {
    if (!fileName.empty()) {
        sprite = CScaleSprite::create(fileName);
        if (sprite) addChild(sprite);
    }
    if (parent) parent->addChild(this);
    setPosition(Vec2(x, y));
    // The parent took its own reference above, so the node outlives the pool; with a null parent
    // it goes at the next drain unless someone retains it.
    if (fileName.empty()) autorelease();
}

// Done whether or not registerTouch() was called, so that no touch is sent to a destroyed node.
Image::~Image() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Image::setVisible(bool visible) {
    Node::setVisible(visible);
    if (sprite) sprite->setVisible(visible);
}

// An image whose picture failed to load counts as hidden, even when the node itself is shown.
bool Image::getVisible() const { return sprite && sprite->isVisible() && isVisible(); }

// Uses scaleRoot and not the node's current scale, so the result holds steady while an effect
// runs: a picture 100 wide with scaleRoot 0.5 gives 50.
float Image::getWidth() const { return sprite ? static_cast<float>(sprite->getContentSize().width * scaleRoot) : 0.f; }
float Image::getHeight() const {
    return sprite ? static_cast<float>(sprite->getContentSize().height * scaleRoot) : 0.f;
}

Rect Image::rect() const {
    if (!sprite) return Rect();
    Size s = sprite->getContentSize();
    Vec2 p = sprite->getPosition();
    Vec2 a = sprite->getAnchorPoint();
    // The anchor is taken off to reach the lower left corner: a 40 by 20 sprite at (0, 0) with
    // anchor (0.5, 0.5) gives (-20, -10, 40, 20). The sprite's own scale is not counted.
    return Rect(p.x - s.width * a.x, p.y - s.height * a.y, s.width, s.height);
}

bool Image::containsTouchLocation(Touch* touch) const {
    return touch && rect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void Image::setImage(const std::string& fileName) {
    // Everything attached to the node goes, while setOnlyImage() takes away just the sprite.
    // Labels added with addLabel() hang on the sprite and are lost either way.
    removeAllChildren();
    sprite = CScaleSprite::create(fileName);
    if (sprite) addChild(sprite);
}

void Image::setOnlyImage(const std::string& fileName) {
    if (sprite) removeChild(sprite, true);
    sprite = CScaleSprite::create(fileName);
    if (sprite) addChild(sprite);
}

void Image::setTexture(const std::string& frameName) {
    if (sprite) {
        // An unknown frame leaves the old picture without a complaint; only the path that makes
        // the first sprite reports it.
        if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) sprite->setDisplayFrame(f);
        return;
    }
    sprite = CScaleSprite::createWithSpriteFrameName(frameName);
    if (sprite) addChild(sprite);
}

void Image::registerTouch() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    // Enter handling, once: a node already on stage is not entered twice.
    if (!isRunning()) Node::onEnter();
}

void Image::removeTouch() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Image::clear() {
    if (!parent_) return;
    // Leaving the parent may drop the last reference, so the node holds one of its own until the
    // end. The closing release() may destroy it, so no member may be touched after that.
    retain();
    if (sprite) sprite->stopAllActions();
    if (isRunning()) onExit();
    removeAllChildren();
    sprite = nullptr;
    removeFromParentAndCleanup(true);
    release();
}

void Image::setDisable() {
    if (sprite) sprite->setShaderProgramKey("kShaderGrayProgram");
    enable = false;
}

// Disabling goes through setDisable(), so that the flag and the grey look change together. Without
// a sprite only the flag changes.
void Image::setEnable(bool flag) {
    enable = flag;
    if (!flag) {
        setDisable();
        return;
    }
    if (sprite) sprite->setShaderProgramKey("kShaderNormal");
}

// Writes the same shader key as setEnable(), so the later call decides the look; the enable flag
// is not touched.
void Image::setLighter(bool lighter) {
    if (sprite) sprite->setShaderProgramKey(lighter ? "kShaderLighter" : "kShaderNormal");
}

void Image::addEffectScaleSmaler() {
    // ScaleBy multiplies the scale it finds, so a running effect is stopped and the scale reset
    // first; otherwise repeated calls would shrink the node further each time.
    stopAllActions();
    setScale(static_cast<float>(scaleRoot));
    runAction(ScaleBy::create(0.1f, static_cast<float>(0.9 * scaleRoot)));
}

void Image::addEffectScaleLager() {
    setScale(static_cast<float>(scaleRoot));
    // The factor applies to the resting scale: with scaleRoot 0.8 the node ends at 0.92.
    runAction(ScaleBy::create(0.1f, 1.15f));
}

void Image::addEffectBubble() {
    stopAllActions();
    setScale(static_cast<float>(scaleRoot));
    auto* grow = ScaleBy::create(0.1f, static_cast<float>(1.17 * scaleRoot));
    // The reverse divides the factor out again, so with scaleRoot 1 the node goes to 1.17 and back
    // to 1 in 0.2 s.
    FiniteTimeAction* back = grow->reverse();
    if (back)
        runAction(Sequence::create({grow, back}));
    else
        runAction(grow);
}

void Image::addEffScaleRoot() { setScale(static_cast<float>(scaleRoot)); }

void Image::addEffectSweep() {
    // The turns below are relative and add up to zero: from 0 the node goes to -12, through 0 to
    // 12 and back to 0, in 1.4 s. Starting from another angle would tilt the whole swing.
    setRotation(0);
    runAction(Sequence::create({RotateBy::create(0.3f, -12), DelayTime::create(0.1f), RotateBy::create(0.3f, 12),
                                RotateBy::create(0.3f, 12), DelayTime::create(0.1f), RotateBy::create(0.3f, -12)}));
}

// Pulses the sprite between 0.95 and 1.1 of its size until its actions are stopped; the colour is
// only reset to white. removeEffTint() also brings the scale back to 1, since stopping alone would
// freeze it midway.
void Image::addEffTint() {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setColor(Color3B(255, 255, 255));
    sprite->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.75f, 0.95f), ScaleTo::create(0.75f, 1.1f)})));
}

void Image::removeEffTint() {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setScale(1.f);
}

void Image::addEffArrowVertical() {
    if (!sprite) return;
    sprite->stopAllActions();
    // The sprite rises by half the picture's height and returns to (0, 0), without end: 60 high at
    // scaleRoot 1 means up to y 30.
    float h = getHeight() / 2;
    sprite->runAction(
        RepeatForever::create(Sequence::create({EaseSineOut::create(MoveTo::create(0.35f, Vec2(0, h))),
                                                EaseSineOut::create(MoveTo::create(0.35f, Vec2(0, 0)))})));
}

void Image::addMoveEffect(float x, float y) {
    stopAllActions();
    runAction(MoveTo::create(0.2f, Vec2(x, y)));
}

void Image::addEffFadeIn(float duration, Ref*, SEL_CallFuncN) { FadeIn::create(duration); }

void Image::addEffFadeOut(float, float delay, Ref* target, SEL_CallFuncN callback) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->runAction(Sequence::create({DelayTime::create(delay), CallFuncN::create(target, callback)}));
}

void Image::setFlipX(bool flip) {
    if (sprite) sprite->setFlipX(flip);
}

void Image::setAnchorPointImage(const Vec2& a) {
    if (sprite) sprite->setAnchorPoint(a);
}

Vec2 Image::getAnchorPointImage() const { return sprite ? sprite->getAnchorPoint() : Vec2(); }

void Image::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite) sprite->setOpacity(opacity);
}

void Image::addLabel(Node* label) {
    if (sprite && label) sprite->addChild(label);
}
