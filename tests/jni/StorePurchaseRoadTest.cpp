// A store purchase of G from the tap on the product to the consumption, with the real Java
// stand-in and the loopback game server: the check (12005) goes out once per purchase, the server
// credits once, the purchase is consumed once, and one whose answer was lost is checked again after
// the next log-in.
#include "support/Jvm.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Payment/BuyCoinByUSD.h"
#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/PaymentPrices.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using jni_testing::JavaCall;
using jni_testing::JavaSide;
using jni_testing::Jvm;
using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using wire_bytes::Body;
using Args = std::vector<std::string>;

namespace {

constexpr const char* kPurchase = "AndroidPlatform.purchaseAnItem";
constexpr const char* kConsume = "AndroidPlatform.consumePurchase";

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// The sample city whose server books store purchases (the scenario extends the sample beside it).
std::string shopScenario() {
    return std::string("{\"extends\": \"") + BRAKMOOR_SOURCE_DIR + "/host/servers/scenarios/gshop.json\"}";
}

std::string hex(const std::vector<char>& bytes) {
    std::string out;
    char two[3];
    for (char c : bytes) {
        // Where char is signed, a byte such as C3 would widen to ffffffc3 without the cast, and
        // the three-char buffer would keep only ff.
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
        out += two;
    }
    return out;
}

std::string purchaseData(int order, const char* product = "ykn_1") {
    // Order 1 gives order id GPA.1 and token token-1, so two order numbers never yield the same
    // purchase.
    return std::string("{\"orderId\":\"GPA.") + std::to_string(order) + "\",\"productId\":\"" + product +
           "\",\"purchaseToken\":\"token-" + std::to_string(order) + "\"}";
}

std::vector<Args> argsOf(const std::string& key) {
    std::vector<Args> out;
    // Collects the calls in the order they were made. A method never called gives an empty list,
    // which the wallet test relies on.
    for (const JavaCall& c : JavaSide::calls())
        if (c.key == key) out.push_back(c.args);
    return out;
}

class StorePurchaseRoad : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        Jvm::env();
        JavaSide::reset();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        resetPriceTables();
        // 14 is the channel whose purchases go to the store; the last test shows 13 and 15 taking
        // the wallet instead.
        SOURCE_CLIENT = 14;
        // Like a phone, the store answers from a thread of its own.
        JavaSide::deliver(kPurchase, "thread");
        JavaSide::deliver("AndroidPlatform.initIapHelper", "thread");
    }
    void TearDown() override {
        // The channel is global, so it is put back to 0 to keep it from reaching tests that run
        // afterwards.
        SOURCE_CLIENT = 0;
        SessionLoopback::TearDown();
    }

    // The store purchase of the first product as the player makes it: the tap, then the
    // question accepted.
    static bool buyFirstProduct() {
        BuyCoinByUSDItem* item = BuyCoinByUSDItem::create();
        // The test holds its own reference from here to the release below, so the item outlives
        // the tap and the dialog.
        item->retain();
        item->setData(storeProducts(0).at(0));
        item->onTap(nullptr, 0);
        CustomDialog* box = CustomDialog::getCurInstance();
        std::string question = localizedText("BuyGQuestion");
        // The localized text has a %d for the amount of G. The first product gives 400, the same
        // amount the server later credits.
        if (question.find("%d") != std::string::npos) question.replace(question.find("%d"), 2, "400");
        const bool asked = box && box->getText() == question;
        if (box) box->accept(nullptr, 0);
        item->release();
        // The accept runs once the box has gone.
        const int before = JavaSide::count(kPurchase);
        const bool bought = pumpUntil([before] { return JavaSide::count(kPurchase) > before; });
        // Waits for the store's thread to finish its report; the pumping after it then lets the
        // main thread take the report up.
        JavaSide::joinDeliveries();
        // The store's report reaches the game on its main thread.
        const bool reported = pumpUntil([] { return CityMgr::getInstance()->getStorePurchases().getInFlight() > 0; });
        // The three results are gathered and not asserted on the way, so the steps run to the end
        // and the caller gets a single verdict.
        return asked && bought && reported;
    }
};

