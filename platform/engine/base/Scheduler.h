#pragma once
// Timed callbacks driven by the frame time, and the one thread-safe hand-over to the main thread.
#include "engine/base/PointerSet.h"
#include "engine/base/Ref.h"

#include <climits>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler : public Ref {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    // Update entries run in ascending priority; the action manager runs at this one, first.
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler() = default;
    ~Scheduler() override;

    // interval 0 runs every frame. repeat: how many more runs after the first
    // (kRepeatForever for no end). delay: time before the first run.
    // A callback runs at most once per frame: a frame longer than the interval does not catch up.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0.f, paused);
    }
    void schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, void* target, float delay, const std::string& key) {
        schedule(std::move(callback), target, 0.f, 0, delay, false, key);
    }
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
    bool isScheduled(const std::string& key, void* target) const;

    // Per-frame update of a target (one per target).
    void scheduleUpdate(std::function<void(float)> callback, void* target, int priority, bool paused);
    template <class T> void scheduleUpdateForTarget(T* target, int priority, bool paused) {
        scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Safe from any thread: runs fn on the main thread at the start of the next frame.
    void performFunctionInMainThread(std::function<void()> fn);
    // Main thread: runs what other threads handed over, in the order they did.
    void runFunctionsFromOtherThreads();

    void update(float dt);

    size_t timerCount() const;

private:
    struct Timer {
        SEL_SCHEDULE selector = nullptr;
        Ref* selectorTarget = nullptr;
        std::function<void(float)> callback;
        void* target = nullptr;
        std::string key;
        float interval = 0;
        float delay = 0;
        unsigned repeat = 0;
        unsigned runs = 0;
        double elapsed = 0;
        bool paused = false;
        bool dead = false;
    };
    struct UpdateEntry {
        std::function<void(float)> callback;
        void* target = nullptr;
        int priority = 0;
        bool paused = false;
        bool dead = false;
    };

    Timer* findSelector(SEL_SCHEDULE selector, Ref* target);
    Timer* findKey(const std::string& key, void* target);
    const Timer* findSelector(SEL_SCHEDULE selector, Ref* target) const;
    const Timer* findKey(const std::string& key, void* target) const;
    void addTimer(Timer t);
    void sweep();

    std::vector<Timer*> timers_;
    std::vector<Timer*> pendingTimers_;
    std::vector<UpdateEntry*> updates_;
    std::vector<UpdateEntry*> pendingUpdates_;
    PointerSet pausedTargets_;
    bool updating_ = false;
    float timeScale_ = 1.f;

    std::mutex performMutex_;
    std::vector<std::function<void()>> performQueue_;
};

} // namespace engine
