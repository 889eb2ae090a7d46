#include "Game/GUIs/Payment/PaymentScreens.h"

#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"

std::string PaymentScreens::countryCode() const { return PaymentSeaGUI::countryCode; }

void PaymentScreens::updateGiftCard() {
    if (AddGBonus* bonus = AddGBonus::getCurInstance()) bonus->updateGiftCard();
}
