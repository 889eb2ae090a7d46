/*
 * Declares a node that listens for touches and keys by inheriting both delegate interfaces, and a
 * coloured variant of it. The touch and keypad fields are only settings: they can be changed
 * before the layer is on stage, and entering the stage turns them into registrations.
 */
#pragma once
// A node that can take touches and the back key.
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    // Registers with the touch dispatcher while on stage.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Default: one by one -> targeted delegate at the layer's priority; all at once -> standard.
    virtual void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "Layer"; }
    void describe(std::string& out) const override;

protected:
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    // Handed over only when registering one by one; the standard registration takes no such
    // argument.
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    // The other initialisers end up here, so an override sees every way of creating the layer.
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);
    bool init() override;
    // Keeps the height. As the anchor is ignored for positioning, an unscaled, unrotated layer
    // keeps its origin corner and grows away from it.
    void changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
    void changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }
    void paint(Painter& painter) override;
    std::string typeName() const override { return "LayerColor"; }
};

} // namespace engine
