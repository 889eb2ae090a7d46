// The payment answers through the reply table: the transaction readers and their short bodies,
// one billing or SMS per payment the player started, the balance boxes, the uranium purchase
// and the receipt check. What reaches the Java side is checked in the JVM tests.
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/LaunchConfig.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using testing_support::countOf;
using testing_support::SentPacket;
using wire_bytes::Body;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMgr* city() { return CityMgr::getInstance(); }

// Builds the reply and sends it through the dispatch, so error handling and body checks run as
// they do for a received packet. True means only that the reply was accepted, as refused and cut
// ones return it too.
bool deliver(int command, int error, const Body& body) {
    return reply_fixtures::deliver(wire_bytes::reply(command, error, body));
}

// An overlay that was never created counts as not waiting, and asking does not create it.
bool waiting() {
    WaitingGUI* overlay = WaitingGUI::getCurInstance();
    return overlay && overlay->isWaiting();
}

// Puts the payment tests on a dialog stage with a known player and records what is sent to the
// server in `sent`. Tests that go through several cases call `fresh` when one case's singletons
// would colour the next.
class PaymentReplies : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The uranium test relies on this id: 4242 is the own user there, and 777 somebody else.
        data()->myInfo.userId = 4242;
        data()->myInfo.name = "Ada";
        data()->paymentPriceIndex = 1;
        ::cardType = 0;
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // Cleared before the stage goes down, so packets sent during the tear-down are no longer
        // observed.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // A clean process for one case.
    void fresh() {
        // Runs the fixture's own tear-down and set-up in the middle of a test. Whatever a case
        // needs, such as its city or its money, has to be set after this call, and pointers to
        // managers fetched before it must not be used again.
        TearDown();
        SetUp();
    }
    std::vector<SentPacket> sent;
};

// ---- readers ----

TEST_F(PaymentReplies, TheTransactionReadersTakeOnlyAWholeBody) {
    // Each row says whether its body is whole, and the reader's return value and its completeness
    // have to agree with that.
    struct Case {
        const char* name;
        Body body;
        bool whole;
    };
    // The id travels as a double. 9876543210 is above what 32 bits hold, so reading it through an
    // int would spoil it, yet far below 2^53, so the double keeps it exactly.
    const Body id = Body().dbl(9876543210.0).str("app").str("extra");
    const std::vector<Case> idCases = {
        {"whole", id, true},
        {"no second text", Body().dbl(9876543210.0).str("app"), false},
        {"the id cut", Body().intv(7), false},
        {"a text longer than the body", Body().dbl(1).shortv(40).intv(0), false},
        {"empty", Body(), false},
    };
    // Of the short bodies, one ends before the second text, one has four bytes where the id needs
    // eight, and one announces a text of 40 characters with only four bytes behind it.
    for (const Case& c : idCases) {
        SCOPED_TRACE(c.name);
        // The reader gets a pointer into this vector, so the vector has to live as long as the
        // reader is used.
        const std::vector<char> p = wire_bytes::reply(payment_cmd::TRANSITION_ID, 0, c.body);
        CmdReceiveTransitionId r(p.data(), static_cast<int>(p.size()));
        EXPECT_EQ(r.readData(), c.whole);
        EXPECT_EQ(r.isComplete(), c.whole);
        // The fields are compared only after a whole read; what a failed one leaves in them is not
        // laid down here.
        if (c.whole) {
            EXPECT_EQ(r.transactionId, 9876543210LL);
            EXPECT_EQ(r.appData, "app");
            EXPECT_EQ(r.secondText, "extra");
        }
    }
    const std::vector<Case> smsCases = {
        {"whole", Body().str("PAY 12").intv(8079), true},
        {"no number", Body().str("PAY 12"), false},
        {"the number cut", Body().str("PAY 12").shortv(8079), false},
        {"empty", Body(), false},
    };
    // The number needs a full int: 8079 written as a short is half of it and must be refused, not
    // read as a smaller value.
    for (const Case& c : smsCases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> p = wire_bytes::reply(payment_cmd::TRANSITION_SMS, 0, c.body);
        CmdReceiveTransitionSMS r(p.data(), static_cast<int>(p.size()));
        EXPECT_EQ(r.readData(), c.whole);
        if (c.whole) {
            EXPECT_EQ(r.text, "PAY 12");
            EXPECT_EQ(r.number, 8079);
        }
    }
}

// ---- one billing or SMS per payment started ----