TEST_F(StorePurchaseRoad, OneTapChecksOnceCreditsOnceAndConsumesOnce) {
    LoopbackServer server("game_server.py", shopScenario());
    ASSERT_NE(loggedIn(server), nullptr);
    const long long before = data()->myInfo.coin;
    const std::string bought = purchaseData(1);
    // The store's answer is scripted in two parts, purchase data and signature, and has to be
    // there before the tap, since the report follows the purchase at once.
    JavaSide::answer(std::string(kPurchase) + ".data", {bought});
    JavaSide::answer(std::string(kPurchase) + ".signature", {"c2lnLTE="});

    EXPECT_TRUE(buyFirstProduct()) << "the question names the product's G";
    EXPECT_EQ(argsOf(kPurchase), (std::vector<Args>{{"ykn_1"}}));
    // The check's body is three strings in this order: purchase data, signature, then brakmoor. It
    // is turned into hex to match the line the server prints.
    const std::string body = hex(Body().str(bought).str("c2lnLTE=").str("brakmoor").bytes());
    ASSERT_TRUE(pumpUntil([&] { return server.countLines("RECV 1 12005 " + body) == 1; }));
    ASSERT_TRUE(pumpUntil([] { return JavaSide::count(kConsume) == 1; }));
    EXPECT_EQ(argsOf(kConsume), (std::vector<Args>{{bought, "c2lnLTE="}}));
    // The G is the server's balance: 400 booked there once, nothing added here.
    ASSERT_TRUE(pumpUntil([&] { return data()->myInfo.coin == before + 400; }));
    EXPECT_EQ(server.countLines("PURCHASE ykn_1 credited"), 1);
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), localizedText("BLUEPAY_SUCCESS"));
    // Without the body this counts every 12005 the server received, so a second check with
    // different contents would show here too.
    EXPECT_EQ(server.countLines("RECV 1 12005"), 1);
    EXPECT_FALSE(log->contains("token-1")) << "the purchase data is never logged";
}

TEST_F(StorePurchaseRoad, OnlyAnAcceptedCheckConsumes) {
    struct Case {
        int error;
        bool texts; // the answer carries the two texts
        bool consumed;
    };
    // An accepted answer cut short names nothing to consume.
    const Case cases[] = {{0, true, true}, {48, true, true}, {1, false, false}, {2, false, false}, {0, false, false}};
    LoopbackServer server("game_server.py", shopScenario());
    ASSERT_NE(loggedIn(server), nullptr);
    int order = 10;
    int consumed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The orders run from 11 to 15. Using one again would stop the check from going out at
        // all.
        const std::string bought = purchaseData(++order);
        const std::string first = "FIRST-" + std::to_string(order);
        const std::string body = c.texts ? R"([["string", ")" + first + R"("], ["string", "SECOND"]])" : "[]";
        server.control(R"({"op": "next", "command": 12005, "actions": [{"command": 12005, "error": )" +
                       std::to_string(c.error) + R"(, "body": )" + body + R"(}], "tag": "t)" + std::to_string(order) +
                       "\"}");
        // The scripted answer must be in place on the server before the check arrives, so its tag
        // is awaited first.
        ASSERT_TRUE(server.waitForLines("ACK t" + std::to_string(order), 1));
        JavaSide::answer(std::string(kPurchase) + ".data", {bought});
        const int sent = server.countLines("RECV 1 12005");
        // Goes straight to the store call, without the tap and the question, since only the
        // answer's handling matters here.
        PlatformUtil::purchaseAnItem("ykn_1");
        JavaSide::joinDeliveries();
        ASSERT_TRUE(pumpUntil([&] { return server.countLines("RECV 1 12005") == sent + 1; }));
        // A refused check also leaves the in-flight count. Waiting for 0 means the answer has been
        // dealt with, so an unchanged consume count is a real result and not one read too soon.
        ASSERT_TRUE(pumpUntil([&] { return CityMgr::getInstance()->getStorePurchases().getInFlight() == 0; }));
        // A running total over the rows: 1, 2, 2, 2, 2.
        if (c.consumed) ++consumed;
        EXPECT_EQ(JavaSide::count(kConsume), consumed);
        // The consumption takes the two texts of the server's answer, for the first row FIRST-11
        // and SECOND, and not the data the store reported.
        if (c.consumed) EXPECT_EQ(argsOf(kConsume).back(), (Args{first, "SECOND"}));
    }
}

