// The paid offers around the G shop: the first top-up offer and its gift, the cumulative top-up
// bonus tiers, the level investment, the crazy deal and the theme purchase. What each one pays
// for, which claims go (and go once), and what the server's answers change.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/LocalisedTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"
#include "unit/items/ItemStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/GUIs/Payment/BuyThemeDialog.h"
#include "Game/GUIs/Payment/CrazyDeal.h"
#include "Game/GUIs/Payment/FirstBuyGDialog.h"
#include "Game/GUIs/Payment/LevelInvestmentGUI.h"
#include "Game/GUIs/Payment/OfferPayments.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Payment/PaymentPrices.h"
#include "engine/files/UserDefault.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using layout_widgets::find;
using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using testing_support::countOf;
using testing_support::SentPacket;
using wire_bytes::Body;

namespace {

// The fixture's clock. Event windows, the deal's end and the change of day are all written as
// distances from it.
constexpr long long kNow = 1700000000;
constexpr long long kDay = 86400;

// Compared as a whole through operator==, so a wrong amount, channel or tag each makes a case
// fail.
struct Payment {
    int amount;
    int channel;
    std::string tag;
    bool operator==(const Payment& o) const { return amount == o.amount && channel == o.channel && tag == o.tag; }
};

// The city controller's payments, recorded: the messenger payments as asked for, and the SMS road
// with the SMS index it found.
class PayingCity : public CityMgr {
public:
    // Recorded first and then passed on to the real controller, so what it does with a payment
    // stays part of the test.
    bool payByMessenger(int amount, int channel, const std::string& tag) override {
        payments.push_back({amount, channel, tag});
        return CityMgr::payByMessenger(amount, channel, tag);
    }
    // The real SMS road is not entered. The index is read at the moment of the call, so the record
    // also shows that the caller chose the price before asking for the SMS.
    void doSMS() override { smsIndexes.push_back(GameDataMgr::getInstance()->paymentPriceIndex); }
    void showCommingSoon() override { ++comingSoon; }
    std::vector<Payment> payments;
    std::vector<int> smsIndexes;
    int comingSoon = 0;
};

// The callers dereference the result inside a call, so the document is gone when that statement
// ends. Whatever a loadConfig keeps has to be its own.
std::unique_ptr<rapidjson::Document> json(const char* text) { return JsonMgr::readJsonText(text); }

// A stack of that type, level and count (its id made from the type and level).
DataInventoryItem stack(int type, int level, int count) {
    // Type 14 at level 1 gets the id 1401. Levels have to stay below 100, or two types could meet
    // in one id.
    return item_testing::stack(type * 100 + level, type, level, count);
}

// Tests here follow one pattern: set the player's state, act through a window or a data object,
// then compare the recorded payments and packets, and hand in the server's answer with deliver.
class Offers : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The recording controller is put in place before a test opens its first window, so the
        // payments of the offers reach it.
        city = CityMgr::makeInstanceAs<PayingCity>();
        Utility::setCurTime(kNow);
        data = GameDataMgr::getInstance();
        data->myInfo.userId = 77;
        // The offers that are not tied to a theme pay under this tag, so the expected payments
        // below name it.
        data->partnerTag = "Fernwick";
        GameDataMgr::paymentOn = true;
        GameDataMgr::specialShowCharging = true;
        PaymentSeaGUI::country = 452;
        resetPriceTables();
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The recorder writes into this fixture's sent list. It is unhooked first, so that no
        // packet sent while the stage is taken down goes there.
        ServerCommunication::sendObserver = nullptr;
        GameDataMgr::paymentOn = true;
        GameDataMgr::specialShowCharging = false;
        PaymentSeaGUI::resetStatics();
        DialogStage::TearDown();
    }
    // Error 0 is the server's consent and any other number a refusal. The ASSERT leaves only this
    // helper when it fails; the test that called it goes on.
    static void deliver(int command, int error, const Body& body = Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, error, body)));
    }
    static void switches(const std::string& text) {
        // The text is stored first and the switches are reset after it, so that they are read
        // again from the new text.
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", text);
        Utility::resetFeatureSwitches();
    }
    static void press(CustomExt::UIWidget* root, const char* name) {
        fr::Button* b = hostedButton(root, name);
        ASSERT_NE(b, nullptr) << name;
        // The press goes through the button's own event, so it also tests that the window has
        // hooked its handler to it. Tests that want the handler without the button call it
        // directly.
        b->sendActionsForControlEvents(engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    static std::string frameOf(CustomExt::UIWidget* root, const char* name) {
        return layout_widgets::imagePicture(root, name);
    }
    PayingCity* city = nullptr;
    GameDataMgr* data = nullptr;
    std::vector<SentPacket> sent;
};

// ---- the level investment ---------------------------------------------------------------------

constexpr const char* kInvestment = R"({"config": {"thLevel": 4, "investRequire": 50000},
    "reward": {"1": {"0": {"1": 100}, "16": {"1": 20000}}, "2": {"18": {"1": 5000}}, "3": {"14": {"1": 2}}}})";

