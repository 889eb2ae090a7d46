/*
 * Moves node properties along as a progress value t runs from 0 to 1. The create functions set an
 * action's parameters and return it autoreleased; startWithTarget then reads the node's current
 * state, and update(t) writes that state plus a share of the change, so an action has to be
 * started before it is updated. Sequence, Spawn, Repeat and the easing classes retain other
 * actions and pass start, update and stop on to them, turning their own progress into progress for
 * the inner action. RepeatForever works from frame time in step instead. Instants do their work in
 * execute.
 */
#include "engine/actions/Actions.h"

#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;

// Gives the creating reference to the autorelease pool, so a caller that keeps the action must
// retain it, as the composing actions below do. The template keeps the concrete type, which lets
// each create return its own class without a cast.
template <class T> T* finish(T* a) {
    a->autorelease();
    return a;
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

// --- MoveBy / MoveTo ------------------------------------------------------------------------
MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    return finish(a);
}
// Both points begin at the node's position, so the first update sees no outside movement unless
// something moved the node in between.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (!target_) return;
    // Moves relative to where the node is now, so other moves running at once add up.
    Vec2 cur = target_->getPosition();
    // Whatever moved the node since the last update is folded into start_. With start 0 and delta
    // 10, t = 0.5 writes 5; if another action then pushes the node to 8, diff is 3, start_ becomes
    // 3, and t = 0.6 writes 3 + 6 = 9.
    Vec2 diff = cur - previous_;
    start_ = start_ + diff;
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    // Has to hold the position just written, or the next update would take this action's own
    // movement for someone else's.
    previous_ = p;
}
FiniteTimeAction* MoveBy::reverse() const { return MoveBy::create(duration_, Vec2(-delta_.x, -delta_.y)); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->end_ = position;
    return finish(a);
}
// The delta is worked out at start and not in create, because the node may have moved by then, for
// example through an earlier step of a Sequence. Another move running at once shifts start_ in
// MoveBy::update, so it also shifts where this one lands.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// --- Scale ----------------------------------------------------------------------------------
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo();
    a->initWithDuration(duration);
    a->endX_ = sx;
    a->endY_ = sy;
    return finish(a);
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
// Computed from the scale read at start, not from the current one. Two scale actions running at
// once on a node therefore overwrite each other, unlike two MoveBy actions.
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}
ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* a = new ScaleBy();
    a->initWithDuration(duration);
    a->endX_ = sx;
    a->endY_ = sy;
    return finish(a);
}
// Here endX_ and endY_ are factors. A node at scale 2 with factor 1.5 gets a delta of 2 * 1.5 - 2
// = 1 and ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}
// Undoing a factor means multiplying by its reciprocal: 4 becomes 0.25. A factor of 0 has no
// reciprocal, so 0 is passed on in place of a division by zero.
FiniteTimeAction* ScaleBy::reverse() const {
    return ScaleBy::create(duration_, endX_ != 0 ? 1.f / endX_ : 0.f, endY_ != 0 ? 1.f / endY_ : 0.f);
}

// --- Rotate ---------------------------------------------------------------------------------
RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    a->initWithDuration(duration);
    a->dst_ = angle;
    return finish(a);
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod drops whole turns but keeps the sign: 710 becomes 350 and -710 becomes -350.
    start_ = std::fmod(target->getRotation(), 360.f);
    diff_ = dst_ - start_;
    // Picks the shorter way round by one correction of a full turn. From 350 to 10 the difference
    // is -340, which becomes 20, so the node turns forward and ends at 370, the same heading as
    // 10.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}
RotateBy* RotateBy::create(float duration, float delta) {
    auto* a = new RotateBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    return finish(a);
}
// The rotation is kept as it is, without dropping whole turns, and so is delta_: a delta of 720
// really makes two turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}
FiniteTimeAction* RotateBy::reverse() const { return RotateBy::create(duration_, -delta_); }

// --- Fade / Tint ----------------------------------------------------------------------------
FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->to_ = opacity;
    return finish(a);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}
