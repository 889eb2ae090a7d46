#include "Game/GUIs/Payment/PaymentScreens.h"

#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/CarrierGUI.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"

std::string PaymentScreens::countryCode() const { return PaymentSeaGUI::countryCode; }

void PaymentScreens::updateGiftCard() {
    if (AddGBonus* bonus = AddGBonus::getCurInstance()) bonus->updateGiftCard();
}

void PaymentScreens::consumePurchase(const std::string& first, const std::string& second) {
    AddGGUI::comsumePurchase(first, second);
}

void PaymentScreens::showCarrierChoice() {
    if (CarrierGUI* dialog = CarrierGUI::getInstance()) dialog->startDialog();
}
