#pragma once
// The payment screens behind PaymentView: the premium-currency bonus window (AddGBonus), found
// at every call.
#include "Game/Views/PaymentView.h"

class PaymentScreens : public PaymentView {
public:
    void updateGiftCard() override;
};
