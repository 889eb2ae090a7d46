#include "Engine/GUI/framework/control/BubbleBehavior.h"

#include "Engine/GUI/framework/control/BaseButton.h"
#include "Engine/GUI/framework/control/Image.h"

void BubbleBehavior::onTouchBegan(engine::Touch*, BaseButton* button) {
    if (button && button->isEnable() && button->getImage()) button->getImage()->addEffectScaleSmaler();
}

void BubbleBehavior::onTouchEnded(engine::Touch*, BaseButton* button) {
    if (button && button->isEnable() && button->getImage()) button->getImage()->addEffectBubble();
}