// Rounds to the nearest step, since a cast alone would cut the fraction off: halfway from 0 to 255
// is 127.5, which is written as 128.
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, t))));
}
FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    a->to_ = 255;
    return finish(a);
}
// Reversing gives a fade to 0, not to the opacity the node had before the fade in, because neither
// class records that in create.
FiniteTimeAction* FadeIn::reverse() const { return FadeOut::create(duration_); }
FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    a->to_ = 0;
    return finish(a);
}
FiniteTimeAction* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->to_ = Color3B(r, g, b);
    return finish(a);
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
// Each channel is blended by itself and its fraction is cut off: halfway from 0 to 255 gives 127.
void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(static_cast<uint8_t>(lerp(from_.r, to_.r, t)),
                              static_cast<uint8_t>(lerp(from_.g, to_.g, t)),
                              static_cast<uint8_t>(lerp(from_.b, to_.b, t))));
}
TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    auto* a = new TintBy();
    a->initWithDuration(duration);
    a->dr_ = dr;
    a->dg_ = dg;
    a->db_ = db;
    return finish(a);
}
// The channels are widened to signed 16 bits so that update can add negative changes to them.
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Color3B c = target->getColor();
    fr_ = c.r;
    fg_ = c.g;
    fb_ = c.b;
}
void TintBy::update(float t) {
    if (!target_) return;
    // Clamps because a relative change can leave the byte range, and the cast would then wrap: 200
    // with a change of 100 reaches 300 at t = 1 and is held at 255. The stored change stays
    // unclamped, so that channel stops early, at t = 0.55, instead of slowing down.
    auto ch = [](int16_t from, int16_t d, float t) {
        return static_cast<uint8_t>(std::clamp(static_cast<int>(from + d * t), 0, 255));
    };
    target_->setColor(Color3B(ch(fr_, dr_, t), ch(fg_, dg_, t), ch(fb_, db_, t)));
}

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    a->initWithDuration(duration);
    return finish(a);
}

// --- Bezier ---------------------------------------------------------------------------------
namespace {
// Cubic Bezier for one coordinate: a and d are the end points, b and c the control points. At t =
// 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the values 0, 0, 100, 100 give 37.5 + 12.5 = 50.
float bezierAt(float a, float b, float c, float d, float t) {
    return std::pow(1 - t, 3) * a + 3 * t * std::pow(1 - t, 2) * b + 3 * std::pow(t, 2) * (1 - t) * c +
           std::pow(t, 3) * d;
}
} // namespace
BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->initWithDuration(duration);
    a->config_ = config;
    return finish(a);
}
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}
void BezierBy::update(float t) {
    if (!target_) return;
    // The first point is 0 because the curve is an offset from start_, so it begins exactly where
    // the node stands.
    float x = bezierAt(0, config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t);
    float y = bezierAt(0, config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t);
    Vec2 cur = target_->getPosition();
    // Same correction as in MoveBy::update, so a curve and a move can run on one node together.
    start_ = start_ + (cur - previous_);
    Vec2 p = start_ + Vec2(x, y);
    target_->setPosition(p);
    previous_ = p;
}
BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->initWithDuration(duration);
    a->to_ = config;
    return finish(a);
}
// Turns the absolute points into offsets from the node's position, which is what BezierBy::update
// expects. to_ is left untouched, so a restart from another place works out fresh offsets.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 s = target->getPosition();
    config_.controlPoint_1 = to_.controlPoint_1 - s;
    config_.controlPoint_2 = to_.controlPoint_2 - s;
    config_.endPosition = to_.endPosition - s;
}

// --- Sequence -------------------------------------------------------------------------------
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}
// Lays the actions end to end. Durations 1, 0 and 2 give starts_ of 0, 1 and 1 and a total of 3.
// Skipped null entries take no slot in either vector, which keeps the two in step. An empty list
// makes a sequence of length 0.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    float total = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        s->actions_.push_back(a);
        s->starts_.push_back(total);
        total += a->getDuration();
    }
    s->initWithDuration(total);
    return finish(s);
}
Sequence::~Sequence() {
    for (auto* a : actions_) a->release();
}
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}
// Only the current action can still be running: update has stopped the earlier ones and the later
// ones were never started. Clearing currentStarted_ keeps a second stop from reaching the child
// again.
void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}
// Loops because one frame may pass several actions. With durations 1, 0 and 2, an update at time 1
// finishes the first, starts and finishes the second, then starts the third at progress 0. Each
// action passed over still gets its start, a final update(1) and its stop, so a long frame skips
// no callback and no end position.
void Sequence::update(float t) {
    float now = t * duration_;
    Node* target = target_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_];
        float start = starts_[current_];
        float end = start + a->getDuration();
        // An action whose time has not come yet keeps its start for a later update, so it reads
        // the node's state only then.
        if (now < start) break;
        if (!currentStarted_) {
            a->startWithTarget(target);
            currentStarted_ = true;
        }
        // An action of zero length has end equal to start, so it finishes here in the same update
        // that started it.
        if (now >= end) {
            a->update(1.f);
            a->stop();
            // The index moves on before target_ is tested, so the finished action is no longer the
            // current one when the loop goes on or returns.
            ++current_;
            currentStarted_ = false;
            if (!target_) return; // a callback stopped this sequence
            continue;
        }
        // Reached only while the action is unfinished; the duration test guards the division.
        a->update(a->getDuration() > 0 ? (now - start) / a->getDuration() : 1.f);
        break;
    }
}

