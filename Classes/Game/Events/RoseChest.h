#pragma once
// One rose-event chest being drawn: which of its gifts are won, the price of the next draw, and
// the highlight's run. A run moves the highlight one gift at a time over the gifts not yet won;
// once the server names the gift it keeps its speed for a while, then slows down and stops on it.
// A run the server refuses, answers out of range or leaves unanswered ends without a gift and
// gives back what the draw cost.
#include <array>

namespace rose_chest {

// A chest holds at most a 3 x 3 grid of gifts.
constexpr int kMostGifts = 9;
constexpr float kFirstInterval = 0.1f;
constexpr float kSlowestInterval = 0.6f;
constexpr float kSlowDownStep = 0.025f;
// A run waits this long for the server's answer (counted in its own steps).
constexpr float kAnswerSeconds = 10.f;

enum class Step {
    Running, // moved, same speed
    Slower,  // moved, the next step comes later (interval())
    Won,     // stopped on the server's gift, now won
    TimedOut // no answer in time: the caller ends the run with abort()
};

class Draw {
public:
    // A new chest of that many gifts (cut to kMostGifts): all to win, the first draw free.
    void reset(int giftCount);
    int gifts() const { return count; }
    int won() const;
    int left() const { return count - won(); }
    bool isWon(int position) const;
    // The G of the next draw: nothing for the first, then the configured entry at the gifts won.
    int price() const;
    bool isRunning() const { return running; }
    bool canDraw() const { return !running && left() > 0; }

    // A run starts; `paid` is what it cost, given back if it fails.
    void begin(int paid);
    // The server's gift: false (and nothing kept) when no run waits or the position is not one
    // of this chest's gifts still to win.
    bool answer(int position);
    // The highlight's next step.
    Step next();
    // Ends the run without a gift; what it cost, to give back.
    int abort();

    int selected() const { return selectedPosition; }
    // The server's gift, -1 before its answer.
    int end() const { return endPosition; }
    int paid() const { return cost; }
    float interval() const { return stepInterval; }

private:
    int nextToWin(int from) const;

    std::array<bool, kMostGifts> wonFlags{};
    int count = 0;
    int selectedPosition = -1;
    int endPosition = -1;
    bool running = false;
    bool answered = false;
    int steps = 0;
    float stepInterval = kFirstInterval;
    float waited = 0.f;
    int cost = 0;
};

} // namespace rose_chest
