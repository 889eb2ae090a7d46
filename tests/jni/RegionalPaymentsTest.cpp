// The SMS and card roads of the regional payments as the real Java side meets them: the request
// each SIM, country, partner and postpaid flag gives, one SMS per payment started, the
// regional transaction freed by an error, a lost connection or a time-out, the card texts, and
// the messenger payments of the card tapped.
#include "support/Jvm.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GameProviders.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/CarrierGUI.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/GUIs/Payment/SelectCarrierSmsGUI.h"
#include "Game/GUIs/Payment/SmsConfirmDialog.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/PaymentPrices.h"
#include "Game/Payment/SeaPayments.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/Node.h"
#include "support/AppFixture.h"
#include "support/MessageBoxProbe.h"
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

constexpr long long kNow = 1700000000;

CityMgr* city() { return CityMgr::getInstance(); }
GameDataMgr* data() { return GameDataMgr::getInstance(); }

Body seaBody(int provider, const std::string& code, int amount, std::vector<std::string> s = {"", "", "", "", ""}) {
    Body b = Body().intv(provider).str(code).intv(amount);
    for (const std::string& t : s) b.str(t);
    return b;
}

class RegionalPayments : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Jvm::env();
        JavaSide::reset();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        Utility::setCurTime(kNow);
        data()->myInfo.userId = 4242;
        data()->partnerTag = "Fernwick";
        ::cardType = 0;
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", "");
        Utility::resetFeatureSwitches();
        AddGGUI::destroyInstance();
        PaymentSeaGUI::destroyInstance();
        PaymentSeaGUI::resetStatics();
        AppFixture::TearDown();
    }
    // A fresh shop of the country and partner, its SMS entry `index` confirmed.
    AddGGUI* shopOf(int country, int partner, bool portalSms = false) {
        TearDown();
        SetUp();
        if (portalSms) {
            engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", "{\"pmSkill\": 1}");
            Utility::resetFeatureSwitches();
        }
        PaymentSeaGUI::setCountry(country);
        PaymentSeaGUI::partner = partner;
        return AddGGUI::getInstance();
    }
    static void confirm(AddGGUI* shop, int index) {
        engine::Node* item = engine::Node::create();
        item->setTag(AddGGUI::kSmsTab + index);
        shop->confirmSMS(item, 0);
    }
    static std::vector<Args> argsOf(const std::string& key) { return JavaSide::argsOf(key); }
    static void deliver(int command, int error, const Body& body) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, error, body)));
    }
    static Body seaAnswer(int result, const std::string& code, const std::string& address, int receiveType) {
        return Body().intv(result).str(code).str(address).intv(receiveType);
    }
    std::vector<SentPacket> sent;
};

