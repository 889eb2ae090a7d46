#include "Game/GUIs/Payment/PaymentSeaGUI.h"

int PaymentSeaGUI::country = 510;
int PaymentSeaGUI::partner = 1;
std::string PaymentSeaGUI::countryCode;

void PaymentSeaGUI::resetStatics() {
    country = 510;
    partner = 1;
    countryCode.clear();
}
