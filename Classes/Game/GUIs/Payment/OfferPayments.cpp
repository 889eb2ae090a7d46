#include "Game/GUIs/Payment/OfferPayments.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "widgets/UIImageView.h"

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
    if (auto* picture = dynamic_cast<CustomExt::UIImageView*>(layout_widgets::find(scope, name)))
        picture->loadTexture(frame, CustomExt::UI_TEX_TYPE_PLIST);
}

fr::Button* wire(CustomExt::UIWidget* scope, const std::string& name, engine::Ref* target,
                 engine::SEL_ControlHandler handler, const char* who) {
    fr::Button* button = layout_widgets::buttonOrPlainBox(scope, name, who);
    if (!button) return nullptr;
    button->setName(name);
    button->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}

} // namespace offer_payments
