#include "Game/GUIs/Payment/PaymentScreens.h"

#include "Game/GUIs/Payment/PaymentSeaGUI.h"

std::string PaymentScreens::countryCode() const { return PaymentSeaGUI::countryCode; }
