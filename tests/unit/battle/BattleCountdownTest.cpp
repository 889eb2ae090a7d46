// The battle's countdown: whole seconds left by truncating division from its start tick (below 0
// too, as a replay starts), running out once at 0 and stopping there.
#include "Game/Battle/BattleCountdown.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleCountdown, SecondsLeftAndTheTickItRunsOut) {
    struct Case {
        const char* name;
        int seconds;
        int startTick;
        int tick;
        long long remaining;
        bool ranOut;
    };
    const Case table[] = {
        {"at its start", 30, 0, 0, 30, false},
        {"a tick short of a second", 30, 0, 29, 30, false},
        {"a whole second", 30, 0, 30, 29, false},
        {"the last tick", 30, 0, 899, 1, false},
        {"run out", 30, 0, 900, 0, true},
        {"past its end", 30, 0, 5000, 0, true},
        {"from a later start", 180, 900, 6299, 1, false},
        {"the fight run out", 180, 900, 6300, 0, true},
        // A start below 0 (a replay's) counts the same way.
        {"started below 0", 30, -45, -16, 30, false},
        {"through 0", 30, -45, -15, 29, false},
        {"from below 0 to its end", 30, -45, 855, 0, true},
        // Truncated towards 0: a part of a second before the start gains none.
        {"a tick before the start", 30, 100, 71, 30, false},
        {"none at all", 0, 0, 0, 0, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        BattleCountdown countdown;
        countdown.start(c.seconds, BattleCountdown::KIND_FIGHT, c.startTick);
        const BattleCountdown::Step step = countdown.step(c.tick);
        EXPECT_TRUE(step.counted);
        EXPECT_EQ(step.remaining, c.remaining);
        EXPECT_EQ(step.ranOut, c.ranOut);
        EXPECT_EQ(step.kind, BattleCountdown::KIND_FIGHT);
        EXPECT_EQ(countdown.isCounting(), !c.ranOut);
    }
}

TEST(BattleCountdown, RunsOutOnceAndStopsUntilStartedAgain) {
    BattleCountdown countdown;
    EXPECT_FALSE(countdown.step(0).counted) << "nothing runs before a start";
    countdown.start(1, BattleCountdown::KIND_SCOUTING, 10);
    EXPECT_FALSE(countdown.step(39).ranOut);
    const BattleCountdown::Step end = countdown.step(40);
    EXPECT_TRUE(end.ranOut);
    EXPECT_EQ(end.kind, BattleCountdown::KIND_SCOUTING);
    // Stopped: the next ticks count nothing and run nothing out again.
    EXPECT_FALSE(countdown.isCounting());
    EXPECT_EQ(countdown.getKind(), BattleCountdown::KIND_SCOUTING);
    EXPECT_EQ(countdown.getStartTick(), 0);
    EXPECT_EQ(countdown.getLimit(), 1);
    EXPECT_FALSE(countdown.step(41).counted);

    countdown.start(180, BattleCountdown::KIND_FIGHT, 40);
    ASSERT_TRUE(countdown.isCounting());
    countdown.reset();
    EXPECT_FALSE(countdown.step(10000).counted) << "a reset countdown never runs out";
    EXPECT_EQ(countdown.getLimit(), 180);
}

} // namespace
