/*
 * Passes control-event targets on to the hosted fr::Button. The button must be hosted first
 * through setHostedNode; without one the call asserts and registers nothing.
 */
#include "Engine/GUI/ORVOGUIButton.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/base/Log.h"

ORVOGUIButton* ORVOGUIButton::create() {
    auto* w = new ORVOGUIButton();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    // A failed init comes before autorelease, so the object is deleted directly.
    delete w;
    return nullptr;
}

void ORVOGUIButton::addTargetWithActionForControlEvents(engine::Ref* target, engine::SEL_ControlHandler action,
                                                        unsigned controlEvents) {
    auto* button = dynamic_cast<fr::Button*>(hostedNode);
    if (!button) {
        ENGINE_ASSERT(false, "button host without a button");
        return;
    }
    button->addTargetWithActionForControlEvents(target, action, controlEvents);
}