TEST_F(RegionalPayments, EachSimCountryAndPartnerSendsItsOwnSmsRequest) {
    struct Case {
        const char* name;
        int country;
        int partner;
        bool portal;
        const char* sim;
        bool postpaid;
        int command;  // 0: nothing sent
        int provider; // for 12003
        bool asksCarrier;
    };
    using namespace payment_cmd;
    const std::vector<Case> cases = {
        {"Vietnam, network 4", 452, 1, true, "45204", true, SMS_PAYMENT, 0, false},
        {"Vietnam, network 1", 452, 1, true, "45201", true, SMS_PAYMENT, 0, false},
        {"Vietnam, network 5", 452, 1, true, "45205", true, 0, 0, true},
        {"Vietnam, no SIM", 452, 1, true, "", true, 0, 0, true},
        {"a Thai SIM on the portal's road", 452, 1, true, "52004", true, 0, 0, false},
        {"Thailand, network 4, partner 2, postpaid off", 520, 2, false, "52004", false, PAYMENT_SEA, 18, false},
        {"Thailand, network 4, partner 2, postpaid on", 520, 2, false, "52004", true, PAYMENT_SEA, 5, false},
        {"Thailand, network 1, partner 1", 520, 1, false, "52001", false, PAYMENT_SEA, 4, false},
        {"Thailand, network 18, partner 2, postpaid off", 520, 2, false, "52018", false, PAYMENT_SEA, 19, false},
        {"Thailand, a network outside the table", 520, 1, false, "52099", true, 0, 0, true},
        {"Indonesia, network 10", 510, 1, false, "51010", true, PAYMENT_SEA, 30, false},
        {"Indonesia, network 11", 510, 1, false, "51011", true, PAYMENT_SEA, 32, false},
        {"Indonesia, network 21", 510, 1, false, "51021", true, PAYMENT_SEA, 31, false},
        {"Malaysia, network 151", 502, 1, false, "502151", true, PAYMENT_SEA, 38, false},
        {"Malaysia, network 13", 502, 1, false, "50213", true, PAYMENT_SEA, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddGGUI* shop = shopOf(c.country, c.partner, c.portal);
        ASSERT_NE(shop, nullptr);
        engine::UserDefault::getInstance()->setBoolForKey(SmsConfirmDialog::kPostpaidKey, c.postpaid);
        JavaSide::answer("AndroidPlatform.getSimOperator", {c.sim});
        confirm(shop, 0);
        const int amount = shop->getSelectedAmount();
        ASSERT_GT(amount, 0);
        shop->doSMS();
        ASSERT_EQ(sent.size(), c.command == 0 ? 0u : 1u);
        if (c.command == SMS_PAYMENT) {
            EXPECT_EQ(sent[0].command, SMS_PAYMENT);
            EXPECT_EQ(sent[0].body, Body().str(c.sim).str("YKN").str(std::to_string(amount)).bytes());
        } else if (c.command == PAYMENT_SEA) {
            EXPECT_EQ(sent[0].command, PAYMENT_SEA);
            EXPECT_EQ(sent[0].body, seaBody(c.provider, sea_payment::countryCodeOf(c.country), amount).bytes());
        }
        SelectCarrierSmsGUI* choice = SelectCarrierSmsGUI::getCurInstance();
        EXPECT_EQ(choice != nullptr && choice->isVisible(), c.asksCarrier);
        if (choice) {
            if (c.asksCarrier) EXPECT_EQ(choice->getAmount(), amount);
            SelectCarrierSmsGUI::destroyInstance();
        }
    }
}

TEST_F(RegionalPayments, TheCarrierChoiceSendsTheNetworkOfTheButton) {
    struct Case {
        const char* name;
        int country;
        int button;
        Body body;
        int command;
    };
    const std::vector<Case> cases = {
        {"Vietnam, the third carrier", 452, 3, Body().str("45204").str("YKN").str("7000"), payment_cmd::SMS_PAYMENT},
        {"Vietnam, the first carrier", 452, 1, Body().str("45201").str("YKN").str("7000"), payment_cmd::SMS_PAYMENT},
        {"Thailand, the first carrier", 520, 1, seaBody(4, "th", 7000), payment_cmd::PAYMENT_SEA},
        {"Malaysia, the preset", 502, 0, seaBody(37, "my", 7000), payment_cmd::PAYMENT_SEA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shopOf(c.country, 1);
        SelectCarrierSmsGUI* choice = SelectCarrierSmsGUI::getInstance();
        choice->startDialog();
        choice->setAmount(7000);
        if (c.button > 0) choice->select(c.button);
        choice->onAccept(nullptr, 0);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(sent[0].body, c.body.bytes());
        SelectCarrierSmsGUI::destroyInstance();
    }
}

TEST_F(RegionalPayments, APortalSmsAnswerSendsOneSmsForThePaymentStarted) {
    const Body paid = Body().str("").intv(1).str("ok").str("").str("PAY YKN 88").str("8079");
    AddGGUI* shop = shopOf(452, 1, true);
    JavaSide::answer("AndroidPlatform.getSimOperator", {"45202"});
    confirm(shop, 0);
    shop->doSMS();
    deliver(payment_cmd::SMS_PAYMENT, 0, paid);
    EXPECT_EQ(argsOf("AndroidPlatform.sendSMS"), (std::vector<Args>{{"8079:PAY YKN 88"}}));
    // The same answer again, and one to nothing the player started, send nothing.
    deliver(payment_cmd::SMS_PAYMENT, 0, paid);
    EXPECT_EQ(JavaSide::count("AndroidPlatform.sendSMS"), 1);

    // A refusal tells the server's message and sends nothing; so does an error byte.
    shop->doSMS();
    deliver(payment_cmd::SMS_PAYMENT, 0, Body().str("").intv(0).str("No credit").str(""));
    EXPECT_EQ(JavaSide::count("AndroidPlatform.sendSMS"), 1);
    EXPECT_EQ(testing_support::shownMessageBox().text, "No credit");
    shop->doSMS();
    deliver(payment_cmd::SMS_PAYMENT, 3, Body());
    deliver(payment_cmd::SMS_PAYMENT, 0, paid);
    EXPECT_EQ(JavaSide::count("AndroidPlatform.sendSMS"), 1);
    EXPECT_EQ(city()->getPayments().getPendingPortalSms(), 0);
}

TEST_F(RegionalPayments, ARegionalSmsAnswerSendsOneSmsToTheLocalShortNumber) {
    struct Case {
        const char* name;
        int country;
        int partner;
        const char* sim;
        std::string sms; // number:text, with @ for the amount's SMS format
    };
    const std::vector<Case> cases = {
        {"Malaysia, network 151: the MAXIS number", 502, 1, "502151", "32829:@ 4151 C77"},
        {"Thailand, partner 1: the AIS number of 30", 520, 1, "52001", "4541130:20293C77"},
        {"Thailand, partner 2: the second provider's number of 30", 520, 2, "52001", "4219030:4151 C77 50004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddGGUI* shop = shopOf(c.country, c.partner);
        JavaSide::answer("AndroidPlatform.getSimOperator", {c.sim});
        confirm(shop, 0);
        shop->doSMS();
        ASSERT_EQ(countOf(sent, payment_cmd::PAYMENT_SEA), 1);
        std::string expected = c.sms;
        const size_t at = expected.find('@');
        if (at != std::string::npos) expected.replace(at, 1, shop->getSmsFormat(shop->getSelectedAmount()));
        deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(1, "C77", "", 0));
        deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(1, "C77", "", 0)); // the same answer again
        EXPECT_EQ(argsOf("AndroidPlatform.sendSMS"), std::vector<Args>{{expected}});
    }
}

TEST_F(RegionalPayments, ASecondAcceptWaitsUntilTheAnswerAnErrorALostConnectionOrTheTimeOut) {
    struct Case {
        const char* name;
        void (*free)(RegionalPayments&);
        bool freed;
    };
    const std::vector<Case> cases = {
        {"nothing yet", [](RegionalPayments&) {}, false},
        {"almost the time-out",
         [](RegionalPayments&) { Utility::setCurTime(kNow + sea_payment::kAnswerTimeoutSeconds - 1); }, false},
        {"an error byte", [](RegionalPayments&) { deliver(payment_cmd::PAYMENT_SEA, 5, Body()); }, true},
        {"a short answer", [](RegionalPayments&) { deliver(payment_cmd::PAYMENT_SEA, 0, Body().intv(1)); }, true},
        {"a lost connection", [](RegionalPayments&) { ServerCommunication::getInstance()->onDisconnected(); }, true},
        {"the time-out", [](RegionalPayments&) { Utility::setCurTime(kNow + sea_payment::kAnswerTimeoutSeconds); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shopOf(520, 1);
        PaymentSeaGUI* sea = PaymentSeaGUI::getInstance();
        sea->initData();
        for (int round = 0; round < 2; ++round) {
            sea->setSerial("778899");
            sea->onAccept();
            if (round == 0) c.free(*this);
        }
        EXPECT_EQ(countOf(sent, payment_cmd::PAYMENT_SEA), c.freed ? 2 : 1);
    }
}

TEST_F(RegionalPayments, EachSmsGoesToTheNumberOfItsOwnRequest) {
    AddGGUI* shop = shopOf(502, 1);
    struct Step {
        const char* sim;
        const char* code;
        std::vector<Args> sms; // every SMS sent so far
    };
    // Network 13 takes no operator id: no number, so no SMS (not the MAXIS number again).
    const std::vector<Step> steps = {
        {"502151", "C1", {{"32829:@ 4151 C1"}}},
        {"50213", "C2", {{"32829:@ 4151 C1"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sim);
        JavaSide::answer("AndroidPlatform.getSimOperator", {step.sim});
        confirm(shop, 0);
        shop->doSMS();
        deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(1, step.code, "", 0));
        std::vector<Args> expected = step.sms;
        for (Args& args : expected) {
            const size_t at = args[0].find('@');
            args[0].replace(at, 1, shop->getSmsFormat(shop->getSelectedAmount()));
        }
        EXPECT_EQ(argsOf("AndroidPlatform.sendSMS"), expected);
    }
    EXPECT_EQ(countOf(sent, payment_cmd::PAYMENT_SEA), 2);
}

TEST_F(RegionalPayments, ATimedOutRequestsLateAnswerIsNotTakenForTheNextOne) {
    struct Case {
        const char* name;
        int timedOut;
    };
    const std::vector<Case> cases = {{"one timed out", 1}, {"two timed out", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddGGUI* shop = shopOf(520, 1);
        JavaSide::answer("AndroidPlatform.getSimOperator", {"52001"});
        confirm(shop, 0);
        for (int i = 0; i <= c.timedOut; ++i) {
            Utility::setCurTime(kNow + i * sea_payment::kAnswerTimeoutSeconds);
            shop->doSMS();
        }
        ASSERT_EQ(countOf(sent, payment_cmd::PAYMENT_SEA), c.timedOut + 1);
        for (int i = 0; i < c.timedOut; ++i)
            deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(1, "OLD" + std::to_string(i), "", 0));
        EXPECT_TRUE(argsOf("AndroidPlatform.sendSMS").empty());
        deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(1, "NEW", "", 0));
        EXPECT_EQ(argsOf("AndroidPlatform.sendSMS"), std::vector<Args>{{"4541130:20293NEW"}});
    }
}

TEST_F(RegionalPayments, EveryResultButSuccessIsReported) {
    struct Case {
        int result;
        std::string reason; // the localised key after the line break, or none
    };
    const std::vector<Case> cases = {{-1, "BLUEPAY_ERROR_-1"},
                                     {-2, "BLUEPAY_ERROR_-2"},
                                     {-10, "BLUEPAY_ERROR_-10"},
                                     {-100, "BLUEPAY_ERROR_-100"},
                                     {-3, ""},
                                     {0, ""},
                                     {2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        shopOf(520, 1);
        PaymentSeaGUI* sea = PaymentSeaGUI::getInstance();
        sea->initData();
        sea->setSerial("778899");
        sea->onAccept();
        deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(c.result, "", "", 0));
        std::string text = localizedText("CHARGE_CARD_FAIL");
        if (!c.reason.empty()) text += "\n" + localizedText(c.reason);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(JavaSide::count("AndroidPlatform.sendSMS"), 0);
    }
}

TEST_F(RegionalPayments, TheCardTextsFollowTheCountryAndTheCarrier) {
    struct Case {
        const char* name;
        int country;
        int partner;
        int selection;
        Body body;
    };
    const std::vector<Case> cases = {
        {"Thailand, carrier 3: serial and number together", 520, 1, 3, seaBody(3, "th", 0, {"", "1234", "", "", ""})},
        {"Thailand, carrier 1, partner 2", 520, 2, 1, seaBody(13, "th", 0, {"", "12", "", "", ""})},
        {"Thailand, carrier 4", 520, 1, 4, seaBody(16, "th", 0, {"", "12", "34", "", ""})},
        {"Indonesia, carrier 2", 510, 1, 2, seaBody(8, "id", 0, {"", "34", "12", "", ""})},
        {"Malaysia", 502, 1, 1, seaBody(40, "my", 0, {"", "34", "12", "", ""})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shopOf(c.country, c.partner);
        PaymentSeaGUI* sea = PaymentSeaGUI::getInstance();
        sea->initData();
        sea->onButtonClick(c.selection);
        sea->setSerial("12");
        sea->setCardNumber("34");
        sea->onAccept();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, c.body.bytes());
        // Sent, the typed card is gone.
        EXPECT_EQ(sea->shownCardNumber(), "");
    }
}

TEST_F(RegionalPayments, AnEmptySerialSendsNothingAndMarksTheEmptyBoxes) {
    shopOf(520, 1);
    PaymentSeaGUI* sea = PaymentSeaGUI::getInstance();
    sea->initData();
    sea->setCardNumber("5566778899");
    EXPECT_EQ(sea->shownCardNumber(), "******8899");
    sea->onAccept();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(sea->isSerialMarkedEmpty());
    EXPECT_FALSE(sea->isCardNumberMarkedEmpty());
    sea->setSerial("0011");
    sea->onAccept();
    EXPECT_EQ(countOf(sent, payment_cmd::PAYMENT_SEA), 1);
    EXPECT_FALSE(log->contains("5566778899")) << "a card number is never logged";
}

TEST_F(RegionalPayments, PaymentAddressesOpenOnlyWhenTheyAreHttps) {
    struct Case {
        const char* address;
        int opened;
    };
    // A provider's address with its tokens runs past a few hundred bytes.
    const std::string longAddress = "https://pay.example/molpay?t=" + std::string(600, '7');
    const std::vector<Case> cases = {
        {"https://pay.example/molpay?t=9", 1}, {longAddress.c_str(), 1},
        {"http://pay.example/molpay", 0},      {"javascript:alert(1)", 0},
        {"https://pay.example/a b", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        AddGGUI* shop = shopOf(502, 1);
        JavaSide::answer("AndroidPlatform.getSimOperator", {"502151"});
        confirm(shop, 0);
        shop->doSMS();
        deliver(payment_cmd::PAYMENT_SEA, 0, seaAnswer(1, "C1", c.address, sea_payment::kMalayWebReceiveType));
        EXPECT_EQ(JavaSide::count("AndroidPlatform.openLink") + JavaSide::count("Brakmoor.openURL"), c.opened);
        EXPECT_EQ(JavaSide::count("AndroidPlatform.sendSMS"), 0);
    }
}

TEST_F(RegionalPayments, ACardTappedPaysItsOwnValueAndChannel) {
    struct Case {
        const char* name;
        int cardType;
        int tag;
        int channel;
        bool byMessenger;
    };
    const std::vector<Case> cases = {
        {"a card of the grid, by messenger", 1, 101, 6, true},
        {"the Viettel card, by messenger", 1, 511, 4, true},
        {"a card of the grid, direct billing", 0, 102, 6, false},
        {"the portal's card, direct billing", 0, 514, 1, false},
        {"no card of the grid, by messenger: refused", 1, 190, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddGGUI* shop = shopOf(452, 1);
        ::cardType = c.cardType;
        data()->paymentKind = -1;
        engine::Node* item = engine::Node::create();
        item->setTag(c.tag);
        shop->showListPriceCard(item, 0);
        const int index = c.tag - 100;
        const bool known = index >= 0 && index < CARD_LENGHT;
        // A refused payment keeps the kind it found.
        EXPECT_EQ(data()->paymentKind, c.byMessenger && !known ? -1 : c.channel);
        std::vector<Args> paid;
        if (c.byMessenger && known)
            paid.push_back({std::to_string(G_VALUE_CARD[index]), "4242", std::to_string(c.channel), "Fernwick"});
        EXPECT_EQ(argsOf("AndroidPlatform.sendPontixPm"), paid);
        EXPECT_EQ(countOf(sent, payment_cmd::TRANSITION_ID), c.byMessenger ? 0 : 1);
    }
}

TEST_F(RegionalPayments, AnUnknownCarrierIsChosenInTheCarrierDialog) {
    shopOf(452, 1);
    data()->paymentPriceIndex = 2;
    JavaSide::answer("AndroidPlatform.getCarrier", {"UNKNOW"});
    city()->doSMS();
    EXPECT_TRUE(sent.empty());
    CarrierGUI* dialog = CarrierGUI::getCurInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->vinaSMS(nullptr, 0);
    ASSERT_EQ(countOf(sent, payment_cmd::TRANSITION_SMS), 1);
    EXPECT_EQ(sent[0].body, Body().byte(2).intv(15000).bytes());
}

TEST_F(RegionalPayments, TheConfirmationShowsTheGOfTheList) {
    struct Case {
        const char* name;
        int start, end; // the rate's window, against kNow
        int percent;    // the G shown, in percent of the entry
    };
    const std::vector<Case> cases = {
        {"inside the window", -10, 10, 150},
        {"before the window", 10, 20, 100},
        {"after the window", -20, -10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddGGUI* shop = shopOf(452, 1);
        EventConfig::smsRate = 50;
        EventConfig::smsStart = static_cast<int>(kNow + c.start);
        EventConfig::smsEnd = static_cast<int>(kNow + c.end);
        confirm(shop, 1);
        const std::string g = Utility::standardNumber(listSMS[1] * c.percent / 100);
        EXPECT_EQ(shop->smsConfirmText(1), SmsConfirmDialog::getInstane()->getText());
        std::string expected = localizedText("NOTICE_SMS");
        expected.replace(expected.find("@coin"), 5, g);
        expected.replace(expected.find("@money"), 6,
                         Utility::standardNumber(valueSMS[1]) + shop->getConfig().currencySuffix);
        EXPECT_EQ(SmsConfirmDialog::getInstane()->getText(), expected);
        EventConfig::smsRate = EventConfig::smsStart = EventConfig::smsEnd = 0;
    }
}

TEST_F(RegionalPayments, TheOwnProfileGivesThePartnerTagOfItsSource) {
    struct Case {
        int source;
        const char* tag;
    };
    const std::vector<Case> cases = {{14, "Fernwick"}, {3, ""}, {0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        shopOf(452, 1);
        data()->partnerTag = "stale";
        GameDataMgr::gameState = 0;
        CmdReceiveGetPlayerInfo reply(nullptr, 0);
        reply.info.userId = 4242;
        reply.info.accountSource = c.source;
        city()->onGetPlayerInfo(&reply);
        EXPECT_EQ(data()->partnerTag, c.tag);
        // The messenger SMS carries it.
        data()->paymentPriceIndex = 0;
        city()->doSMS();
        ASSERT_EQ(argsOf("AndroidPlatform.sendSmsPontix").size(), 1u);
        EXPECT_EQ(argsOf("AndroidPlatform.sendSmsPontix")[0].back(), c.tag);
    }
}

} // namespace
