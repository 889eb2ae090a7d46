#pragma once
// What the player state asks of the payment screens: the premium-currency bonus window shows
// the gift card again once it changes. Installed by the screens at launch; neutral (nothing
// shown) until then.
#include "Engine/Utility/GameProvider.h"

class PaymentView : public GameProvider<PaymentView> {
public:
    virtual ~PaymentView() = default;

    // The bonus window, when there is one, shows the gift card again.
    virtual void updateGiftCard() {}
};
