#include "Game/GUIs/Payment/PaymentSeaGUI.h"

#include "engine/base/InstanceRegistry.h"

int PaymentSeaGUI::country = 510;
int PaymentSeaGUI::partner = 1;
std::string PaymentSeaGUI::countryCode;
static const engine::ResetStep resetStatics("PaymentSeaGUI statics", [] { PaymentSeaGUI::resetStatics(); });

void PaymentSeaGUI::resetStatics() {
    country = 510;
    partner = 1;
    countryCode.clear();
}
