#pragma once
// The "+" and "-" buttons of the item windows: each steps once on a tap, and repeats while held
// (HoldRepeat's timing), on the scheduler's time. A child node of its window.
#include "Game/Items/HoldRepeat.h"
#include "engine/nodes/Node.h"

#include <functional>

namespace fr {
class Button;
}

class RepeatButtons : public engine::Node {
public:
    // `pressed` (may be empty) runs on every touch down.
    static RepeatButtons* create(std::function<void()> plus, std::function<void()> minus,
                                 std::function<void()> pressed = nullptr);
    std::string typeName() const override { return "RepeatButtons"; }
    // The buttons' touch down, up inside and up outside drive the steps.
    void wire(fr::Button* plusButton, fr::Button* minusButton);
    void update(float dt) override;
    // Both repetitions end without a step.
    void stop();

    void pressPlus(engine::Ref*, unsigned) {
        if (onPress) onPress();
        plus.press();
    }
    void releasePlus(engine::Ref*, unsigned) { run(plusStep, plus.release()); }
    void pressMinus(engine::Ref*, unsigned) {
        if (onPress) onPress();
        minus.press();
    }
    void releaseMinus(engine::Ref*, unsigned) { run(minusStep, minus.release()); }

private:
    static void run(const std::function<void()>& step, int times) {
        for (int i = 0; i < times && step; ++i) step();
    }
    HoldRepeat plus;
    HoldRepeat minus;
    std::function<void()> plusStep;
    std::function<void()> minusStep;
    std::function<void()> onPress;
};
