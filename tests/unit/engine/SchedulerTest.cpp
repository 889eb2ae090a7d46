/*
 * Drives the engine's scheduler through the fixture's step(dt, frames), so the frame time is
 * chosen by the test and not by a clock. A node's selector timers are checked by the number of
 * recorded ticks, plain callbacks by the order in which they append to a vector. The tests share
 * the Director's scheduler, so a timer has to be removed, run out or lose its target before its
 * locals go away.
 */
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/base/Scheduler.h"
#include "support/AppFixture.h"

#include <thread>
#include <vector>

namespace {

class Counter : public engine::Node {
public:
    std::vector<float> calls;
    void tick(float dt) { calls.push_back(dt); }
};

class SchedulerTest : public testing_support::AppFixture {};

// The first four numbers go to the timer and the frame loop; expectedCalls is the number of ticks
// after all the frames.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    int expectedCalls;
};

TEST_F(SchedulerTest, TimersFireByFrameTimeAtMostOncePerFrame) {
    // A repeat of 2 gives 3 calls, the first one and two more. With a delay of 0.375 and an
    // interval of 0.25, calls come at 0.375, 0.625 and 0.875 within the one second run. The steps
    // of 0.125 are exact in binary, so these sums meet their thresholds without rounding.
    const TimerCase cases[] = {
        {"every frame", 0.f, engine::Scheduler::kRepeatForever, 0.f, 1.f / 60, 10, 10},
        {"interval half a second over one second", 0.5f, engine::Scheduler::kRepeatForever, 0.f, 0.125f, 8, 2},
        {"interval shorter than a frame runs once per frame", 0.001f, engine::Scheduler::kRepeatForever, 0.f, 1.f / 60,
         5, 5},
        {"long frame does not catch up", 0.1f, engine::Scheduler::kRepeatForever, 0.f, 1.0f, 3, 3},
        {"once after a delay", 0.f, 0, 0.25f, 0.125f, 8, 1},
        {"repeat two more times", 0.f, 2, 0.f, 0.1f, 10, 3},
        {"delay then interval", 0.25f, engine::Scheduler::kRepeatForever, 0.375f, 0.125f, 8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* node = new Counter();
        node->schedule(schedule_selector(Counter::tick), c.interval, c.repeat, c.delay);
        node->resumeSchedulerAndActions(); // not on stage; run anyway
        step(c.dt, c.frames);
        EXPECT_EQ(static_cast<int>(node->calls.size()), c.expectedCalls);
        node->unscheduleAllSelectors();
        node->release();
    }
}

TEST_F(SchedulerTest, PausedTargetsWaitAndDestroyedTargetsAreForgotten) {
    auto* node = new Counter();
    node->schedule(schedule_selector(Counter::tick), 0.f);
    step(1.f / 60, 3);
    EXPECT_TRUE(node->calls.empty()) << "a node off stage is paused";
    node->resumeSchedulerAndActions();
    step(1.f / 60, 3);
    EXPECT_EQ(node->calls.size(), 3u);
    node->release(); // destroyed while scheduled
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->isScheduled(schedule_selector(Counter::tick), node),
              false);
    step(1.f / 60, 3); // must not call into the dead node
}

TEST_F(SchedulerTest, CallbackScheduledDuringAFrameFirstRunsNextFrame) {
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    std::vector<int> order;
    // Only the address matters here: it is the target both callbacks are registered under.
    int target = 0;
    scheduler->schedule(
        [&](float) {
            order.push_back(1);
            scheduler->scheduleOnce([&](float) { order.push_back(2); }, &target, 0.f, "second");
        },
        &target, 0.f, 0, 0.f, false, "first");
    step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerTest, OtherThreadsHandOverToTheMainThreadInOrder) {
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    std::vector<int> seen;
    std::thread::id mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            scheduler->performFunctionInMainThread([&, i] {
                seen.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
    });
    // Joining first means the worker has handed over all 100 functions and no longer runs when
    // seen is read.
    worker.join();
    EXPECT_TRUE(seen.empty());
    step(1.f / 60);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
}

} // namespace
