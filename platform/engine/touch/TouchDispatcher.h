#pragma once
// Touches to delegates: targeted delegates by ascending priority (the newest first among equal
// priorities), each claiming touches in began and optionally swallowing them; standard delegates
// get whatever is left, all at once.
#include "engine/touch/Touch.h"

#include <set>
#include <vector>

namespace engine {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // Targeted (one by one).
    virtual bool ccTouchBegan(Touch*, Event*) { return false; }
    virtual void ccTouchMoved(Touch*, Event*) {}
    virtual void ccTouchEnded(Touch*, Event*) {}
    virtual void ccTouchCancelled(Touch*, Event*) {}
    // Standard (all at once).
    virtual void ccTouchesBegan(const std::vector<Touch*>&, Event*) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>&, Event*) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>&, Event*) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>&, Event*) {}
};

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // Priority of a registered delegate; 0 when not registered.
    int priorityOf(const TouchDelegate* delegate) const;
    // Registered delegates in the order they are asked.
    std::vector<TouchDelegate*> targetedOrder() const;

    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate = nullptr;
        Ref* ref = nullptr; // the delegate kept alive while registered, when it is an engine object
        int priority = 0;
        bool swallows = false;
        bool targeted = true;
        unsigned order = 0;
        bool dead = false;
        std::set<Touch*> claimed;
    };
    struct PendingOp {
        bool add;
        Handler handler;
    };

    void dispatch(const std::vector<Touch*>& touches, Phase phase);
    void insert(Handler h);
    void erase(TouchDelegate* delegate);
    void applyPending();

    std::vector<Handler*> targeted_;
    std::vector<Handler*> standard_;
    std::vector<PendingOp> pending_;
    bool locked_ = false;
    bool dispatchEvents_ = true;
    unsigned order_ = 0;
};

} // namespace engine
