#pragma once
// The base of touchable controls: a state (normal, highlighted, disabled, selected), the flags
// behind it, and per event the (target, action) pairs to call. Registered as a targeted,
// swallowing touch delegate at its touch priority while on stage.
#include "engine/nodes/Layer.h"

#include <vector>

namespace engine {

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

    // The touch in the parent's space within the bounding box.
    virtual bool isTouchInside(Touch* touch);
    virtual Vec2 getTouchLocation(Touch* touch);
    // No ancestor is invisible.
    virtual bool hasVisibleParents() const;
    virtual void needsLayout() {}

    void registerWithTouchDispatcher() override;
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
    std::vector<Invocation> invocations_;
    unsigned state_ = CONTROL_STATE_NORMAL;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    int defaultTouchPriority_ = 0;
};

} // namespace engine
