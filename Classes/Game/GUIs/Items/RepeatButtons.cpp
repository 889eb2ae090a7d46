/*
 * Turns the touches of two buttons into counted steps: a press arms a HoldRepeat, then each update
 * and the release ask it how many steps are due, and the matching callback runs that many times.
 */
#include "Game/GUIs/Items/RepeatButtons.h"

#include "Engine/GUI/framework/control/Button.h"

RepeatButtons* RepeatButtons::create(std::function<void()> plusStep, std::function<void()> minusStep,
                                     std::function<void()> pressed) {
    auto* buttons = engine::create<RepeatButtons>();
    if (!buttons) return nullptr;
    buttons->plusStep = std::move(plusStep);
    buttons->minusStep = std::move(minusStep);
    buttons->onPress = std::move(pressed);
    buttons->scheduleUpdate();
    return buttons;
}

// Up outside and cancel count as releases too; without them a finger that slides off the button
// would leave the repetition running. A null button is skipped, so a window may have just one.
void RepeatButtons::wire(fr::Button* plusButton, fr::Button* minusButton) {
    const unsigned up = engine::CONTROL_EVENT_TOUCH_UP_INSIDE | engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                        engine::CONTROL_EVENT_TOUCH_CANCEL;
    if (plusButton) {
        plusButton->addTargetWithActionForControlEvents(this, control_selector(RepeatButtons::pressPlus),
                                                        engine::CONTROL_EVENT_TOUCH_DOWN);
        plusButton->addTargetWithActionForControlEvents(this, control_selector(RepeatButtons::releasePlus), up);
    }
    if (minusButton) {
        minusButton->addTargetWithActionForControlEvents(this, control_selector(RepeatButtons::pressMinus),
                                                         engine::CONTROL_EVENT_TOUCH_DOWN);
        minusButton->addTargetWithActionForControlEvents(this, control_selector(RepeatButtons::releaseMinus), up);
    }
}

void RepeatButtons::update(float dt) {
    // advance can report several steps for a single frame, and the callback then runs once for
    // each.
    run(plusStep, plus.advance(dt));
    run(minusStep, minus.advance(dt));
}

void RepeatButtons::stop() {
    plus = HoldRepeat();
    minus = HoldRepeat();
}
