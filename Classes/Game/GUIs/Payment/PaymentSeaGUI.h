#pragma once
// The regional payment screens. Only the values the launch configuration sets live here yet.
#include <string>

class PaymentSeaGUI {
public:
    // Mobile country code of the region: 520 th, 510 id, 502 my, 452 others.
    static int country;
    // The regional payment partner.
    static int partner;
    // The payment dialog's country code ("vn", "my", "id", "th"); empty until set.
    static std::string countryCode;
    static void resetStatics();
};
