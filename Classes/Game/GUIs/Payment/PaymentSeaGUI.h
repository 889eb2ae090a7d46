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
    // The regional providers' product numbers (the payment configuration overwrites them).
    static int PRODUCT_ID_BLUE;
    static int PRODUCT_ID_MOL;
    static int PRODUCT_ID_MOL_INTERNAL;
    // Thailand, Indonesia and Malaysia: the G shop opens on its SMS tab.
    static bool isPrioritySms();
    static void resetStatics();
};
