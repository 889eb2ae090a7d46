#include "Game/GUIs/Payment/PaymentSeaGUI.h"

#include "engine/base/InstanceRegistry.h"

int PaymentSeaGUI::country = 510;
int PaymentSeaGUI::partner = 1;
std::string PaymentSeaGUI::countryCode;
int PaymentSeaGUI::PRODUCT_ID_BLUE = 293;
int PaymentSeaGUI::PRODUCT_ID_MOL = 4151;
int PaymentSeaGUI::PRODUCT_ID_MOL_INTERNAL = 50004;
static const engine::ResetStep resetStatics("PaymentSeaGUI statics", [] { PaymentSeaGUI::resetStatics(); });

void PaymentSeaGUI::resetStatics() {
    country = 510;
    partner = 1;
    countryCode.clear();
    PRODUCT_ID_BLUE = 293;
    PRODUCT_ID_MOL = 4151;
    PRODUCT_ID_MOL_INTERNAL = 50004;
}

bool PaymentSeaGUI::isPrioritySms() { return country == 520 || country == 510 || country == 502; }
