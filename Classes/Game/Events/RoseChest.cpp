/*
 * Runs the highlight of a chest draw as a small state machine. begin starts a run, next is called
 * once per step, and answer may arrive between steps to fix where it stops; a run ends by winning
 * in next or through abort.
 */
#include "Game/Events/RoseChest.h"

#include "Game/Events/EventConfig.h"

#include <algorithm>

namespace rose_chest {

void Draw::reset(int giftCount) {
    count = std::clamp(giftCount, 0, kMostGifts);
    wonFlags.fill(false);
    selectedPosition = -1;
    begin(0);
    // Must follow begin, which sets running.
    running = false;
}

int Draw::won() const { return static_cast<int>(std::count(wonFlags.begin(), wonFlags.begin() + count, true)); }

bool Draw::isWon(int position) const {
    return position >= 0 && position < count && wonFlags[static_cast<size_t>(position)];
}

int Draw::price() const {
    const int w = won();
    if (w <= 0 || w >= static_cast<int>(EventConfig::kRoseEventSteps)) return 0;
    return std::max(0, EventConfig::roseEventChangeGiftCost[static_cast<size_t>(w)]);
}

void Draw::begin(int paid) {
    running = true;
    answered = false;
    endPosition = -1;
    steps = 0;
    stepInterval = kFirstInterval;
    waited = 0.f;
    cost = paid;
}

bool Draw::answer(int position) {
    if (!running || answered || position < 0 || position >= count || isWon(position)) return false;
    endPosition = position;
    answered = true;
    return true;
}

int Draw::nextToWin(int from) const {
    for (int k = 1; k <= count; ++k) {
        // From -1 the first try is 0. The last try, k = count, is the starting gift itself, so a
        // single gift left is found again.
        const int p = ((from + k) % count + count) % count;
        if (!wonFlags[static_cast<size_t>(p)]) return p;
    }
    return from;
}

Step Draw::next() {
    if (!running) return Step::Running;
    selectedPosition = nextToWin(selectedPosition < 0 ? -1 : selectedPosition);
    if (!answered) {
        waited += stepInterval;
        return waited < kAnswerSeconds ? Step::Running : Step::TimedOut;
    }
    const int remaining = left();
    // With 9 of 9 gifts left, 21 steps after the answer keep full speed; with 3 of 9, seven do. A
    // last gift skips this and is won at once.
    if (remaining > 1 && remaining * 20 / count >= steps) {
        ++steps;
        return Step::Running;
    }
    stepInterval = std::clamp(stepInterval + kSlowDownStep, kFirstInterval, kSlowestInterval);
    ++steps;
    if (selectedPosition != endPosition) return Step::Slower;
    wonFlags[static_cast<size_t>(endPosition)] = true;
    running = false;
    return Step::Won;
}

int Draw::abort() {
    // A won or already aborted run gives back 0, so the cost is returned once at most.
    const int back = running ? cost : 0;
    running = false;
    answered = false;
    cost = 0;
    return back;
}

} // namespace rose_chest
