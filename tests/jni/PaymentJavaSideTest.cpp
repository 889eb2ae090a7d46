// What the payments ask of the real Java side: the store key and the purchase check per
// edition, the billing and the SMS of the transactions the server opened (one per payment the
// player started), the messenger-service SMS, and the finished store transactions.
#include "support/Jvm.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/AppFixture.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using jni_testing::JavaSide;
using jni_testing::Jvm;
using testing_support::countOf;
using testing_support::SentPacket;
using wire_bytes::Body;
using Args = std::vector<std::string>;

namespace {

// Plays both neighbours of the payment code: it answers for the Java side, delivers server replies
// by hand, and records the packets sent and the Java calls made. A payment starts in CityMgr, goes
// out as a packet, and its reply leads to a billing or SMS call only while a request is pending.
// Fixture state is shared by the cases of a test, so each case starts with fresh().
CityMgr* city() { return CityMgr::getInstance(); }
GameDataMgr* data() { return GameDataMgr::getInstance(); }

class PaymentJavaSide : public testing_support::AppFixture {
protected:
    // JavaSide is reset here, so a test has to set its answers after SetUp or fresh(). The user
    // id, partner tag and payment kind set below come back in the expected Java arguments.
    void SetUp() override {
        AppFixture::SetUp();
        Jvm::env();
        JavaSide::reset();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        data()->myInfo.userId = 4242;
        data()->myInfo.name = "Ada";
        data()->partnerTag = "Fernwick";
        data()->paymentPriceIndex = 1;
        data()->paymentKind = 3;
        ::cardType = 0;
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The observer records into the fixture's own vector, so it is taken off before that
        // vector goes away.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    // Every case expects counts of 0 or 1, so packets, Java calls and pending payments of the case
    // before must be gone.
    void fresh() {
        TearDown();
        SetUp();
    }
    static std::vector<Args> argsOf(const std::string& key) { return JavaSide::argsOf(key); }
    // Returns void because ASSERT_TRUE needs it. A failure ends this helper alone, and the calling
    // test runs on.
    static void deliver(int command, int error, const Body& body) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, error, body)));
    }
    std::vector<SentPacket> sent;
};

TEST_F(PaymentJavaSide, TheStoreKeyAndThePurchaseCheckFollowTheApplicationId) {
    struct Case {
        const char* applicationId;
        const char* key;
        const char* keyType;
    };
    // The whole id has to match: "com.orvo.dunmarch" without ".inter" gets the other key, and so
    // does an empty id.
    const Case cases[] = {
        {"com.talvik.brakmoor", "KEY-BRAKMOOR", "brakmoor"},
        {"com.orvo.dunmarch.inter", "KEY-DUNMARCH", "dunmarch"},
        {"com.orvo.dunmarch", "KEY-OTHER", "varnhold"},
        {"", "KEY-OTHER", "varnhold"},
    };
    const std::string purchase = "{\"orderId\":\"GPA.7731\"}";
    const std::string signature = "U0lHTkFUVVJFLTk5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.applicationId);
        fresh();
        AppSettings* settings = AppSettings::getInstance();
        settings->setString(AppSettings::kStorePublicKey, "KEY-BRAKMOOR");
        settings->setString(AppSettings::kStorePublicKeyDunmarch, "KEY-DUNMARCH");
        settings->setString(AppSettings::kStorePublicKeyOther, "KEY-OTHER");
        // Must come before initGoogleIapHelper, which picks the key by this name.
        JavaSide::answer("Brakmoor.getPackName", {c.applicationId});
        EXPECT_EQ(city()->initGoogleIapHelper(), c.key);
        EXPECT_EQ(argsOf("AndroidPlatform.initIapHelper"), std::vector<Args>{{c.key}});
        EXPECT_FALSE(log->contains(c.key)) << "the key is never logged";

        city()->validateGoogleIap(purchase, signature);
        ASSERT_EQ(countOf(sent, payment_cmd::IAP_GOOGLE_VALIDATE), 1);
        // The server gets the purchase and signature unchanged, followed by the key type, which
        // tells it the edition.
        EXPECT_EQ(sent.back().body, Body().str(purchase).str(signature).str(c.keyType).bytes());
        EXPECT_TRUE(log->contains(std::string("keyType = ") + c.keyType));
        EXPECT_FALSE(log->contains("GPA.7731")) << "the purchase data is never logged";
        EXPECT_FALSE(log->contains(signature)) << "the signature is never logged";
    }
}

// The purchase arrives on a Java thread and waits for the next frame, so nothing may be sent
// before step(). No package name is set here, and the Java side's default gives "brakmoor".
TEST_F(PaymentJavaSide, AStorePurchaseFromAJavaThreadIsCheckedOnTheMainThread) {
    JavaSide::callNativeOnThread("Brakmoor.onPurchaseSuccess", {"{\"orderId\":\"GPA.1\"}", "c2ln"});
    EXPECT_TRUE(sent.empty()) << "nothing before the main thread's frame";
    step(1.f / 60);
    ASSERT_EQ(countOf(sent, payment_cmd::IAP_GOOGLE_VALIDATE), 1);
    EXPECT_EQ(sent[0].body, Body().str("{\"orderId\":\"GPA.1\"}").str("c2ln").str("brakmoor").bytes());
    EXPECT_FALSE(log->contains("GPA.1"));
}

