#include "Engine/GUI/ORVOGUIButton.h"

#include "Engine/GUI/LayoutNodeKit.h"
#include "engine/Log.h"

ORVOGUIButton* ORVOGUIButton::create() {
    auto* w = new ORVOGUIButton();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

void ORVOGUIButton::addTargetWithActionForControlEvents(engine::Ref* target, engine::SEL_ControlHandler action,
                                                        unsigned controlEvents) {
    engine::Layer* button = LayoutNodeKit::current()->asButton(hostedNode);
    if (!button) {
        ENGINE_ASSERT(false, "button host without a button");
        return;
    }
    LayoutNodeKit::current()->addTargetWithActionForControlEvents(button, target, action, controlEvents);
}
