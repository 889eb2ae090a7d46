// The payments against the loopback game server's sample scenario: the store and SMS
// transactions it opens for the payments the player started (and one it opens for nothing), a
// refused transaction, the purchase check and the balances it pushes.
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GameProviders.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/PaymentView.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

CityMgr* city() { return CityMgr::getInstance(); }
GameDataMgr* data() { return GameDataMgr::getInstance(); }

bool waiting() {
    WaitingGUI* overlay = WaitingGUI::getCurInstance();
    return overlay && overlay->isWaiting();
}

std::string recv(int command, const std::string& hex = "") {
    return "RECV 1 " + std::to_string(command) + (hex.empty() ? "" : " " + hex);
}

class PaymentLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    }
};

TEST_F(PaymentLoopback, TheServersTransactionsServeThePaymentsStartedAndNothingElse) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);

    // A store purchase: one billing with the scenario's transaction.
    city()->requestTransition();
    ASSERT_TRUE(pumpUntil([] { return city()->getPendingBillings() == 0; }));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(log->count("transId = 90210"), 1);
    EXPECT_FALSE(log->contains("sample-app-data"));

    // An SMS payment of the first package on the second carrier: byte 1, int 5000.
    data()->paymentPriceIndex = 0;
    city()->requestTransitionSms(1);
    ASSERT_TRUE(server.waitForLines(recv(payment_cmd::TRANSITION_SMS, "0100001388"), 1));
    ASSERT_TRUE(pumpUntil([] { return city()->getPendingSmsPayments() == 0; }));
    EXPECT_FALSE(log->contains("no payment pending"));

    // The server opens an SMS transaction nobody started: nothing is sent.
    ASSERT_TRUE(server.run(
        "1", R"([{"command": 12002, "message": "sms_transaction", "data": {"text": "PAY 99", "number": 8079}}])"));
    ASSERT_TRUE(pumpUntil([this] { return log->contains("no payment pending"); }));

    // A refused store transaction ends the purchase and the wait; no billing.
    server.control(R"({"op": "next", "command": 12001, "actions": [{"command": 12001, "error": 3}], "tag": "no"})");
    ASSERT_TRUE(server.waitForLines("ACK no", 1));
    city()->requestTransition();
    ASSERT_TRUE(pumpUntil([] { return city()->getPendingBillings() == 0; }));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(log->count("transId = 90210"), 1);
}

TEST_F(PaymentLoopback, TheCheckedPurchaseAndTheCardPaymentSetTheBalance) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);

    // The store purchase goes to the server with its key type; the promotion it answers with
    // sets the balance.
    city()->validateGoogleIap("{\"orderId\":\"GPA.5\"}", "c2ln");
    ASSERT_TRUE(server.waitForLines(recv(payment_cmd::IAP_GOOGLE_VALIDATE), 1));
    ASSERT_TRUE(pumpUntil([] { return data()->myInfo.coin == 5500; }));
    EXPECT_FALSE(log->contains("GPA.5"));

    // An accepted card payment: the balance, and the card event asked again.
    ASSERT_TRUE(server.run("1", R"([{"command": 1010, "message": "balance", "data": {"balance": 6500}}])"));
    ASSERT_TRUE(pumpUntil([] { return data()->myInfo.coin == 6500; }));
    EXPECT_TRUE(server.waitForLines(recv(event_cmd::CARD_EVENT_INFO), 1));
}

// The first top-ups the server reports, by kind.
struct FirstTopUps : PaymentView {
    int cards = 0;
    int sms = 0;
    void onFirstTimeCharging(bool card) override { ++(card ? cards : sms); }
};

TEST_F(PaymentLoopback, TheFirstCardTopUpIsReportedOnceAndTheCardNeverPrinted) {
    LoopbackServer server("game_server.py", scenarioFile("sample.json"));
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);
    FirstTopUps topUps;
    PaymentView::install(&topUps);
    server.control(R"({"op": "next", "command": 12006, "actions": [{"action": "card_payment"}], "tag": "a"})");
    ASSERT_TRUE(server.waitForLines("ACK a", 1));

    ASSERT_TRUE(s->sendLumoPayment("4", "SERIAL-0042", "CODE-9931", "YKN"));
    ASSERT_TRUE(server.waitForLines("PAYMENT CARD 4 YKN 1", 1));
    ASSERT_TRUE(server.waitForLines("FIRST TOP UP card", 1));
    EXPECT_TRUE(pumpUntil([&] { return topUps.cards == 1; }));

    // A second top-up is not the first.
    server.control(R"({"op": "next", "command": 12006, "actions": [{"action": "card_payment"}], "tag": "b"})");
    ASSERT_TRUE(server.waitForLines("ACK b", 1));
    ASSERT_TRUE(s->sendLumoPayment("4", "SERIAL-0043", "CODE-9932", "YKN"));
    ASSERT_TRUE(server.waitForLines("PAYMENT CARD 4 YKN 1", 2));
    EXPECT_FALSE(server.waitForLines("FIRST TOP UP card", 2, 1));
    EXPECT_EQ(topUps.cards, 1);
    EXPECT_EQ(topUps.sms, 0);
    // Neither the card's serial nor its code, as text or as the bytes of a body.
    for (const std::string& line : server.lines())
        for (const char* secret : {"SERIAL-0042", "CODE-9931", "53455249414c", "434f4445"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    PaymentView::install(nullptr);
}

} // namespace