TEST_F(StorePurchaseRoad, APurchaseWhoseAnswerWasLostIsCheckedAfterTheNextLogIn) {
    LoopbackServer server("game_server.py", shopScenario());
    ASSERT_NE(loggedIn(server), nullptr);
    const long long before = data()->myInfo.coin;
    // The server is told to book the purchase and say nothing, so the G is credited there while
    // the client never learns of it.
    server.control(R"({"op": "next", "command": 12005, "actions": [{"action": "book_purchase", "silent": true}], )"
                   R"("tag": "lost"})");
    ASSERT_TRUE(server.waitForLines("ACK lost", 1));
    EXPECT_TRUE(buyFirstProduct());
    ASSERT_TRUE(pumpUntil([&] { return server.countLines("PURCHASE ykn_1 credited") == 1; }));
    EXPECT_EQ(JavaSide::count(kConsume), 0);

    // The connection goes; the next log-in starts the billing again, which reports the purchase.
    ServerCommunication::destroyInstance();
    ASSERT_NE(loggedIn(server), nullptr);
    // The server recognises the purchase and credits nothing more, but this time it answers, and
    // that answer is what allows the consumption.
    ASSERT_TRUE(pumpUntil([&] { return server.countLines("PURCHASE ykn_1 duplicate") == 1; }));
    ASSERT_TRUE(pumpUntil([] { return JavaSide::count(kConsume) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return data()->myInfo.coin == before + 400; }));
    EXPECT_EQ(server.countLines("PURCHASE ykn_1 credited"), 1);

    // Consumed, it is no longer owned: a third log-in reports nothing.
    ServerCommunication::destroyInstance();
    ASSERT_NE(loggedIn(server), nullptr);
    // The billing is started once per log-in, so the third start belongs to the third log-in.
    ASSERT_TRUE(pumpUntil([] { return JavaSide::count("AndroidPlatform.initIapHelper") == 3; }));
    JavaSide::joinDeliveries();
    // A report made by this third start would need frames to reach the main thread, so a few are
    // run before the counts are taken.
    step(1.f / 60, 3);
    server.sync();
    // One report came from the purchase itself and one from the second log-in.
    EXPECT_EQ(log->count("Java_com_talvik_brakmoor_Brakmoor_onPurchaseSuccess"), 2);
    // The shorter text matches both the credited and the duplicate line, which makes two in all.
    EXPECT_EQ(server.countLines("PURCHASE ykn_1"), 2);
    EXPECT_EQ(JavaSide::count(kConsume), 1);
}

TEST_F(StorePurchaseRoad, APurchaseReportedTwiceInOneFrameIsCheckedOnce) {
    LoopbackServer server("game_server.py", shopScenario());
    ASSERT_NE(loggedIn(server), nullptr);
    const std::string bought = purchaseData(7);
    JavaSide::callNative("Brakmoor.onPurchaseSuccess", {bought, "c2ln"});
    // No frame runs between the two reports, so the second one comes in before the server could
    // have answered the first.
    JavaSide::callNative("Brakmoor.onPurchaseSuccess", {bought, "c2ln"});
    ASSERT_TRUE(pumpUntil([] { return JavaSide::count(kConsume) == 1; }));
    // A third report after the answer: checked already, nothing sent.
    JavaSide::callNative("Brakmoor.onPurchaseSuccess", {bought, "c2ln"});
    // A report that sends nothing leaves no trace on the server to wait for, so the log line marks
    // the moment it was handled.
    ASSERT_TRUE(pumpUntil([this] { return log->contains("already checked"); }));
    server.sync();
    EXPECT_EQ(server.countLines("RECV 1 12005"), 1);
    EXPECT_EQ(server.countLines("PURCHASE ykn_1 credited"), 1);
    EXPECT_EQ(JavaSide::count(kConsume), 1);
}

TEST_F(StorePurchaseRoad, TheWalletChannelsPayThroughTheMessengerService) {
    struct Case {
        int source;
        std::vector<Args> wallet;
        std::vector<Args> store;
    };
    const std::vector<Case> cases = {
        {13, {{"40000", "4242", "ykn_1", "Fernwick"}}, {}},
        {15, {{"40000", "4242", "ykn_1", "Fernwick"}}, {}},
        {14, {}, {{"ykn_1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The calls of the previous round are dropped, so both lists below can be compared whole.
        JavaSide::reset();
        SOURCE_CLIENT = c.source;
        // This test does not log in, so the user id and source text that the wallet message
        // carries are set by hand.
        data()->myInfo.userId = 4242;
        data()->myInfo.sourceText = "Fernwick";
        BuyCoinByUSDItem* item = BuyCoinByUSDItem::create();
        item->retain();
        item->setData(storeProducts(0).at(0));
        item->doBuyG();
        item->release();
        EXPECT_EQ(argsOf("AndroidPlatform.sendWalletPontixPm"), c.wallet);
        // Both lists are compared in every round, so a channel that paid by both ways, or by the
        // wrong one, would fail.
        EXPECT_EQ(argsOf(kPurchase), c.store);
        EXPECT_TRUE(log->contains("BuyCoinByUSDItem::doBuyG ykn_1"));
    }
}

} // namespace
