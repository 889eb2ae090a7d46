#include "Game/GUIs/Payment/OfferPayments.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

namespace offer_payments {

namespace {
constexpr int kThailand = 520;
constexpr int kIndonesia = 510;
constexpr int kMalaysia = 502;
} // namespace

bool isRegionalCountry() {
    const int c = PaymentSeaGUI::country;
    return c == kThailand || c == kIndonesia || c == kMalaysia;
}

bool payByMessenger(int amount, int channel, const std::string& tag) {
    if (!CityMgr::getInstance()->payByMessenger(amount, channel, tag)) return false;
    GameDataMgr::getInstance()->paymentKind = channel;
    return true;
}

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

fr::Button* wire(CustomExt::UIWidget* scope, const std::string& name, engine::Ref* target,
                 engine::SEL_ControlHandler handler, const char* who) {
    fr::Button* button = layout_widgets::buttonOrPlainBox(scope, name, who);
    if (!button) return nullptr;
    button->setName(name);
    button->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}

engine::Size slotSize(const char* file, const char* name, const engine::Size& fallback, float extraHeight) {
    engine::Size size = fallback;
    if (CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file))
        if (CustomExt::UIWidget* slot = layout_widgets::find(tree, name)) size = slot->getSize();
    size.height += extraHeight;
    return size;
}

} // namespace offer_payments
