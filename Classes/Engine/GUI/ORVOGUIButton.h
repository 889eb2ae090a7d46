#pragma once
// The older format's button host: registers targets on its hosted button.
#include "Engine/GUI/ORVOGUIObject.h"

class ORVOGUIButton : public ORVOGUIObject {
public:
    static ORVOGUIButton* create();
    virtual void addTargetWithActionForControlEvents(engine::Ref* target, engine::SEL_ControlHandler action,
                                                     unsigned controlEvents);
    std::string typeName() const override { return "ORVOGUIButton"; }
};