// The reward keys count from the level after the offer's: with thLevel 4 the keys 1, 2 and 3
// become the chests of levels 5, 6 and 7. Levels 4 and 8 lie just outside and have none.
TEST_F(Offers, TheInvestmentTableStartsOneLevelAboveTheOffer) {
    LevelInvestmentData* investment = LevelInvestmentData::getInstance();
    investment->loadConfig(*json(kInvestment));
    EXPECT_EQ(investment->townHallLevel, 4);
    EXPECT_EQ(investment->investRequire, 50000);
    EXPECT_EQ(investment->getListItemInChest(4), nullptr);
    ASSERT_NE(investment->getListItemInChest(5), nullptr);
    // In a reward the outer key is the item's type, the inner key its level and the value its
    // count, so key 1 holds two items: 100 of type 0 and 20000 of type 16.
    EXPECT_EQ(investment->getListItemInChest(5)->size(), 2u);
    EXPECT_NE(investment->getListItemInChest(7), nullptr);
    EXPECT_EQ(investment->getListItemInChest(8), nullptr);

    LevelInvestmentGUI* window = LevelInvestmentGUI::getInstance();
    window->startDialog();
    ASSERT_NE(window->getTable(), nullptr);
    EXPECT_EQ(window->numberOfCellsInTableView(window->getTable()), 3);
    // Row 0 is the first chest, level 5, and its second gift is the 20000.
    auto* first = dynamic_cast<LevelInvestRow*>(window->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(labelText(first->getRow(), "lb_level"), "5");
    EXPECT_EQ(frameOf(first->getRow(), "th_avatar"), "clan_war/TH/lv5.png");
    EXPECT_EQ(labelText(first->getRow(), "lb_gift_num_2"), "20,000");
}

TEST_F(Offers, TheChestsRewardIsPaidOutOnceIntoTheRoomThereIs) {
    struct Case {
        const char* name;
        DataInventoryItem reward;
        int darkElixirHeld;
        int timeItemsHeld;
        const char* key; // the amount that changes; null for the held time items
        long long change;
    };
    // Dark elixir is cut to the free room: with a capacity of 10000 and 7000 held, a reward of
    // 5000 pays 3000, and a full storage takes nothing. Time items are added to a stack the player
    // holds; without one the local count stays at 0.
    const std::vector<Case> cases = {
        {"G", stack(0, 1, 100), 0, 0, "coin", 100},
        {"gold", stack(16, 1, 2000), 0, 0, "gold", 2000},
        {"elixir", stack(17, 1, 3000), 0, 0, "elixir", 3000},
        {"dark elixir into 3000 free", stack(18, 1, 5000), 7000, 0, "darkElixir", 3000},
        {"dark elixir into full storage", stack(18, 1, 5000), 10000, 0, "darkElixir", 0},
        {"time items held", stack(14, 1, 2), 0, 1, nullptr, 2},
        {"time items not held", stack(14, 1, 2), 0, 0, nullptr, 0},
    };
    // Gold and elixir have far more room than the rewards need, so only dark elixir can meet its
    // limit.
    testing_support::giveCapacities(100000, 100000, 10000);
    LevelInvestmentData* investment = LevelInvestmentData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        investment->chests = {{5, {c.reward}}};
        data->itemList = c.timeItemsHeld ? std::vector<DataInventoryItem>{stack(14, 1, c.timeItemsHeld)}
                                         : std::vector<DataInventoryItem>{};
        data->setMoney("darkElixir", c.darkElixirHeld);
        // Read after the held amounts are set. The change is compared and not the total, because
        // gold, elixir and G carry over from case to case.
        const long long before = c.key ? data->getMoney(c.key) : data->getNumOfItem(14);
        investment->claimLevel = 5;
        // Cleared so that the counts below are those of this case alone.
        sent.clear();
        investment->receiveReward();
        EXPECT_EQ(countOf(sent, player_cmd::INVESTMENT_REWARD), 1);
        deliver(player_cmd::INVESTMENT_REWARD, 0);
        // The first answer ends the claim, so the same answer again finds nothing to pay and asks
        // for no second item list.
        deliver(player_cmd::INVESTMENT_REWARD, 0);
        const long long after = c.key ? data->getMoney(c.key) : data->getNumOfItem(14);
        EXPECT_EQ(after - before, c.change) << "paid once, however many answers";
        EXPECT_EQ(countOf(sent, player_cmd::GET_ITEM_INFO), 1);
    }
}

