#pragma once
// The battle's countdown: scouting, then the fight, each a number of seconds counted in battle
// ticks from the tick it started. The battle steps it once a tick and acts when it runs out (the
// fight starts after scouting, the battle ends by time after the fight); the head-up display only
// shows what it reads here.
class BattleCountdown {
public:
    static constexpr int kTicksPerSecond = 30;
    static constexpr int KIND_SCOUTING = 0;
    static constexpr int KIND_FIGHT = 1;

    // One tick of the countdown.
    struct Step {
        bool counted = false;    // a countdown was running at this tick
        long long remaining = 0; // whole seconds left, 0 once it ran out
        bool ranOut = false;     // it ran out at this tick and has stopped
        int kind = KIND_SCOUTING;
    };

    // `seconds` of that kind from the tick.
    void start(int seconds, int countdownKind, int tick);
    // The seconds left at the tick; at 0 the countdown stops first, so each one runs out once
    // whatever the battle does next.
    Step step(int tick);
    // No countdown runs (the limit stays as it was).
    void reset();

    bool isCounting() const { return counting; }
    int getKind() const { return kind; }
    int getLimit() const { return limit; }
    int getStartTick() const { return startTick; }

private:
    int limit = 0;
    int kind = KIND_SCOUTING;
    int startTick = 0;
    bool counting = false;
};
