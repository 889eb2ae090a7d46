#pragma once
// The base of touchable controls: a state (normal, highlighted, disabled, selected), the flags
// behind it, and per event the (target, action) pairs to call. Registered as a targeted,
// swallowing touch delegate at its touch priority while on stage.
#include "engine/nodes/Layer.h"

#include <vector>

namespace engine {

class ScrollView;

enum ControlState : unsigned {
    CONTROL_STATE_NORMAL = 1,
    CONTROL_STATE_HIGHLIGHTED = 2,
    CONTROL_STATE_DISABLED = 4,
    CONTROL_STATE_SELECTED = 8,
};

enum ControlEvent : unsigned {
    CONTROL_EVENT_TOUCH_DOWN = 1,
    CONTROL_EVENT_DRAG_INSIDE = 2,
    CONTROL_EVENT_DRAG_OUTSIDE = 4,
    CONTROL_EVENT_DRAG_ENTER = 8,
    CONTROL_EVENT_DRAG_EXIT = 16,
    CONTROL_EVENT_TOUCH_UP_INSIDE = 32,
    CONTROL_EVENT_TOUCH_UP_OUTSIDE = 64,
    CONTROL_EVENT_TOUCH_CANCEL = 128,
    CONTROL_EVENT_VALUE_CHANGED = 256,
};
constexpr int kControlEventTotalNumber = 9;

class Control : public Layer {
public:
    static Control* create();
    ~Control() override;
    bool init() override;

    unsigned getState() const { return state_; }
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return highlighted_; }

    // Targets are not retained: a target removes itself (or dies with the control, as a parent).
    virtual void addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events);
    // A null target removes every pair of the events; a null action every pair of the target.
    virtual void removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events);
    // Calls the pairs of every event bit in `events`, in order of registration.
    virtual void sendActionsForControlEvents(unsigned events);
    // Pairs registered for one event.
    size_t countTargetsForControlEvent(unsigned event) const;

    // The touch in the parent's space within the bounding box, and within the window of every
    // clipping scroll view around the control (what is scrolled out of sight cannot be tapped).
    virtual bool isTouchInside(Touch* touch);
    // Within the window of every clipping scroll view the control sits in.
    bool isTouchInClippingWindows(const Touch* touch) const;
    // The nearest scroll view the control sits in, or null.
    ScrollView* enclosingScrollView() const;
    virtual Vec2 getTouchLocation(Touch* touch);
    // No ancestor is invisible.
    virtual bool hasVisibleParents() const;
    virtual void needsLayout() {}

    void registerWithTouchDispatcher() override;
    // Leaving the stage mid-touch hands the scroll view a cancel, so it holds no dead touch.
    void onExit() override;
    void setDefaultTouchPriority(int priority) { defaultTouchPriority_ = priority; }
    int getDefaultTouchPriority() const { return defaultTouchPriority_; }

    std::string typeName() const override { return "Control"; }
    void describe(std::string& out) const override;

protected:
    struct Invocation {
        Ref* target;
        SEL_ControlHandler action;
        unsigned event;
    };
    // A pressed control shares its touch with the scroll view around it, which would not hear of
    // it otherwise (the control swallows it). Once the view made a drag of it the press is over.
    void shareTouchBegan(Touch* touch);
    void shareTouchMoved(Touch* touch);
    void shareTouchEnded(Touch* touch, bool cancelled);
    // The touch moved farther than a tap's slop and the scroll view around scrolled with it.
    bool isDraggedByScrollView(const Touch* touch) const;

    // A finger that moved less than this many points has not started a drag.
    static constexpr float kDragSlop = 6.f;

    std::vector<Invocation> invocations_;
    // The scroll view given this control's touch (kept until the touch ends).
    ScrollView* sharedWith_ = nullptr;
    // Whether this control passes the touch's phases on (the dispatcher does not), and that touch.
    bool forwarded_ = false;
    Touch* sharedTouch_ = nullptr;
    unsigned state_ = CONTROL_STATE_NORMAL;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    int defaultTouchPriority_ = 0;
};

} // namespace engine
