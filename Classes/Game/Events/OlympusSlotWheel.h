#pragma once
// The slot machine's highlight: it runs over the board at full speed until the answer names the
// end slot, makes its full-speed run, then slows down a step at a time and stops the first time it
// reaches the end slot. Each step is one call of next(); the caller schedules the steps at
// interval().
#include <algorithm>

class OlympusSlotWheel {
public:
    static constexpr float kFirstInterval = 0.05f;
    static constexpr float kSlowDown = 0.025f;
    static constexpr float kLongestInterval = 0.3f;
    static constexpr int kFullSpeedSteps = 20;

    enum class Step { Run, Slower, Stop };

    // A spin on a board of `slots` slots for `packs` packs.
    void start(int slots, int packs) {
        slotCount = std::max(1, slots);
        packCount = std::max(1, packs);
        interval_ = kFirstInterval;
        counter = 0;
        received = false;
        running = true;
    }
    // The answer's slot (held on the board).
    void setEnd(int slot) {
        end = ((slot % slotCount) + slotCount) % slotCount;
        received = true;
    }
    // The wheel stops without a slot (a failed spin).
    void halt() { running = false; }

    Step next() {
        selected = (selected + 1) % slotCount;
        if (!received) return Step::Run;
        // A board of one pack slows down at once.
        if (packCount != 1 && counter <= kFullSpeedSteps) {
            ++counter;
            return Step::Run;
        }
        interval_ = std::clamp(interval_ + kSlowDown, kFirstInterval, kLongestInterval);
        ++counter;
        if (selected == end) {
            running = false;
            return Step::Stop;
        }
        return Step::Slower;
    }

    int selectedSlot() const { return selected; }
    int endSlot() const { return end; }
    bool isReceived() const { return received; }
    bool isRunning() const { return running; }
    float interval() const { return interval_; }
    void clearSelection() { selected = -1; }

private:
    int slotCount = 1;
    int packCount = 1;
    int selected = -1;
    int end = 0;
    bool received = false;
    bool running = false;
    float interval_ = kFirstInterval;
    int counter = 0;
};
