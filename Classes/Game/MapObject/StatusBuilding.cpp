#include "Game/MapObject/StatusBuilding.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/LabelBM.h"

bool StatusBuilding::init() {
    if (!engine::Node::init()) return false;
    // A missing background is reported by the sprite and leaves the sign without one.
    if (engine::Sprite* background = CScaleSprite::createWithSpriteFrameName("bg_status_building.png"))
        addChild(background);
    label = LabelBM::create("", FONT_TYPE_2, -1.f, engine::TextHAlignment::CENTER);
    if (label) addChild(label);
    return true;
}

void StatusBuilding::setStatus(const std::string& text) {
    if (label) label->setText(text);
}