TEST_F(PaymentJavaSide, OnePurchaseStartedGetsOneBillingWithTheServersTexts) {
    const Body reply = Body().dbl(90210).str("APPDATA-SECRET").str("extra");
    // Marks a purchase as pending; without this call the reply below would start no billing.
    city()->requestTransition();
    ASSERT_EQ(countOf(sent, payment_cmd::TRANSITION_ID), 1);
    EXPECT_EQ(sent[0].body, Body().bytes());
    deliver(payment_cmd::TRANSITION_ID, 0, reply);
    // The transaction id travels as a double but must reach Java as "90210", without a fraction.
    // The leading 3 is the payment kind from SetUp.
    EXPECT_EQ(argsOf("AndroidPlatform.showDirectBillingGui"),
              (std::vector<Args>{{"3", "90210", "APPDATA-SECRET", "extra"}}));
    EXPECT_FALSE(log->contains("APPDATA-SECRET")) << "the application data is never logged";

    // The same answer again, and an answer to nothing the player started, start no billing.
    log->clear();
    deliver(payment_cmd::TRANSITION_ID, 0, reply);
    fresh();
    deliver(payment_cmd::TRANSITION_ID, 0, reply);
    EXPECT_EQ(JavaSide::count("AndroidPlatform.showDirectBillingGui"), 0);
    EXPECT_EQ(log->count("no purchase pending"), 1);
}

// Carrier names are matched loosely: "Viettel Telecom" gives code 0 and "VINAPHONE" gives 2. With
// cardType 1 the carrier plays no part, and the messenger-service SMS goes out without asking the
// server.
TEST_F(PaymentJavaSide, AnSmsPaymentSendsOneSmsToTheServersNumber) {
    struct Case {
        const char* name;
        int cardType;
        const char* carrier;
        int carrierCode; // -1: no transaction asked
        std::vector<Args> pontix;
    };
    const std::vector<Case> cases = {
        {"Viettel", 0, "Viettel Telecom", 0, {}},
        {"Vinaphone", 0, "VINAPHONE", 2, {}},
        {"an unknown carrier", 0, "UNKNOW", -1, {}},
        {"the messenger service", 1, "Viettel", -1, {{"10000", "4242", "Fernwick"}}},
    };
    const Body reply = Body().str("PAY 12 4242").intv(8079);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ::cardType = c.cardType;
        JavaSide::answer("AndroidPlatform.getCarrier", {c.carrier});
        city()->doSMS();
        EXPECT_EQ(argsOf("AndroidPlatform.sendSmsPontix"), c.pontix);
        // Asserted, since sent[0] is read next.
        ASSERT_EQ(countOf(sent, payment_cmd::TRANSITION_SMS), c.carrierCode < 0 ? 0 : 1);
        if (c.carrierCode >= 0) {
            EXPECT_EQ(sent[0].body, Body().byte(c.carrierCode).intv(10000).bytes());
        }
        deliver(payment_cmd::TRANSITION_SMS, 0, reply);
        deliver(payment_cmd::TRANSITION_SMS, 0, reply); // the same answer again
        const std::vector<Args> sms = c.carrierCode < 0 ? std::vector<Args>{} : std::vector<Args>{{"8079:PAY 12 4242"}};
        EXPECT_EQ(argsOf("AndroidPlatform.sendSMS"), sms);
        // The first reply uses up the pending payment, so the second is refused: one log line.
        // Where no transaction was asked for, both are refused: two lines.
        EXPECT_EQ(log->count("no payment pending"), c.carrierCode < 0 ? 2 : 1);
    }
}

// The texts are all read before any transaction is finished: with a count of 3 and two texts, not
// even T-1 is finished.
TEST_F(PaymentJavaSide, EachCheckedReceiptsTransactionIsFinished) {
    struct Case {
        const char* name;
        Body body;
        std::vector<Args> finished;
    };
    const std::vector<Case> cases = {
        {"three", Body().intv(3).str("T-1").str("T-2").str("T-3"), {{"T-1"}, {"T-2"}, {"T-3"}}},
        {"none", Body().intv(0), {}},
        {"a count above the texts", Body().intv(3).str("T-1").str("T-2"), {}},
        {"a negative count", Body().intv(-1).str("T-1"), {}},
        {"a count beyond the body", Body().intv(0x7fffffff), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        deliver(payment_cmd::IAP_APPLE_VALIDATE, 0, c.body);
        EXPECT_EQ(argsOf("AndroidPlatform.finishTransaction"), c.finished);
        // Tells the malformed bodies from the valid empty one by the case's name: those start with
        // "a", while "none" does not. A new malformed case has to keep to that.
        EXPECT_EQ(log->count("short or malformed body"), c.finished.empty() && c.name[0] == 'a' ? 1 : 0);
    }
}

} // namespace