// --- Spawn ----------------------------------------------------------------------------------
Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}
// Retains each action that is not null and takes the longest duration as its own, so that the
// slowest child reaches its end at t = 1.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    float longest = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        s->actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    return finish(s);
}
Spawn::~Spawn() {
    for (auto* a : actions_) a->release();
}
// The flags are rebuilt on every start, so a spawn that is run again begins with no child marked
// as finished. update and stop index them by child, so this has to run first.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto* a : actions_) a->startWithTarget(target);
}
// Children that finished early were already stopped by update and are passed over here.
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}
void Spawn::update(float t) {
    float now = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        auto* a = actions_[i];
        float d = a->getDuration();
        // Rescales the shared time to this child and caps it at 1. In a spawn of length 2, a child
        // of length 1 is at 0.5 when t = 0.25 and done when t = 0.5. A child without length is
        // done on the first update.
        float local = d > 0 ? std::min(1.f, now / d) : 1.f;
        a->update(local);
        if (local >= 1.f) {
            a->stop();
            finished_[i] = true;
        }
    }
}

// --- Repeat ---------------------------------------------------------------------------------
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* r = new Repeat();
    r->inner_ = action;
    if (action) action->retain();
    r->times_ = times;
    r->initWithDuration(action ? action->getDuration() * times : 0.f);
    return finish(r);
}
Repeat::~Repeat() {
    if (inner_) inner_->release();
}
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    total_ = 0;
    if (inner_ && times_ > 0) inner_->startWithTarget(target);
}
// After the last pass total_ equals times_ and update has already stopped the inner action, so it
// is not stopped again.
void Repeat::stop() {
    if (inner_ && total_ < times_) inner_->stop();
    ActionInterval::stop();
}
void Repeat::update(float t) {
    // With nothing to run, the count is set to its end so that isDone reports true.
    if (!inner_ || times_ == 0) {
        total_ = times_;
        return;
    }
    float d = inner_->getDuration();
    // Progress counted in passes. With 3 times and t = 0.5, pass is 1.5: the loop completes the
    // first pass and restarts the inner action, which the last line then updates to 0.5.
    float pass = t * times_;
    // The zero-length test makes an inner action without duration run all its passes in one
    // update. A long frame likewise completes every pass it covers.
    while (total_ < times_ && (pass >= total_ + 1 || d == 0.f)) {
        inner_->update(1.f);
        inner_->stop();
        ++total_;
        // Restarted only if another pass follows. The restart makes the inner action read the
        // node's state again, so a repeated MoveBy goes on from where it got to.
        if (total_ < times_) inner_->startWithTarget(target_);
    }
    if (total_ < times_) inner_->update(pass - total_);
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = new RepeatForever();
    r->inner_ = action;
    if (action) action->retain();
    return finish(r);
}
RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}
// Calls Action's version since this class is no interval and has no duration of its own.
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}
void RepeatForever::step(float dt) {
    if (!inner_) return;
    inner_->step(dt);
    if (inner_->isDone()) {
        // Read before the restart below, which begins the inner action's timing anew. With a
        // length of 1 and 2.5 elapsed, over is 1.5 and the fmod carries 0.5 on; the whole pass in
        // between is dropped, not played.
        float over = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        // A zero-length inner action would spin; carry the overshoot only for a real length.
        if (inner_->getDuration() > 0 && over > 0) inner_->step(std::fmod(over, inner_->getDuration()));
    }
}

// --- easing ---------------------------------------------------------------------------------
bool ActionEase::initWithAction(ActionInterval* action) {
    inner_ = action;
    action->retain();
    return initWithDuration(action->getDuration());
}
ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}
void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Defines create for an easing class. A null action gives null back, which Sequence and Spawn skip
// when it is passed on to them.
#define BRAKMOOR_EASE_CREATE(Class)                                                                                    \
    Class* Class::create(ActionInterval* action) {                                                                     \
        if (!action) return nullptr;                                                                                   \
        auto* e = new Class();                                                                                         \
        e->initWithAction(action);                                                                                     \
        return finish(e);                                                                                              \
    }
// As above, with a rate. It is set after initWithAction, which does not use it, and before anyone
// can call ease.
#define BRAKMOOR_EASE_CREATE_RATE(Class)                                                                               \
    Class* Class::create(ActionInterval* action, float rate) {                                                         \
        if (!action) return nullptr;                                                                                   \
        auto* e = new Class();                                                                                         \
        e->initWithAction(action);                                                                                     \
        e->rate_ = rate;                                                                                               \
        return finish(e);                                                                                              \
    }