TEST_F(Offers, AChestIsClaimedOnceAndOnlyForALevelInTheTable) {
    LevelInvestmentData* investment = LevelInvestmentData::getInstance();
    investment->chests = {{5, {stack(0, 1, 100)}}};
    const long long g = data->getMoney("coin");

    // The table has only level 5. A claim for level 9 sends nothing, and because no claim is open
    // the answer delivered next pays nothing either.
    investment->claimLevel = 9;
    investment->receiveReward();
    EXPECT_EQ(countOf(sent, player_cmd::INVESTMENT_REWARD), 0) << "no such chest";
    deliver(player_cmd::INVESTMENT_REWARD, 0);
    EXPECT_EQ(data->getMoney("coin"), g);

    investment->claimLevel = 5;
    investment->receiveReward();
    // The first claim is still waiting for its answer, so this one is swallowed.
    investment->receiveReward();
    EXPECT_EQ(countOf(sent, player_cmd::INVESTMENT_REWARD), 1) << "a double tap claims once";
    // A refusal has to close the claim without paying. If it stayed open, the player could not try
    // again, which the next receiveReward does.
    deliver(player_cmd::INVESTMENT_REWARD, 3);
    EXPECT_EQ(data->getMoney("coin"), g) << "a refusal pays nothing";
    investment->receiveReward();
    EXPECT_EQ(countOf(sent, player_cmd::INVESTMENT_REWARD), 2) << "and ends the claim";
    deliver(player_cmd::INVESTMENT_REWARD, 0);
    // Three answers have come in by now and just one of them met an open claim with consent, so
    // the G has grown by 100 once.
    EXPECT_EQ(data->getMoney("coin"), g + 100);
}

