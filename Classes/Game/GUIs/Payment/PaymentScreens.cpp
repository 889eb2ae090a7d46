#include "Game/GUIs/Payment/PaymentScreens.h"

#include "Game/GUIs/Payment/AddGBonus.h"

void PaymentScreens::updateGiftCard() {
    if (AddGBonus* bonus = AddGBonus::getCurInstance()) bonus->updateGiftCard();
}
