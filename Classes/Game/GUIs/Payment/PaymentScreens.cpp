#include "Game/GUIs/Payment/PaymentScreens.h"

#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/CarrierGUI.h"
#include "Game/GUIs/Payment/FirstBuyGDialog.h"
#include "Game/GUIs/Payment/LevelInvestmentGUI.h"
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

// ---- offers ----

void PaymentScreens::showInvestmentChest() {
    if (LevelInvestmentGUI* offer = LevelInvestmentGUI::getInstance()) offer->onChestAnnounced();
}

void PaymentScreens::onFirstTimeCharging(bool card) {
    if (FirstBuyGDialog* offer = FirstBuyGDialog::getInstane()) offer->onReceiveFirstTimeCharging(card);
}

void PaymentScreens::onThemeRoadEnded() {
    if (AddGGUI* shop = AddGGUI::getCurInstance()) shop->setItem(AddGGUI::kShopTag);
}

void PaymentScreens::offerFirstTopUp() {
    FirstBuyGDialog* offer = FirstBuyGDialog::getInstane();
    if (offer && offer->checkFirstLoginInDay()) offer->showDialog(FirstBuyGDialog::kOfferMode);
}
