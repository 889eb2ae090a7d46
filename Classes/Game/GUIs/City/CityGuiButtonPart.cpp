#include "Game/GUIs/City/CityGuiButtonPart.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

fr::Button* CityGuiButtonPart::makeButton(const std::string& picture, float side, const std::string& name,
                                          engine::SEL_ControlHandler handler) {
    engine::Sprite* shown = engine::Sprite::create(picture);
    if (!shown) {
        shown = engine::Sprite::create();
        shown->setContentSize(engine::Size(side, side));
    }
    fr::Button* button = fr::Button::create(shown);
    if (!button) {
        engine::log("%s: the button %s cannot be made", typeName().c_str(), name.c_str());
        return nullptr;
    }
    button->setName(name);
    button->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    buttons->addChild(button);
    return button;
}