TEST_F(Offers, TheInvestmentButtonFollowsTheChest) {
    LevelInvestmentGUI* window = LevelInvestmentGUI::getInstance();
    // An item of type 49 in the bag is what tells the window that the chest has been received.
    data->itemList = {stack(49, 5, 1)};
    window->startDialog();
    EXPECT_EQ(labelText(window->getRoot(), "L_INVEST"), localizedText("L_HAS_RECEIVED"));
    EXPECT_FALSE(hostedButton(window->getRoot(), "btn_invest")->isEnabled());
    // Called past the disabled button: the handler has to refuse on its own account, or an event
    // that still reached it would pay again.
    window->invest(nullptr, 0);
    EXPECT_TRUE(city->payments.empty());
    // The window is built anew so that it starts from the empty bag and not from the state just
    // shown.
    LevelInvestmentGUI::destroyInstance();

    // Without a chest: the offer, until the server announces the chest.
    data->itemList.clear();
    window = LevelInvestmentGUI::getInstance();
    window->startDialog();
    EXPECT_EQ(labelText(window->getRoot(), "L_INVEST"), localizedText("L_INVEST"));
    EXPECT_FALSE(isShown(window->getRoot(), "img_selected"));
    // The announcement reaches a window that is already open, so its text and picture have to
    // change without a new startDialog.
    deliver(player_cmd::INVESTMENT_CHEST, 0);
    EXPECT_TRUE(window->chestReady);
    EXPECT_EQ(labelText(window->getRoot(), "L_INVEST"), localizedText("L_LEVEL_INVESTMENT_RECEIVE"));
    EXPECT_TRUE(isShown(window->getRoot(), "img_selected"));
    // The same handler as for the payment: once the chest is ready it plays the chest effect
    // instead of asking for money.
    window->invest(nullptr, 0);
    EXPECT_EQ(window->getChestEffects(), 1);
    EXPECT_TRUE(city->payments.empty()) << "the chest is shown, not paid again";
}

// ---- the messenger payments of the offers -----------------------------------------------------

