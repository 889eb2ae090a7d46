/*
 * Runs per-frame update callbacks and interval timers from update(), and holds functions queued by
 * other threads until runFunctionsFromOtherThreads() is called. While update() walks its lists,
 * updating_ is true: cancelled entries are only marked dead and new ones wait in the pending
 * lists, so the walked lists neither grow nor shrink under the loop. After the walk the dead are
 * deleted and the pending merged in. The scheduler owns its entries but not their targets.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
    for (auto* t : timers_) delete t;
    for (auto* t : pendingTimers_) delete t;
    for (auto* u : updates_) delete u;
    for (auto* u : pendingUpdates_) delete u;
}

// Selector and target together identify a timer. Dead ones are skipped, so a timer cancelled or
// finished in this frame does not block a new one for the same pair.
Scheduler::Timer* Scheduler::findSelector(SEL_SCHEDULE selector, Ref* target) {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list)
            if (!t->dead && t->selector == selector && t->selectorTarget == target) return t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findSelector(SEL_SCHEDULE selector, Ref* target) const {
    return const_cast<Scheduler*>(this)->findSelector(selector, target);
}

// Selector timers are passed over, which keeps the two kinds apart when they share a target.
Scheduler::Timer* Scheduler::findKey(const std::string& key, void* target) {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list)
            if (!t->dead && !t->selector && t->target == target && t->key == key) return t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findKey(const std::string& key, void* target) const {
    return const_cast<Scheduler*>(this)->findKey(key, target);
}

void Scheduler::addTimer(Timer t) {
    // A timer added while its target is paused starts paused, whatever the caller asked for.
    t.paused = t.paused || pausedTargets_.count(t.target) > 0;
    auto* timer = new Timer(std::move(t));
    // A timer scheduled during a frame first runs in the next frame.
    if (updating_)
        pendingTimers_.push_back(timer);
    else
        timers_.push_back(timer);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!selector || !target) {
        logAssert("schedule without selector or target", __FUNCTION__, __LINE__);
        return;
    }
    if (Timer* existing = findSelector(selector, target)) {
        // Rescheduling keeps the timer and takes the new interval, as engines do.
        existing->interval = interval;
        // Elapsed time and run count stay. With no delay, a timer 0.4 into an interval of 1.0 that
        // is rescheduled to 0.5 is due after 0.1 more.
        existing->repeat = repeat;
        existing->delay = delay;
        return;
    }
    Timer t;
    t.selector = selector;
    t.selectorTarget = target;
    t.target = target;
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.paused = paused;
    addTimer(std::move(t));
}

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    // The key is what identifies this kind of timer, so it may not be empty; a null target is
    // accepted here, unlike in the selector form.
    if (!callback || key.empty()) {
        logAssert("schedule without callback or key", __FUNCTION__, __LINE__);
        return;
    }
    if (Timer* existing = findKey(key, target)) {
        existing->callback = std::move(callback);
        existing->interval = interval;
        existing->repeat = repeat;
        existing->delay = delay;
        return;
    }
    Timer t;
    t.callback = std::move(callback);
    t.target = target;
    t.key = key;
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.paused = paused;
    addTimer(std::move(t));
}

// During a frame the mark alone has to do, because update() may be holding this very timer when
// its callback cancels it.
void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* t = findSelector(selector, target)) t->dead = true;
    if (!updating_) sweep();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findKey(key, target)) t->dead = true;
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const { return findSelector(selector, target); }
bool Scheduler::isScheduled(const std::string& key, void* target) const { return findKey(key, target); }

void Scheduler::scheduleUpdate(std::function<void(float)> callback, void* target, int priority, bool paused) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto* u : *list)
            if (!u->dead && u->target == target) {
                u->priority = priority;
                return;
            }
    auto* u = new UpdateEntry{std::move(callback), target, priority, paused || pausedTargets_.count(target) > 0, false};
    if (updating_) {
        pendingUpdates_.push_back(u);
    } else {
        updates_.push_back(u);
        // Lower priorities run first; the stable sort keeps equal ones in the order they were
        // added.
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto* u : *list)
            if (u->target == target) u->dead = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // Keyed timers may have a null target, so without this return a null argument would cancel all
    // of those.
    if (!target) return;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list)
            if (t->target == target) t->dead = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto* u : *list)
            if (u->target == target) u->dead = true;
    // The pause is forgotten too, or a later object at the same address would start out paused.
    pausedTargets_.erase(target);
    if (!updating_) sweep();
}

// All timers go, but update entries at kPrioritySystem survive. Paused targets stay recorded.
void Scheduler::unscheduleAll() {
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list) t->dead = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto* u : *list)
            if (u->priority != kPrioritySystem) u->dead = true;
    if (!updating_) sweep();
}

// The set covers entries added later; the flags on existing entries spare update() a lookup for
// each one.
void Scheduler::pauseTarget(void* target) {
    pausedTargets_.insert(target);
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list)
            if (t->target == target) t->paused = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto* u : *list)
            if (u->target == target) u->paused = true;
}

// This also starts entries that were themselves scheduled as paused, since one flag serves both
// cases.
void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list)
            if (t->target == target) t->paused = false;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto* u : *list)
            if (u->target == target) u->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const { return pausedTargets_.count(target) > 0; }

// performMutex_ guards only this queue. The timer and update lists have no lock.
void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(performMutex_);
    performQueue_.push_back(std::move(fn));
}

void Scheduler::runFunctionsFromOtherThreads() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(performMutex_);
        // The functions run without the lock, so they can queue more; those wait for the next
        // call.
        batch.swap(performQueue_);
    }
    for (auto& fn : batch) fn();
}

// Must not run while update() is walking the lists, as it frees entries. The predicates delete as
// they match, which works because remove_if tests each element exactly once.
void Scheduler::sweep() {
    auto deadTimer = [](Timer* t) {
        if (!t->dead) return false;
        delete t;
        return true;
    };
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadTimer), timers_.end());
    pendingTimers_.erase(std::remove_if(pendingTimers_.begin(), pendingTimers_.end(), deadTimer), pendingTimers_.end());
    auto deadUpdate = [](UpdateEntry* u) {
        if (!u->dead) return false;
        delete u;
        return true;
    };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), deadUpdate), updates_.end());
    pendingUpdates_.erase(std::remove_if(pendingUpdates_.begin(), pendingUpdates_.end(), deadUpdate),
                          pendingUpdates_.end());
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    // Update entries first, by priority (the action manager at system priority leads).
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* u = updates_[i];
        // Tested just before the call, since an earlier callback in this same pass may have
        // cancelled or paused the entry.
        if (!u->dead && !u->paused) u->callback(dt);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = timers_[i];
        if (t->dead || t->paused) continue;
        t->elapsed += dt;
        // A positive delay replaces the first interval: delay 2 with interval 0.5 is due at 2, 2.5
        // and 3.
        double due = t->runs == 0 ? (t->delay > 0 ? t->delay : t->interval) : t->interval;
        if (t->elapsed < due) continue;
        float passed = static_cast<float>(t->elapsed);
        // A small overshoot carries over: at interval 0.5, an elapsed 0.6 leaves 0.1. An elapsed
        // 1.3 would leave 0.8, a whole interval or more, so it drops to 0 and the timer runs once.
        t->elapsed -= due;
        if (t->interval <= 0 || t->elapsed >= t->interval) t->elapsed = 0; // no catch-up
        ++t->runs;
        // The first run is not counted as a repeat: repeat 2 gives three runs.
        bool last = t->repeat != kRepeatForever && t->runs > t->repeat;
        // Marked before the callback runs, so a callback that schedules itself again gets a new
        // timer instead of altering this finished one.
        if (last) t->dead = true;
        if (t->selector)
            (t->selectorTarget->*(t->selector))(passed);
        else {
            auto cb = t->callback; // the callback may reschedule itself under the same key
            cb(passed);
        }
    }
    updating_ = false;
    // Sweeping before the merge discards pending entries that were cancelled in the frame that
    // added them.
    sweep();
    if (!pendingTimers_.empty()) {
        timers_.insert(timers_.end(), pendingTimers_.begin(), pendingTimers_.end());
        pendingTimers_.clear();
    }
    if (!pendingUpdates_.empty()) {
        updates_.insert(updates_.end(), pendingUpdates_.begin(), pendingUpdates_.end());
        pendingUpdates_.clear();
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
    }
}

// Counts live timers, including those still pending; update entries are left out.
size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto* t : *list)
            if (!t->dead) ++n;
    return n;
}

} // namespace engine
