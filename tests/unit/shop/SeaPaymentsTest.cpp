// The regional payments worked out without a screen: what the phone's SIM operator text leads
// to (the Java side may report anything), and the card number as its box shows it.
#include "Game/Payment/SeaPayments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sea_payment::PortalSms;

TEST(SeaPayments, TheSimOperatorTextLeadsThePortalsSmsRoad) {
    struct Case {
        const char* sim;
        PortalSms road;
    };
    const std::vector<Case> cases = {
        {"45204", PortalSms::Send},
        {"45201", PortalSms::Send},
        {"452002", PortalSms::Send},
        {"45205", PortalSms::AskCarrier},
        {"", PortalSms::AskCarrier},
        {"452", PortalSms::AskCarrier},
        {"45a04", PortalSms::AskCarrier},
        {"-4520", PortalSms::AskCarrier},
        {" 45204", PortalSms::AskCarrier},
        {"52004", PortalSms::End},
        {"502151", PortalSms::End},
        // Digits beyond any network code are no operator at all (and read no number past an int).
        {"45299999999999999999", PortalSms::AskCarrier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sim);
        EXPECT_EQ(sea_payment::portalSmsRoad(c.sim), c.road);
    }
}

TEST(SeaPayments, ACardNumberShowsItsLastFourDigitsAtMost) {
    struct Case {
        const char* number;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"5566778899", "******8899"},
        {"12345", "*2345"},
        {"1234", "****"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(sea_payment::masked(c.number), c.shown);
    }
}

} // namespace
