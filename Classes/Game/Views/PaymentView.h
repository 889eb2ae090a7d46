#pragma once
// What the log-in and the player state ask of the payment screens: the regional payment's
// country and the premium-currency bonus window's gift card. Installed by the screens at launch;
// neutral (empty answers, nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

#include <string>

class PaymentView : public GameProvider<PaymentView> {
public:
    virtual ~PaymentView() = default;

    // The regional payment dialog's country code ("vn", "my", "id", "th"); empty until set.
    virtual std::string countryCode() const { return std::string(); }
    // The bonus window, when there is one, shows the gift card again.
    virtual void updateGiftCard() {}
    // The store purchase the server accepted is consumed (the G shop's consumption).
    virtual void consumePurchase(const std::string&, const std::string&) {}
    // ---- regional payments ----
    // The device cannot tell its carrier: the carrier dialog of the game server's SMS opens.
    virtual void showCarrierChoice() {}

    // ---- offers ----
    // The server announced the level-investment chest: the offer's window shows it.
    virtual void showInvestmentChest() {}
    // The server reported the first top-up (a card one, or an SMS one): its gift is shown.
    virtual void onFirstTimeCharging(bool) {}
    // A theme purchase ended: the G shop's payments carry the shop's own tag again.
    virtual void onThemeRoadEnded() {}
    // A log-in's city is shown: the first top-up offer of the day, when there is one.
    virtual void offerFirstTopUp() {}
};
