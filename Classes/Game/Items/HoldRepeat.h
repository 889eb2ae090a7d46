#pragma once
// A hold-to-repeat button's timing: the first step 0.5 s after the press, then one every 0.1 s;
// a release before any step makes exactly one. Stepped by the time the caller hands in (the
// scheduler's), so it reads no clock.
class HoldRepeat {
public:
    static constexpr float kFirstStep = 0.5f;
    static constexpr float kNextStep = 0.1f;

    void press() {
        held = true;
        stepsMade = 0;
        waited = 0;
    }
    // Steps due after `dt` more seconds of holding.
    int advance(float dt) {
        if (!held || dt <= 0) return 0;
        waited += dt;
        int due = 0;
        for (float wait = stepsMade == 0 ? kFirstStep : kNextStep; waited + kEpsilon >= wait; wait = kNextStep) {
            waited -= wait;
            ++stepsMade;
            ++due;
        }
        return due;
    }
    // The finger is lifted (inside or outside): the steps still to make, 1 for a short tap.
    int release() {
        if (!held) return 0;
        held = false;
        return stepsMade == 0 ? 1 : 0;
    }
    bool isHeld() const { return held; }

private:
    // Scheduler steps are sums of frame times: a step that is due by a rounding error is due.
    static constexpr float kEpsilon = 1e-4f;
    bool held = false;
    int stepsMade = 0;
    float waited = 0;
};