TEST_F(Offers, EachOfferPaysItsOwnPriceOverTheCardChannel) {
    GameDataMgr::moneys = {5000, 10000, 15000};
    // Index 2 would mean 15000 in the money table. None of the expected amounts is 15000, so an
    // offer that paid by the chosen SMS price would fail here.
    data->paymentPriceIndex = 2;
    FirstBuyGDialog::getInstane()->loadConfig(*json(R"({"type": {"1": "sms"}})"));
    struct Case {
        const char* offer;
        // A plain function pointer is enough, because the lambdas capture nothing and reach the
        // dialogs through their instances.
        void (*pay)();
        Payment expected;
    };
    // Theme 3 at 700 G is paid with the 100000 card and goes out under its own tag, while the
    // other two use the partner tag. The card offer is asked for by kind, so the "sms" configured
    // for day 1 does not matter.
    const std::vector<Case> cases = {
        {"level investment", [] { LevelInvestmentGUI::getInstance()->invest(nullptr, 0); }, {50000, 4, "Fernwick"}},
        {"theme 3 for 700 G",
         [] {
             BuyThemeDialog::getInstane()->startDialog(3, 700);
             BuyThemeDialog::getInstane()->onButtonClick(nullptr, 0);
         },
         {100000, 4, "THEME_3"}},
        {"first top-up by card",
         [] {
             FirstBuyGDialog::getInstane()->showDialog(FirstBuyGDialog::kCard, FirstBuyGDialog::kOfferMode, true);
             FirstBuyGDialog::getInstane()->onButtonClick(nullptr, 0);
         },
         {20000, 4, "Fernwick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        city->payments.clear();
        // A value no channel uses, so the 4 checked below must come from this case's payment and
        // not from the one before.
        data->paymentKind = -1;
        c.pay();
        EXPECT_EQ(city->payments, std::vector<Payment>{c.expected});
        EXPECT_EQ(data->paymentKind, 4);
    }
}

// ---- the first top-up offer -------------------------------------------------------------------

TEST_F(Offers, TheDayCountChoosesTheOffer) {
    FirstBuyGDialog* offer = FirstBuyGDialog::getInstane();
    offer->loadConfig(*json(R"({"type": {"1": "sms", "2": "card"}})"));
    struct Case {
        const char* name;
        int country;
        int days;
        int cardPayments;
        int smsPayments;
        bool oldChannels;
        int kind;
    };
    // The table says SMS for day 1 and card for day 2. Indonesia takes it as written, while
    // Vietnam gets the two exchanged, and so does Thailand: a card payment already made ends its
    // day 1 offer. A kind the player has paid with is not offered again, nor is anything on a day
    // without an entry, here 0 and 3.
    const std::vector<Case> cases = {
        {"Vietnam, day 1", 452, 1, 0, 0, true, FirstBuyGDialog::kCard},
        {"Vietnam, day 2", 452, 2, 0, 0, true, FirstBuyGDialog::kSms},
        {"Vietnam, day 2, store only", 452, 2, 0, 0, false, FirstBuyGDialog::kNoOffer},
        {"Thailand, day 1, paid by card", 520, 1, 1, 0, true, FirstBuyGDialog::kNoOffer},
        {"Vietnam, day 2, paid by SMS", 452, 2, 0, 1, true, FirstBuyGDialog::kNoOffer},
        {"Indonesia, day 1", 510, 1, 0, 0, true, FirstBuyGDialog::kSms},
        {"day 0", 452, 0, 0, 0, true, FirstBuyGDialog::kNoOffer},
        {"beyond the days", 452, 3, 0, 0, true, FirstBuyGDialog::kNoOffer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the inputs are statics or the shared player data, so each case sets every one of
        // them.
        PaymentSeaGUI::country = c.country;
        data->myInfo.cardPaymentCount = c.cardPayments;
        data->myInfo.smsPaymentCount = c.smsPayments;
        GameDataMgr::specialShowCharging = c.oldChannels;
        EXPECT_EQ(offer->getTypeOfDialog(c.days), c.kind);
    }
}

TEST_F(Offers, EachOfferShowsOnceADayAndTheDayIsKept) {
    FirstBuyGDialog* offer = FirstBuyGDialog::getInstane();
    // The question itself marks the day, so only the first call of a day gets true.
    EXPECT_TRUE(offer->checkFirstLoginInDay());
    EXPECT_FALSE(offer->checkFirstLoginInDay());

    // Opening from the shop marks the SMS offer as shown too, although it is not forced on the
    // player as an offer. The check after the rebuild relies on that mark.
    offer->showDialog(FirstBuyGDialog::kSms, FirstBuyGDialog::kFromShopMode, false);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(labelText(offer->getRoot(), "lb_accept"), localizedText("CLOSE"));
    offer->remove();
    // A new language builds a new dialog: the day's marks are in the user defaults.
    FirstBuyGDialog::destroyInstance();
    offer = FirstBuyGDialog::getInstane();
    EXPECT_TRUE(offer->checkShownInDaySMS());
    EXPECT_FALSE(offer->checkShownInDayCard());
    // SMS and card have separate marks: the SMS offer is held back, while the card offer still
    // opens on the same day.
    offer->showDialog(FirstBuyGDialog::kSms, FirstBuyGDialog::kOfferMode, true);
    EXPECT_FALSE(offer->isVisible()) << "not twice in a day";
    offer->showDialog(FirstBuyGDialog::kCard, FirstBuyGDialog::kOfferMode, true);
    EXPECT_TRUE(offer->isVisible());
    offer->remove();

    // The marks count for the day they were made, so one day later both the login and the offers
    // start afresh.
    Utility::setCurTime(kNow + kDay);
    FirstBuyGDialog::destroyInstance();
    offer = FirstBuyGDialog::getInstane();
    EXPECT_TRUE(offer->checkFirstLoginInDay());
    EXPECT_FALSE(offer->checkShownInDay());
}

TEST_F(Offers, TheFirstTopUpsGiftShowsAndGivesItsGOnce) {
    FirstBuyGDialog* offer = FirstBuyGDialog::getInstane();
    // Gifts are listed by channel in the form of the chest rewards: for a card 100 of type 0,
    // which is G, and 2 of type 10.
    offer->loadConfig(*json(R"({"gift": {"sms": {"0": {"1": 50}}, "card": {"0": {"1": 100}, "10": {"1": 2}}}})"));
    // The card offer was shown today: the gift shows all the same.
    offer->showDialog(FirstBuyGDialog::kCard, FirstBuyGDialog::kOfferMode, true);
    offer->remove();
    data->myInfo.cardPaymentCount = 0;
    const long long g = data->getMoney("coin");

    // The answer's one flag tells the channel: true is a card, false an SMS.
    deliver(player_cmd::FIRST_TIME_CHARGING, 0, Body().boolean(true));
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->getMode(), FirstBuyGDialog::kGiftMode);
    EXPECT_EQ(offer->getKind(), FirstBuyGDialog::kCard);
    // The count rises with the server's message and not with the button, so an offer of this kind
    // ends even if the gift is never accepted.
    EXPECT_EQ(data->myInfo.cardPaymentCount, 1);
    EXPECT_EQ(labelText(offer->getRoot(), "lb_accept"), localizedText("L_RECEIVE"));
    offer->onButtonClick(nullptr, 0);
    // The second press must find the gift already given: the G grows by 100 and not by 200.
    offer->onButtonClick(nullptr, 0);
    EXPECT_EQ(data->getMoney("coin"), g + 100);
    offer->remove();

    // The same dialog serves the other channel, so kind, count and pictures all have to follow the
    // new message.
    deliver(player_cmd::FIRST_TIME_CHARGING, 0, Body().boolean(false));
    EXPECT_EQ(offer->getKind(), FirstBuyGDialog::kSms);
    EXPECT_EQ(data->myInfo.smsPaymentCount, 1);
    EXPECT_EQ(frameOf(offer->getRoot(), "img_message_1"), "moneycard/img_message_sms.png");
}

// ---- the cumulative top-up bonus --------------------------------------------------------------

TEST_F(Offers, ATierIsClaimedOnceEvenAfterAStaleList) {
    // 60000 topped up lies between the two tiers configured below, so the 50000 one can be claimed
    // and the 100000 one cannot.
    data->setDataGiftCard(60000, 0, 0, 0);
    BGTabSmall::getInstance()->showDialog(0);
    AddGBonus* bonus = AddGBonus::getInstance();
    bonus->loadConfig(*json(R"({"50000": {"0": {"1": 50}, "10": {"1": 1}}, "100000": {"0": {"1": 80}}})"));
    bonus->showGUI();
    ASSERT_NE(bonus->getTable(), nullptr);
    EXPECT_EQ(labelText(bonus->getPage(), "total_buy"), "60,000");
    EXPECT_TRUE(bonus->canReceiveGift());
    auto* tier = dynamic_cast<BonusItem*>(bonus->getTable()->cellAtIndex(0));
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(hostedButton(tier->getSlot(), "fb_btn")->isEnabled());
    auto* unreached = dynamic_cast<BonusItem*>(bonus->getTable()->cellAtIndex(1));
    ASSERT_NE(unreached, nullptr);
    EXPECT_FALSE(hostedButton(unreached->getSlot(), "fb_btn")->isEnabled());
    const long long g = data->getMoney("coin");

    press(tier->getSlot(), "fb_btn");
    // No answer has come yet. The second press is stopped by the tier being marked as claimed when
    // the first one was sent.
    press(tier->getSlot(), "fb_btn");
    EXPECT_EQ(countOf(sent, event_cmd::RECEIVE_ADD_G_BONUS), 1);
    const SentPacket* claim = testing_support::lastOf(sent, event_cmd::RECEIVE_ADD_G_BONUS);
    ASSERT_NE(claim, nullptr);
    // The claimed tier is the last int of the body, so only its four final bytes are compared.
    EXPECT_EQ(std::vector<char>(claim->body.end() - 4, claim->body.end()), Body().intv(50000).bytes());
    // The G is added as the claim goes out, without waiting for an answer.
    EXPECT_EQ(data->getMoney("coin"), g + 50);

    // A list the server sent before the claim reached it.
    deliver(event_cmd::CARD_EVENT_INFO, 0, Body().intv(60000).intv(0).intv(0).byte(0).dbl(0));
    EXPECT_TRUE(data->cardList.empty());
    EXPECT_TRUE(bonus->isReceived(50000));
    EXPECT_FALSE(bonus->canReceiveGift());
    // Fetched again, because the list's arrival can rebuild the table and the earlier cell need
    // not be the one shown.
    tier = dynamic_cast<BonusItem*>(bonus->getTable()->cellAtIndex(0));
    ASSERT_NE(tier, nullptr);
    EXPECT_FALSE(isShown(tier->getSlot(), "fb_btn"));
    EXPECT_TRUE(isShown(tier->getSlot(), "finished"));
    // The handler is called with the hidden button and still has to refuse: no packet and no G.
    bonus->getReward(hostedButton(tier->getSlot(), "fb_btn"), 0);
    EXPECT_EQ(countOf(sent, event_cmd::RECEIVE_ADD_G_BONUS), 1);
    EXPECT_EQ(data->getMoney("coin"), g + 50);
}

TEST_F(Offers, TheShopsBonusTabShowsTheTiers) {
    // The tab's button is tied to the event's time, so the window is laid one day to each side of
    // now.
    EventConfig::eventCardStart = static_cast<int>(kNow - kDay);
    EventConfig::eventCardEnd = static_cast<int>(kNow + kDay);
    data->setDataGiftCard(60000, 0, 0, 0);
    AddGGUI* shop = AddGGUI::getInstance();
    shop->showDialog(false);
    // The shop gets half a second of frames to settle before its button is looked for, and again
    // after the tab is chosen before the page must be running.
    runFor(0.5);
    ASSERT_TRUE(isShown(shop->getRoot(), "btn_eventCardGift"));
    shop->onButtonClick(hostedButton(shop->getRoot(), "btn_eventCardGift"), 0);
    runFor(0.5);
    // Asked for without making one, so the page must have been created by the shop's tab.
    AddGBonus* bonus = AddGBonus::getCurInstance();
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(bonus->getPage(), nullptr);
    EXPECT_TRUE(bonus->getPage()->isRunning());
    EXPECT_EQ(labelText(bonus->getPage(), "total_buy"), "60,000");
    EXPECT_EQ(bonus->numberOfCellsInTableView(bonus->getTable()), 3) << "the packaged tiers";
}

TEST_F(Offers, TierPicturesStopAtTheSeventhDay) {
    // The index counts from 0 and the pictures from 1: index 6 is day7, and index 8 stays at day7
    // because a tier may lie beyond the last picture.
    EXPECT_EQ(AddGBonus::dayIcon(0), "login7day/day1.png");
    EXPECT_EQ(AddGBonus::dayIcon(6), "login7day/day7.png");
    EXPECT_EQ(AddGBonus::dayIcon(8), "login7day/day7.png");
}

// ---- the crazy deal and the theme -------------------------------------------------------------

TEST_F(Offers, TheDealsAmountChoosesTheSmsIndex) {
    // The configured SMS prices choose, not the older money table.
    GameDataMgr::moneys = {5000, 10000, 15000};
    int prices = 0;
    const int configured[] = {5000, 12000, 15000};
    // 12000 is only in this table and 10000 only in the older one, so the two cannot be taken for
    // each other.
    for (int price : configured) valueSMS[prices++] = price;
    SMS_LENGHT = prices;
    // The deal ends an hour from now, so its time plays no part in this test.
    data->myInfo.timeI = kNow + 3600;
    struct Case {
        int grossSms;
        std::vector<int> sent; // the index doSMS saw; empty: nothing sent
        int indexAfter;
    };
    // 12000 is found at index 1 and 15000 at index 2. For 10000 and 0 there is no such SMS price:
    // nothing is sent and the index stays as it was.
    for (const Case& c : std::vector<Case>{{12000, {1}, 1}, {15000, {2}, 2}, {10000, {}, 7}, {0, {}, 7}}) {
        SCOPED_TRACE(c.grossSms);
        // 7 lies outside the three prices, so an index left alone cannot be mistaken for a chosen
        // one.
        data->paymentPriceIndex = 7;
        CrazyDeal* deal = CrazyDeal::getInstance();
        deal->loadCrazyConfig(
            *json(("{\"config\": {\"grossSms\": " + std::to_string(c.grossSms) + "}, \"gift\": {\"10\": {\"1\": 3}}}")
                      .c_str()));
        deal->startDialog();
        EXPECT_EQ(labelText(deal->getRoot(), "grossSMS"), Utility::standardNumber(c.grossSms));
        city->smsIndexes.clear();
        deal->buynow(nullptr, 0);
        // Holds the index doSMS saw, which proves that it was set before the call and not after
        // it.
        EXPECT_EQ(city->smsIndexes, c.sent);
        EXPECT_EQ(data->paymentPriceIndex, c.indexAfter);
        CrazyDeal::destroyInstance();
    }
}

TEST_F(Offers, TheDealStopsTakingOrdersAtItsEnd) {
    data->myInfo.timeI = kNow + 2;
    CrazyDeal* deal = CrazyDeal::getInstance();
    // A price the SMS list holds: only the deal's end keeps it from being bought.
    deal->loadCrazyConfig(*json(R"({"config": {"grossSms": 10000}})"));
    deal->startDialog();
    EXPECT_EQ(labelText(deal->getRoot(), "timeRemain"), Utility::timeToStringCap(2));
    // One second past the end and not exactly on it.
    Utility::setCurTime(kNow + 3);
    // The countdown is looked at once a second.
    step(1.f);
    EXPECT_TRUE(deal->isOver());
    EXPECT_FALSE(hostedButton(deal->getRoot(), "buynow")->isEnabled());
    // Called past the disabled button, so the handler's own look at the end of the deal is what
    // keeps the SMS from going out.
    deal->buynow(nullptr, 0);
    EXPECT_TRUE(city->smsIndexes.empty());
}

TEST_F(Offers, TheThemesTagLastsUntilItsRoadEnds) {
    useOwnResources();
    // The sample parts are copied first, because the English table written next replaces one file
    // among them.
    for (const char* part : {"json", "tarn_gui", "common"}) copySampleResource(part);
    writeResource("common/localization_en",
                  testing_support::englishTableWith({{"Buy_Theme_Formality", "Pay %s %d%n"},
                                                     {"L_buy_theme_notice_message", "@cost now, @cost forever"}}));
    // Switching to another language and back makes the manager load the English table again, now
    // from the file just written.
    LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    // With this switch on, the theme is paid on the shop's card page and not by messenger, which
    // is why the city records no payment below.
    switches(R"({"pmSkill": 1})");
    BuyThemeDialog* dialog = BuyThemeDialog::getInstane();
    dialog->startDialog(3, 700);
    // The price of the smallest card worth 700 G with the currency; the text's other marks stay.
    EXPECT_EQ(labelText(dialog->getRoot(), "lb_formality"), "Pay 100,000 VND %d%n");
    EXPECT_EQ(labelText(dialog->getRoot(), "lb_info"), "100,000 VND now, 100,000 VND forever");
    AddGGUI* shop = AddGGUI::getInstance();
    struct Case {
        const char* name;
        // The shop is handed in as an argument, because a lambda with captures would not convert
        // to this pointer.
        void (*end)(AddGGUI*);
    };
    // A refusal ends the road just as a purchase does. A tag left standing would put the theme's
    // name on the next ordinary top-up.
    const std::vector<Case> cases = {
        {"the shop closes", [](AddGGUI* s) { s->close(nullptr, 0); }},
        {"the theme is bought", [](AddGGUI*) { deliver(city_cmd::BUY_THEME, 0); }},
        {"the theme is refused", [](AddGGUI*) { deliver(city_cmd::BUY_THEME, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the purchase again, which sets the theme's tag anew after the case
        // before has cleared it.
        dialog->onButtonClick(nullptr, 0);
        EXPECT_TRUE(city->payments.empty()) << "the portal card page pays";
        EXPECT_EQ(shop->getTag(), "THEME_3");
        c.end(shop);
        EXPECT_EQ(shop->getTag(), AddGGUI::kShopTag);
    }
}

} // namespace
