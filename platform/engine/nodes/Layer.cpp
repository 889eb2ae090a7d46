/*
 * Connects layers to the director's touch dispatcher and key handling, and gives LayerColor its
 * colour and size. Setters store a flag at once but reach the dispatcher only while the node is
 * running; otherwise onEnter() reads the flags and does the registering, and onExit() undoes it.
 * The LayerColor factories all end in the three-argument initWithColor(), which runs the base
 * set-up first and then overrides the window-sized content.
 */
#include "engine/nodes/Layer.h"

#include "engine/base/Director.h"

namespace engine {

Layer* Layer::create() { return engine::create<Layer>(); }

bool Layer::init() {
    // The position now places the layer's origin corner, while scale and rotation still pivot on
    // the centre anchor: the transform adds the anchor offset to the position and takes it off
    // again, so an unscaled, unrotated layer at (0,0) starts at (0,0).
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    auto* d = Director::getInstance()->getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        d->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        d->addStandardDelegate(this, touchPriority_);
}

void Layer::unregisterWithTouchDispatcher() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off stage the flag is enough, since onEnter() registers from it.
    if (!running_) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterWithTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    // The mode is read only while registering, so a live layer has to be removed and added again
    // for the change to count.
    if (touchEnabled_ && running_) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // The dispatcher was given the old priority as an argument, so the layer registers afresh with
    // the new one.
    if (touchEnabled_ && running_) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled)
        Director::getInstance()->addKeypadDelegate(this);
    else
        Director::getInstance()->removeKeypadDelegate(this);
}

void Layer::onEnter() {
    // Runs before Node::onEnter(), so the layer is registered before its children enter.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled_) Director::getInstance()->addKeypadDelegate(this);
}

void Layer::onExit() {
    if (touchEnabled_) unregisterWithTouchDispatcher();
    // Both removals come before Node::onExit(), so the layer stops listening before its children
    // leave.
    if (keypadEnabled_) Director::getInstance()->removeKeypadDelegate(this);
    Node::onExit();
}

void Layer::describe(std::string& out) const {
    Node::describe(out);
    if (touchEnabled_) out += " touch=" + std::to_string(touchPriority_);
}

LayerColor* LayerColor::create() { return engine::create<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // No size given means the whole window.
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would reach LayerColor::init(), which calls
    // initWithColor() again without end.
    if (!Layer::init()) return false;
    // Written straight to the requested and displayed fields; the result equals what the setters
    // give without a cascading parent, as c * 255 / 255 is c.
    color_ = displayedColor_ = Color3B(color.r, color.g, color.b);
    opacity_ = displayedOpacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

} // namespace engine