BRAKMOOR_EASE_CREATE(EaseSineIn)
BRAKMOOR_EASE_CREATE(EaseSineOut)
BRAKMOOR_EASE_CREATE(EaseSineInOut)
BRAKMOOR_EASE_CREATE(EaseBackOut)
BRAKMOOR_EASE_CREATE(EaseExponentialOut)
BRAKMOOR_EASE_CREATE_RATE(EaseIn)
BRAKMOOR_EASE_CREATE_RATE(EaseOut)
BRAKMOOR_EASE_CREATE_RATE(EaseInOut)

float EaseSineIn::ease(float t) const { return -1.f * std::cos(t * kPi / 2) + 1.f; }
// Fast at first, then slowing: halfway through the time it has covered about 0.707 of the way.
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.f); }
float EaseIn::ease(float t) const { return std::pow(t, rate_); }
// The inverse curve of EaseIn: with rate 2, t = 0.5 gives about 0.707 here and 0.25 there. The
// rate is a divisor, so it must not be 0.
float EaseOut::ease(float t) const { return std::pow(t, 1.f / rate_); }
// Doubles t so each half of the time runs its own power curve, the second a mirror of the first.
// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, and both halves meet at 0.5.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1.f - 0.5f * std::pow(2 - t, rate_);
}
// Runs past the end and comes back: t = 0.5 gives about 1.088, while 0 and 1 give 0 and 1. The
// inner action's update therefore receives progress above 1.
float EaseBackOut::ease(float t) const {
    const float overshoot = 1.70158f;
    t = t - 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
// The formula only reaches 1 - 1/1024 at t = 1, so the end is returned as exactly 1 to let the
// inner action arrive.
float EaseExponentialOut::ease(float t) const { return t >= 1.f ? 1.f : -std::pow(2.f, -10 * t) + 1; }

// --- instants -------------------------------------------------------------------------------
Show* Show::create() { return finish(new Show()); }
void Show::execute() {
    if (target_) target_->setVisible(true);
}
Hide* Hide::create() { return finish(new Hide()); }
void Hide::execute() {
    if (target_) target_->setVisible(false);
}
ToggleVisibility* ToggleVisibility::create() { return finish(new ToggleVisibility()); }
void ToggleVisibility::execute() {
    if (target_) target_->setVisible(!target_->isVisible());
}
Place* Place::create(const Vec2& p) {
    auto* a = new Place();
    a->position_ = p;
    return finish(a);
}
void Place::execute() {
    if (target_) target_->setPosition(position_);
}
RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return finish(a);
}
void RemoveSelf::execute() {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

// The selector's object is retained until the destructor runs, so it can still be called when the
// action's turn comes much later.
CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    auto* a = new CallFunc();
    a->selectorTarget_ = target;
    if (target) target->retain();
    a->selector_ = selector;
    return finish(a);
}
CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return finish(a);
}
CallFunc::~CallFunc() {
    if (selectorTarget_) selectorTarget_->release();
}
// A selector with its object takes precedence over the function; with neither set, nothing is
// called.
void CallFunc::execute() {
    retain(); // the callback may stop the action that owns us
    if (selectorTarget_ && selector_)
        (selectorTarget_->*selector_)();
    else if (fn_)
        fn_();
    release();
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    auto* a = new CallFuncN();
    a->selectorTarget_ = target;
    if (target) target->retain();
    a->selector_ = selector;
    return finish(a);
}
CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    return finish(a);
}
CallFuncN::~CallFuncN() {
    if (selectorTarget_) selectorTarget_->release();
}
// Holds itself across the call for the same reason as CallFunc::execute.
void CallFuncN::execute() {
    retain();
    Node* node = target_;
    if (selectorTarget_ && selector_)
        (selectorTarget_->*selector_)(node);
    else if (fn_)
        fn_(node);
    release();
}

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    auto* a = new CallFuncND();
    a->selectorTarget_ = target;
    if (target) target->retain();
    a->selector_ = selector;
    a->data_ = data;
    return finish(a);
}
CallFuncND::~CallFuncND() {
    if (selectorTarget_) selectorTarget_->release();
}
// data_ is handed over as it was given to create; it is neither copied nor freed here.
void CallFuncND::execute() {
    retain();
    if (selectorTarget_ && selector_) (selectorTarget_->*selector_)(target_, data_);
    release();
}

// Both the receiver and the argument are retained, each may be null, and the destructor releases
// both. A null object is still passed to the selector.
CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    auto* a = new CallFuncO();
    a->selectorTarget_ = target;
    if (target) target->retain();
    a->selector_ = selector;
    a->object_ = object;
    if (object) object->retain();
    return finish(a);
}
CallFuncO::~CallFuncO() {
    if (selectorTarget_) selectorTarget_->release();
    if (object_) object_->release();
}
void CallFuncO::execute() {
    retain();
    if (selectorTarget_ && selector_) (selectorTarget_->*selector_)(object_);
    release();
}

} // namespace engine
