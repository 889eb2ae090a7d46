#pragma once
// What the code below the screens asks of the payment screens.
// Installed by the screens at launch; neutral (empty answers) until then.
#include "Engine/Utility/GameProvider.h"

#include <string>

class PaymentView : public GameProvider<PaymentView> {
public:
    virtual ~PaymentView() = default;

    // The regional payment dialog's country code ("vn", "my", "id", "th"); empty until set.
    virtual std::string countryCode() const { return std::string(); }
};
