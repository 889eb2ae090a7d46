#pragma once
// The game's scroll view: holds widgets (in a widget layer) and engine nodes, scrolls by dragging,
// and hands taps to the buttons inside it after a press delay, so that a drag over a button
// scrolls instead of pressing it.
#include "engine/nodes/ScrollView.h"
#include "widgets/UILayer.h"

#include <set>

class ORVOGUIObject;
namespace fr {
class Button;
}

class ORVOGUIScollView : public engine::ScrollView {
public:
    enum TouchKind { kTouchCancel = 0, kTouchBegin = 1, kTouchEnd = 2 };

    static ORVOGUIScollView* create();
    ~ORVOGUIScollView() override;
    bool init() override;

    virtual void addChildORVO(engine::Node* node);
    virtual void setInnerContainerSize(const engine::Size& size);
    virtual engine::Size getInnerContainerSize() const;
    virtual engine::Node* getInnerContainer() const;
    virtual engine::Size getSize() const;
    virtual void setSize(const engine::Size& size);

    void addChildWidget(CustomExt::UIWidget* widget);
    // Wraps the node in a new host named name, placed where the node was.
    void addChildWidget(engine::Node* node, const std::string& name);
    CustomExt::UIWidget* getChildByName(const std::string& name) const;
    // Empties the content and puts a new widget layer in.
    void removeAllChildren();
    CustomExt::UILayer* getWidgetLayer() const { return widgetLayer; }
    void setHostWidget(ORVOGUIObject* host) { hostWidget = host; }
    ORVOGUIObject* getHostWidget() const { return hostWidget; }

    bool hasVisibleParents() const;
    void setBounceEnabled(bool enabled) { setBounceable(enabled); }
    void setBounceX(float value) { bounceX = value; }
    void setBounceY(float value) { bounceY = value; }
    void setTouchBeginFunc(engine::Ref* target, engine::SEL_CallFuncO function);
    void setTouchMoveFunc(engine::Ref* target, engine::SEL_CallFuncO function);
    void setTouchEndFunc(engine::Ref* target, engine::SEL_CallFuncO function);

    void sendTouchBegin(float dt);
    void sendTouch(engine::Node* object, engine::Touch* touch, int kind);
    void doTouch(fr::Button* button, engine::Touch* touch, int kind);

    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string typeName() const override { return "ORVOGUIScollView"; }

    // When set, a pressed button does not stop scrolling.
    bool scrollWhilePressed = false;
    // Seconds a touch must rest before the buttons inside see it pressed.
    float pressDelay = 1.0f;

    bool isContainerMoved() const { return containerMoved; }
    bool isScrollAllowed() const { return scrollAllowed; }

protected:
    struct Callback {
        engine::Ref* target = nullptr;
        engine::SEL_CallFuncO function = nullptr;
        void operator()(engine::Touch* touch) const {
            if (target && function) (target->*function)(touch);
        }
    };
    void newWidgetLayer();
    void setTrackedTouch(engine::Touch* touch);
    // One pass of sendTouch over every child of the scroll view; each button is handled once.
    void sendTouchToChildren(engine::Touch* touch, int kind);
    void applyBounceLimits(float& x, float& y) const;

    CustomExt::UILayer* widgetLayer = nullptr;
    engine::Vec2 startContainerPosition;
    ORVOGUIObject* hostWidget = nullptr;
    engine::Touch* trackedTouch = nullptr; // one reference held while tracked
    Callback beginFunc, moveFunc, endFunc;
    bool containerMoved = false;
    bool scrollAllowed = true;
    bool tracking = false;
    float bounceX = 0.f;
    float bounceY = 0.f;

private:
    std::set<fr::Button*> handledThisPass_;
};
