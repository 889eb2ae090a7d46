// The regional payments worked out without a screen: what the phone's SIM operator text leads
// to (the Java side may report anything), the card number as its box shows it, and the one
// transaction on its way.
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

TEST(SeaPayments, TheTransactionKeepsNoCardTexts) {
    sea_payment::Request request;
    request.texts = sea_payment::cardTexts(sea_payment::kThailand, 3, "778899", "5566778899");
    request.smsNumber = "4541";
    sea_payment::Transaction transaction;
    ASSERT_TRUE(transaction.start(request, 100));
    for (const std::string& text : transaction.getRequest().texts.s) EXPECT_EQ(text, "");
    EXPECT_EQ(transaction.getRequest().smsNumber, "4541");
}

TEST(SeaPayments, ATimedOutRequestsLateAnswerIsNotTheNextOnes) {
    using Answer = sea_payment::Transaction::Answer;
    const long long t0 = 100;
    const long long overdue = t0 + sea_payment::kAnswerTimeoutSeconds;
    struct Case {
        const char* name;
        int timedOut; // requests given up before the one on its way
        std::vector<Answer> answers;
    };
    const std::vector<Case> cases = {
        {"none timed out", 0, {Answer::Taken, Answer::Unasked}},
        {"one timed out", 1, {Answer::Late, Answer::Taken, Answer::Unasked}},
        {"two timed out", 2, {Answer::Late, Answer::Late, Answer::Taken}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sea_payment::Transaction transaction;
        long long now = t0;
        ASSERT_TRUE(transaction.start(sea_payment::Request(), now));
        for (int i = 0; i < c.timedOut; ++i) {
            now += sea_payment::kAnswerTimeoutSeconds;
            ASSERT_TRUE(transaction.start(sea_payment::Request(), now));
        }
        EXPECT_EQ(transaction.getLateAnswers(), c.timedOut);
        for (Answer expected : c.answers) EXPECT_EQ(transaction.answer(), expected);
    }
    // A lost connection forgets the late answers with the one on its way.
    sea_payment::Transaction transaction;
    ASSERT_TRUE(transaction.start(sea_payment::Request(), t0));
    ASSERT_FALSE(transaction.start(sea_payment::Request(), overdue - 1));
    ASSERT_TRUE(transaction.start(sea_payment::Request(), overdue));
    transaction.forget();
    EXPECT_EQ(transaction.answer(), Answer::Unasked);
}

TEST(SeaPayments, EachIndonesianNetworkHasItsOwnProviderOfEveryRoad) {
    struct Case {
        int network;
        int sms;
        int credit;
    };
    const std::vector<Case> cases = {
        {1, 31, 34},  {3, 31, 34},  {21, 31, 34}, {8, 32, 35},
        {11, 32, 35}, {10, 30, 33}, {20, 30, 33}, {2, sea_payment::kNoProvider, sea_payment::kNoProvider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        EXPECT_EQ(sea_payment::indoSmsProvider(c.network), c.sms);
        EXPECT_EQ(sea_payment::indoCreditProvider(c.network), c.credit);
    }
}

} // namespace
