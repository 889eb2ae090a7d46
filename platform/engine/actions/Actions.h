/*
 * Declares the actions that change a node over time, those that combine or reshape other actions,
 * and those that act at once. They are made through the static create functions, since those set
 * the parameters and retain what the action holds. Interval classes keep two kinds of state:
 * parameters fixed by create, and values read from the node in startWithTarget, which update then
 * works from. Relative and absolute variants share an update where possible and differ in how
 * startWithTarget prepares the change. One action object holds the state of one run, so it cannot
 * drive two nodes at once.
 */
#pragma once
// The kinds of action the game uses.
#include "engine/actions/Action.h"
#include "engine/base/Types.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class Node;

// --- intervals that change one property -------------------------------------------------------
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

protected:
    // start_ is the base the move is measured from and shifts when something else moves the node;
    // previous_ is the position this action last saw or wrote.
    Vec2 delta_, start_, previous_;
};

// Uses MoveBy's update unchanged and only fills in delta_ at start, from the destination.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // In ScaleTo the end values are scales to reach; in ScaleBy they are factors on the starting
    // scale. The deltas are in scale units in both, which is why both can share update.
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Degrees. diff_ is the signed turn chosen at start, and may carry the node past 360 or below
    // 0.
    float dst_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    float delta_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // to_ is fixed by create; from_ is read from the node at each start.
    uint8_t to_ = 255, from_ = 255;
};

// Fades from whatever opacity the node has at start, without setting it to 0 first, so a node
// already at 255 shows no change.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FiniteTimeAction* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FiniteTimeAction* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_, from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Signed, so a channel can be lowered as well as raised.
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    int16_t fr_ = 0, fg_ = 0, fb_ = 0;
};

// Adds no update of its own; its length is what matters, as it pushes back the start of whatever
// follows it in a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    FiniteTimeAction* reverse() const override { return create(duration_); }
};

// For BezierBy the three points are offsets from where the node starts; for BezierTo they are
// positions in the same space as the node's own.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Always holds offsets when update runs; BezierTo overwrites it at every start.
    BezierConfig config_;
    Vec2 start_, previous_;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;

private:
    // The absolute points as given to create, kept apart from config_ so that they survive a
    // restart.
    BezierConfig to_;
};

// --- composition ----------------------------------------------------------------------------
class Sequence : public ActionInterval {
public:
    // nullptr entries are skipped.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Either action may be null, in which case the sequence holds just the other one.
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create({one, two}); }
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Retained by create and released by the destructor. Entry i belongs with starts_[i], the sum
    // of the durations before it in seconds.
    std::vector<FiniteTimeAction*> actions_;
    std::vector<float> starts_;
    // Index of the action now due; equal to actions_.size() once all have finished.
    size_t current_ = 0;
    // True while the current action has been started and not yet stopped, so that it gets one
    // start for each stop.
    bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> actions_;
    // One flag per child, set once it has been updated to its end and stopped, after which it is
    // left alone.
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Goes by completed passes and not by elapsed time, so a Repeat is done only after its last
    // pass was really finished. With times 0 it is done from the beginning.
    bool isDone() const override { return total_ >= times_; }

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 1;
    unsigned total_ = 0;
};

// An Action but not a FiniteTimeAction, since it has no end; the type keeps it out of Sequence,
// Spawn and Repeat.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    ActionInterval* inner_ = nullptr;
};

// --- easing ---------------------------------------------------------------------------------
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Only the progress is reshaped. The inner action's own step is not used, so this class alone
    // keeps the time.
    void update(float t) override { inner_->update(ease(t)); }
    // Maps progress to progress. It should give 0 at 0 and 1 at 1, so the inner action begins and
    // ends where it would without easing; values in between may go beyond 1.
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(ActionInterval* action);
    ActionInterval* inner_ = nullptr;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
};
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
};
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
};
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;

private:
    // Exponent of the curve: 1 is linear, and a larger rate makes a slower beginning.
    float rate_ = 2;
};
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;

private:
    // Used as 1 / rate_, so a larger rate makes a faster beginning.
    float rate_ = 2;
};
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;

private:
    // Exponent for both halves of the curve; 1 is linear.
    float rate_ = 2;
};
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// --- instants -------------------------------------------------------------------------------
class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;
};
class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;
};
// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void execute() override;
};
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void execute() override;

private:
    Vec2 position_;
};
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void execute() override;

private:
    bool cleanup_ = true;
};

// Calls a selector on a target (kept alive while the action lives), or a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> fn);
    ~CallFunc() override;
    void execute() override;

protected:
    // Holds one reference, or is null when a function is used instead.
    Ref* selectorTarget_ = nullptr;
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> fn_;
};

// Passes the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> fn);
    ~CallFuncN() override;
    void execute() override;

private:
    Ref* selectorTarget_ = nullptr;
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> fn_;
};

// Passes the node and a data pointer.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    ~CallFuncND() override;
    void execute() override;

private:
    Ref* selectorTarget_ = nullptr;
    SEL_CallFuncND selector_ = nullptr;
    // Not owned: the caller must keep what it points to valid until the action can no longer run.
    void* data_ = nullptr;
};

// Passes an object (retained while the action lives).
class CallFuncO : public ActionInstant {
public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    ~CallFuncO() override;
    void execute() override;

private:
    Ref* selectorTarget_ = nullptr;
    SEL_CallFuncO selector_ = nullptr;
    // May be null; otherwise one reference is held here, apart from the one on selectorTarget_.
    Ref* object_ = nullptr;
};

} // namespace engine