TEST_F(PaymentReplies, ATransactionReplyStartsSomethingOnlyForAPendingPayment) {
    // One way to answer a payment request. The rows cross the two commands with a whole, a refused
    // and a cut answer, and with an answer nobody asked for.
    struct Case {
        const char* name;
        int command;
        std::function<void()> start; // null: no payment started
        int error;
        Body body;
        bool started; // the platform was asked (the pending payment taken)
    };
    const Body id = Body().dbl(77).str("app").str("extra");
    const Body sms = Body().str("PAY 12").intv(8079);
    // Goes through the city manager, as a purchase does, so the pending count and the waiting
    // overlay come from the code under test and are not set by hand.
    const auto billing = [] { city()->requestTransition(); };
    const auto smsPayment = [] { city()->requestTransitionSms(0); };
    const std::vector<Case> cases = {
        {"billing for a started purchase", payment_cmd::TRANSITION_ID, billing, 0, id, true},
        {"no purchase started", payment_cmd::TRANSITION_ID, nullptr, 0, id, false},
        {"billing refused", payment_cmd::TRANSITION_ID, billing, 3, Body(), false},
        {"billing body cut", payment_cmd::TRANSITION_ID, billing, 0, Body().dbl(77).str("app"), false},
        {"SMS for a started payment", payment_cmd::TRANSITION_SMS, smsPayment, 0, sms, true},
        {"no SMS payment started", payment_cmd::TRANSITION_SMS, nullptr, 0, sms, false},
        {"SMS refused", payment_cmd::TRANSITION_SMS, smsPayment, 3, Body(), false},
        {"SMS body cut", payment_cmd::TRANSITION_SMS, smsPayment, 0, Body().str("PAY 12"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        // An empty function is false here, which is how the rows without a started payment skip
        // the request and the check of the overlay.
        if (c.start) {
            c.start();
            EXPECT_TRUE(waiting());
        }
        ASSERT_TRUE(deliver(c.command, c.error, c.body));
        EXPECT_FALSE(waiting()) << "the overlay goes with any answer";
        // Both counts must be back at 0 after any of the answers. A refusal or a cut body also
        // uses up the pending payment; if it did not, a later stray reply could start a billing
        // for it.
        EXPECT_EQ(city()->getPendingBillings(), 0);
        EXPECT_EQ(city()->getPendingSmsPayments(), 0);
        if (c.command == payment_cmd::TRANSITION_ID) {
            // The id 77 is logged only when billing really starts, which makes this line the
            // test's sign of it for the billing rows.
            EXPECT_EQ(log->contains("transId = 77"), c.started);
        }
        EXPECT_FALSE(log->contains("appDta = app")) << "the application data is not logged";
        // Billing and SMS word the message differently, so both are counted and added. The sum is
        // 1 only for the two rows that started nothing; refused and cut answers did have a pending
        // payment.
        const int unmatched = log->count("no purchase pending") + log->count("no payment pending");
        EXPECT_EQ(unmatched, c.start == nullptr ? 1 : 0);
        // A second answer to the same payment finds none pending.
        if (c.started) {
            log->clear();
            // The same whole body again with error 0. Since the first answer took the payment, the
            // repeat must be turned away, so that one purchase cannot be charged twice.
            ASSERT_TRUE(deliver(c.command, 0, c.body));
            EXPECT_EQ(log->count("no purchase pending") + log->count("no payment pending"), 1);
        }
    }
}

// The price follows the chosen package: index 0 asks 5000, 1 asks 10000 and 2 asks 15000. The
// indices 3, 99 and -1 lie outside the packages, so no request is sent, nothing is pending and no
// overlay appears.
TEST_F(PaymentReplies, TheSmsTransactionAsksAtThePriceOfTheChosenPackage) {
    struct Case {
        int package;
        int carrier;
        bool asked;
        int price;
    };
    const Case cases[] = {{0, 0, true, 5000}, {1, 1, true, 10000}, {2, 2, true, 15000},
                          {3, 0, false, 0},   {-1, 0, false, 0},   {99, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        sent.clear();
        data()->paymentPriceIndex = c.package;
        city()->requestTransitionSms(c.carrier);
        EXPECT_EQ(city()->getPendingSmsPayments(), c.asked ? 1 : 0);
        EXPECT_EQ(waiting(), c.asked);
        ASSERT_EQ(countOf(sent, payment_cmd::TRANSITION_SMS), c.asked ? 1 : 0);
        if (c.asked) {
            // The carrier goes first as a byte, then the price as an int: package 1 with carrier 1
            // sends 1 and 10000. The package index itself is not sent.
            EXPECT_EQ(sent[0].body, Body().byte(c.carrier).intv(c.price).bytes());
            // Takes back the pending payment and the overlay. Otherwise the next case would find
            // two pending, and the rows that ask nothing would still see the overlay.
            city()->onTransitionSmsRefused();
        }
    }
}

// ---- balances ----

TEST_F(PaymentReplies, TheBalanceBoxesGroupTheBalanceByThousands) {
    // One way for a balance to arrive, with the exact text of the box and the coins expected.
    // `coinBefore` is 100 unless a row sets it, as the last two do.
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::string text;
        long long coin;
        bool cardEventAsked;
        long long coinBefore = 100;
    };
    const std::string charged = localizedText("CHARGE_CARD_SUCCESS");
    std::string promo = localizedText("PROMO_G");
    // The placeholder must be in the localized text, or the replacement below would start from
    // npos and throw.
    ASSERT_NE(promo.find("@promo"), std::string::npos);
    // "@promo" is six characters long. The promotion's 25000 goes in its place, grouped like the
    // balance.
    promo.replace(promo.find("@promo"), 6, "25,000");
    const std::vector<Case> cases = {
        {"card", [] { city()->onGetUpdateCoin(1234567); }, charged + "1,234,567G", 1234567, true},
        {"card, small", [] { city()->onGetUpdateCoin(5); }, charged + "5G", 5, true},
        {"promotion", [] { city()->onGetPromoG(25000, 1234567); }, promo + "1,234,567G", 1234567, false},
        {"no promotion", [] { city()->onGetPromoG(0, 1000); }, charged + "1,000G", 1000, false},
        // The gain reported is figured without overflowing, whatever the balance was before.
        {"after a balance far below", [] { city()->onGetPromoG(0, 1000); }, charged + "1,000G", 1000, false,
         std::numeric_limits<long long>::min()},
        {"card after a balance far below", [] { city()->onGetUpdateCoin(7); }, charged + "7G", 7, true,
         std::numeric_limits<long long>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The old balance matters for the gain that is reported. From the lowest long long to 1000
        // the gain would be 9223372036854776808, one thousand and one above the largest long long,
        // so a plain subtraction would be undefined.
        data()->myInfo.coin = c.coinBefore;
        c.answer();
        // Read after each answer, so the text has to be the one of this case even though an
        // earlier box may still be open.
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_TRUE(box.showing);
        EXPECT_TRUE(box.onlyAccept);
        EXPECT_EQ(box.title, localizedText("thongbao"));
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.acceptLabel, localizedText("YES"));
        EXPECT_EQ(data()->myInfo.coin, c.coin);
        // Only a charged card asks for the card event; a promotion reply does not, even when its
        // promotion is 0 and it shows the same text as a card.
        EXPECT_EQ(countOf(sent, event_cmd::CARD_EVENT_INFO), c.cardEventAsked ? 1 : 0);
        EXPECT_EQ(GALogSender::getInstance()->getLastCategory(), "business");
        EXPECT_NE(GALogSender::getInstance()->getLastBody().find("RESOURCE:RESOURCE_G:EVENT_RESOURCE_GET"),
                  std::string::npos);
    }
}

// The text given to PROMO_G is full of printf conversions. Used as a format, it would read
// arguments that were not passed, and %n would even write through one.
TEST_F(PaymentReplies, APercentSignInThePromotionTextIsNeverTakenAsAFormat) {
    // Taken before the test switches to its own resources, since the original table is still read
    // from there afterwards.
    const std::string sampleRoot = resourceRoot();
    useOwnResources();
    // The parts the game loads besides the table are copied over, as the new root replaces the old
    // one as a whole.
    for (const char* part : {"Config.json", "Content", "json", "tarn_gui", "common"}) copySampleResource(part);
    std::string table;
    std::ifstream in(sampleRoot + "common/localization_en");
    // The first definition of a key is the one read: the sample's own line goes.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("\"PROMO_G\"", 0) != 0) table += line + "\n";
    table += "\"PROMO_G\" = \"%s%n %d @promo \";\n";
    writeResource("common/localization_en", table);
    // The manager has to be created anew to read the rewritten table; the one that exists was made
    // before the file was.
    LanguageManager::destroyInstance();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    // Makes sure the rewritten line is the one in use. Without this the last check could fail for
    // a reason that has nothing to do with formats.
    ASSERT_EQ(localizedText("PROMO_G"), "%s%n %d @promo ");
    city()->onGetPromoG(1500, 2000);
    // The conversions come out letter for letter, 1500 takes the placeholder as 1,500, and the
    // balance follows the text as 2,000G.
    EXPECT_EQ(testing_support::shownMessageBox().text, "%s%n %d 1,500 2,000G");
}

// Tries the negative balance both as a reply and as a direct call, so the refusal has to hold at
// the manager too. No box, packet or log entry may follow, and the 10 coins stay.
TEST_F(PaymentReplies, ANegativeCardBalanceChangesNothing) {
    data()->myInfo.coin = 10;
    ASSERT_TRUE(deliver(player_cmd::UPDATE_COIN, 0, Body().dbl(-1)));
    city()->onGetUpdateCoin(-1);
    EXPECT_EQ(data()->myInfo.coin, 10);
    EXPECT_FALSE(testing_support::shownMessageBox().showing);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(GALogSender::getInstance()->getLastCategory(), "");
}

// ---- uranium ----

TEST_F(PaymentReplies, BoughtUraniumCountsOnlyForTheOwnUser) {
    struct Case {
        const char* name;
        int userId;
        int uranium, week, clan;
        size_t notices;
    };
    // An altar with room for 100000, far above the 130 expected, followed by a fresh count of the
    // capacities, so that the storage limit does not interfere with the amounts.
    const auto altarCity = [] {
        auto* altar = new KQBarrack();
        altar->id = 3;
        altar->type = "KQB_1";
        altar->state = MapObject::kStateNormal;
        altar->capacity = 100000;
        testing_support::setCity({altar});
        data()->updateMaxCapacity();
    };
    const Case cases[] = {
        // The server's 30 (not the 50 asked) is what the player gets; the clan its 10 %.
        {"own", 4242, 130, 50, 23, 1},
        {"another user", 777, 100, 20, 20, 0},
    };
    // For the own user the 30 granted are added to the player, 100 to 130, and to the week, 20 to
    // 50, while the clan gets 3, from 20 to 23. For user 777 all three stay as set and no notice
    // appears.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the city is built, since it tears down what the previous case left,
        // including its notices.
        fresh();
        altarCity();
        data()->setMoney("uranium", 100);
        data()->myInfo.uraniumBoughtThisWeek = 20;
        data()->myInfo.clan.uranium = 20;
        // The amount asked for differs from the 30 in the reply, so a handler that used the wrong
        // one would end at 150 and not 130.
        city()->setUraniumBuying(50);
        ASSERT_TRUE(deliver(clan_cmd::CLAN_URANIUM, 0, Body().intv(c.userId).str("x").intv(30)));
        EXPECT_EQ(data()->myInfo.uranium, c.uranium);
        EXPECT_EQ(data()->myInfo.uraniumBoughtThisWeek, c.week);
        EXPECT_EQ(data()->myInfo.clan.uranium, c.clan);
        TextNotify* notify = TextNotify::getCurInstance();
        // No notifier at all counts as no notices.
        EXPECT_EQ(notify ? notify->getActiveNotices().size() : 0u, c.notices);
    }
    // A body cut short reaches no one.
    city()->setUraniumBuying(50);
    // The last case left the uranium at 100. This body names the own user but ends before the
    // amount, so the 100 must stand.
    ASSERT_TRUE(deliver(clan_cmd::CLAN_URANIUM, 0, Body().intv(4242).str("x")));
    EXPECT_EQ(data()->myInfo.uranium, 100);
    EXPECT_EQ(log->count("short or malformed body"), 1);
}

// ---- the receipt check ----

TEST_F(PaymentReplies, TheReceiptCheckSendsTellsOrStaysQuietAndEndsTheWait) {
    // Result 0 sends the receipt on to the server, 1 tells the player that the purchase failed,
    // and 2 and -1 do neither. The wait ends for all four.
    struct Case {
        int result;
        bool sent;
        bool box;
    };
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        fresh();
        // The overlay is put up first, so finding it gone afterwards can only be the work of the
        // response.
        WaitingGUI::getinstance()->show();
        city()->responseIAPReceipt("RCPT", c.result);
        EXPECT_FALSE(waiting());
        ASSERT_EQ(countOf(sent, payment_cmd::IAP_APPLE_VALIDATE), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(sent[0].body, Body().str("RCPT").str("").str("").bytes());
        }
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.box);
        if (c.box) {
            EXPECT_EQ(box.text, localizedText("IAP_NOT_SUCCESS"));
        }
    }
    // A refused check tells the player; nothing is sent again.
    sent.clear();
    WaitingGUI::getinstance()->show();
    ASSERT_TRUE(deliver(payment_cmd::IAP_APPLE_VALIDATE, 5, Body()));
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(testing_support::shownMessageBox().text, localizedText("IAP_NOT_SUCCESS"));
    EXPECT_TRUE(log->contains("reply 12004 failed with 5"));
}

// ---- the theme ----

TEST_F(PaymentReplies, ABoughtThemeClosesTheShopAndLoadsTheOwnCity) {
    city()->initShop();
    city()->showShop(true);
    // The shop has to be on the screen first; otherwise finding it without a parent afterwards
    // would prove nothing.
    ASSERT_NE(CityScreens::getInstance()->getShopGUI()->getParent(), nullptr);
    ASSERT_TRUE(deliver(city_cmd::BUY_THEME, 0, Body()));
    EXPECT_EQ(CityScreens::getInstance()->getShopGUI()->getParent(), nullptr);
    // The own city is loaded through the visit request, and exactly one is sent.
    EXPECT_EQ(countOf(sent, player_cmd::VISIT_FRIEND), 1);
}

} // namespace
