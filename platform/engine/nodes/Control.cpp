/*
 * Keeps a control's flags and its (target, action) pairs, and shares a press with the scroll view
 * around it. Pairs are stored one per event bit and called bit by bit from the lowest, in order of
 * registration within a bit. A share runs from shareTouchBegan through shareTouchMoved to
 * shareTouchEnded, and a set sharedWith_ marks it as open. Leaving the stage or beginning another
 * share cancels the open one first.
 */
#include "engine/nodes/Control.h"

#include "engine/base/Director.h"
#include "engine/nodes/ScrollView.h"

#include <algorithm>

namespace engine {

Control* Control::create() {
    auto* c = new Control();
    if (c->init()) {
        c->autorelease();
        return c;
    }
    delete c;
    return nullptr;
}

Control::~Control() {
    // Drops the references of a share still open, without telling the view.
    if (sharedWith_) sharedWith_->release();
    if (sharedTouch_) sharedTouch_->release();
}

void Control::onExit() {
    // sharedTouch_ is null when the dispatcher serves the view itself; the share then closes
    // without a cancel being passed on.
    if (sharedWith_) shareTouchEnded(sharedTouch_, true);
    Layer::onExit();
}

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setContentSize(Size());
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    state_ = CONTROL_STATE_NORMAL;
    enabled_ = true;
    selected_ = false;
    highlighted_ = false;
    // The default is read here; setDefaultTouchPriority only stores its value, so a later call
    // does not change the current priority.
    setTouchPriority(defaultTouchPriority_);
    return true;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Either way the earlier state is replaced, while the selected and highlighted flags stay as
    // they were.
    state_ = enabled ? CONTROL_STATE_NORMAL : CONTROL_STATE_DISABLED;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

void Control::addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        unsigned ev = 1u << i;
        // A mask of 1 | 32 becomes two entries, so that one event can be removed without the
        // other. A pair added twice is called twice.
        if (events & ev) invocations_.push_back({target, action, ev});
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned events) {
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [&](const Invocation& inv) {
                                          return (inv.event & events) && (!target || inv.target == target) &&
                                                 (!action || inv.action == action);
                                      }),
                       invocations_.end());
}

void Control::sendActionsForControlEvents(unsigned events) {
    retain(); // a handler may remove this control
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        unsigned ev = 1u << i;
        if (!(events & ev)) continue;
        // A handler may change the lists; call the pairs present when the event was sent.
        std::vector<Invocation> now;
        for (const auto& inv : invocations_)
            if (inv.event == ev) now.push_back(inv);
        for (const auto& inv : now) {
            // An earlier handler may have removed this pair, and its target, which is not
            // retained, may be gone. A pair added meanwhile for the same event waits for the next
            // send; one for a higher bit in `events` is still called in this one.
            bool still = std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& o) {
                return o.event == ev && o.target == inv.target && o.action == inv.action;
            });
            if (still && inv.target && inv.action) (inv.target->*inv.action)(this, ev);
        }
    }
    release();
}

size_t Control::countTargetsForControlEvent(unsigned event) const {
    return static_cast<size_t>(std::count_if(invocations_.begin(), invocations_.end(),
                                             [event](const Invocation& i) { return i.event == event; }));
}

Vec2 Control::getTouchLocation(Touch* touch) { return convertToNodeSpace(touch->getLocation()); }

bool Control::isTouchInside(Touch* touch) {
    if (!touch) return false;
    // The bounding box is in the parent's space, so the touch is converted by the parent and not
    // by the control.
    Vec2 p = parent_ ? parent_->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(p) && isTouchInClippingWindows(touch);
}

bool Control::isTouchInClippingWindows(const Touch* touch) const {
    for (const Node* p = parent_; p; p = p->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(p);
        // The walk goes on past the nearest view, because an outer one may clip what an inner one
        // shows.
        if (view && view->isClippingToBounds() && !view->getViewRect().containsPoint(touch->getLocation()))
            return false;
    }
    return true;
}

ScrollView* Control::enclosingScrollView() const {
    for (Node* p = parent_; p; p = p->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
    return nullptr;
}

void Control::shareTouchBegan(Touch* touch) {
    if (sharedWith_) shareTouchEnded(sharedTouch_, true);
    ScrollView* view = enclosingScrollView();
    if (!view || !view->isTouchEnabled()) return;
    // A view asked before this control already has the touch from the dispatcher.
    const auto& held = view->getTouches();
    // forwarded_ stays false here: passing the phases on as well would give the view each of them
    // twice.
    if (std::find(held.begin(), held.end(), touch) != held.end()) {
        sharedWith_ = view;
        view->retain();
        return;
    }
    // A view that refuses the touch is not shared with, and nothing is retained.
    if (!view->ccTouchBegan(touch, nullptr)) return;
    sharedWith_ = view;
    view->retain();
    forwarded_ = true;
    // Held until the share ends, so that onExit still has a live touch to cancel with.
    touch->retain();
    sharedTouch_ = touch;
}

void Control::shareTouchMoved(Touch* touch) {
    if (sharedWith_ && forwarded_) sharedWith_->ccTouchMoved(touch, nullptr);
}

void Control::shareTouchEnded(Touch* touch, bool cancelled) {
    ScrollView* view = sharedWith_;
    if (!view) return;
    // Cleared before the view is called, so that a nested call finds no share and returns. The
    // reference taken at the start keeps the view alive until the release at the end.
    sharedWith_ = nullptr;
    if (forwarded_ && touch) {
        if (cancelled)
            view->ccTouchCancelled(touch, nullptr);
        else
            view->ccTouchEnded(touch, nullptr);
    }
    forwarded_ = false;
    // Released only after the view was called, since `touch` may be this same object.
    if (sharedTouch_) sharedTouch_->release();
    sharedTouch_ = nullptr;
    view->release();
}

bool Control::isDraggedByScrollView(const Touch* touch) const {
    if (!sharedWith_ || !sharedWith_->isTouchMoved()) return false;
    // Distance is taken from where the touch started: a move of 3 across and 4 up is 5 points and
    // still a tap, one of 8 and 6 is 10 and a drag.
    return touch->getLocation().distance(touch->getStartLocation()) > kDragSlop;
}

bool Control::hasVisibleParents() const {
    // Looks at ancestors only; the control's own visibility is left to the caller.
    for (const Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, true);
}

void Control::describe(std::string& out) const {
    Layer::describe(out);
    out += " state=" + std::to_string(state_);
}

} // namespace engine
