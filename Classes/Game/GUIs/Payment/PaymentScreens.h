#pragma once
// The payment screens behind PaymentView.
#include "Game/Views/PaymentView.h"

class PaymentScreens : public PaymentView {
public:
    std::string countryCode() const override;
};
