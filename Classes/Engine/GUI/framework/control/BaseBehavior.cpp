#include "Engine/GUI/framework/control/BaseBehavior.h"

void BaseBehavior::onTouchBegan(engine::Touch*, BaseButton*) {}
void BaseBehavior::onTouchMoved(engine::Touch*, BaseButton*) {}
void BaseBehavior::onTouchEnded(engine::Touch*, BaseButton*) {}
void BaseBehavior::onCanceled(BaseButton*) {}
void BaseBehavior::setVisible(bool) {}
void BaseBehavior::onAdd(BaseButton*) {}
void BaseBehavior::updatePos(BaseButton*) {}
