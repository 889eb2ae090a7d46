/*
 * Counts seconds down from a start tick, working out the time left afresh from the tick passed to
 * step instead of keeping a remainder, so a skipped tick loses nothing.
 */
#include "Game/Battle/BattleCountdown.h"

void BattleCountdown::start(int seconds, int countdownKind, int tick) {
    limit = seconds;
    kind = countdownKind;
    startTick = tick;
    counting = true;
}

BattleCountdown::Step BattleCountdown::step(int tick) {
    Step out;
    if (!counting) return out;
    out.counted = true;
    out.kind = kind;
    // Whole seconds by C++'s truncating division.
    out.remaining = static_cast<long long>(limit) -
                    (static_cast<long long>(tick) - static_cast<long long>(startTick)) / kTicksPerSecond;
    // With a limit of 30 from tick 100, tick 129 still gives 30, tick 130 gives 29, and tick 1000
    // gives 0 and stops the count.
    if (out.remaining <= 0) {
        out.remaining = 0;
        out.ranOut = true;
        reset();
    }
    return out;
}

void BattleCountdown::reset() {
    kind = KIND_SCOUTING;
    counting = false;
    startTick = 0;
}
