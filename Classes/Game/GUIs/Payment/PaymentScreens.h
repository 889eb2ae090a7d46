#pragma once
// The payment screens behind PaymentView: the regional payment dialog (PaymentSeaGUI) and the
// premium-currency bonus window (AddGBonus), found at every call.
#include "Game/Views/PaymentView.h"

class PaymentScreens : public PaymentView {
public:
    std::string countryCode() const override;
    void updateGiftCard() override;
    void consumePurchase(const std::string& first, const std::string& second) override;
    void showCarrierChoice() override;
    // ---- offers ----
    void showInvestmentChest() override;
    void onFirstTimeCharging(bool card) override;
    void onThemeRoadEnded() override;
    void offerFirstTopUp() override;
};
