#include "Game/GUIs/Payment/OfferPayments.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

namespace offer_payments {

std::string replaced(const std::string& key, const std::string& from, const std::string& to) {
    std::string text = localizedText(key);
    CStringUtils::replaceAll(text, from, to);
    return text;
}

void setFrame(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame) {
    CustomExt::UIWidget* widget = layout_widgets::find(scope, name);
    if (!widget) return;
    engine::Node* holder = widget->getRenderer();
    engine::Vec2 at(widget->getSize().width / 2, widget->getSize().height / 2);
    if (auto* host = dynamic_cast<ORVOGUIObject*>(widget); host && host->hostedNode) {
        at = host->hostedNode->getPosition();
        host->hostedNode->setVisible(false);
    }
    if (engine::Node* old = holder->getChildByTag(kPictureTag)) old->removeFromParentAndCleanup(true);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    if (!picture) picture = engine::Sprite::create();
    if (!picture) return;
    picture->setName(frame);
    picture->setPosition(at);
    holder->addChild(picture, 1, kPictureTag);
}

} // namespace offer_payments
