// The G shop: the price tables and the payment configuration by country (tables never written
// past their room, missing members read as nothing), the card promotion, the rule that offers the
// card and SMS channels, and the window: its tabs, its grids and the store-only window.
#include "support/DialogStage.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/GUIs/Payment/BuyCoinByUSD.h"
#include "Game/GUIs/Payment/FirstBuyGDialog.h"
#include "Game/GUIs/Payment/OnlyIapGUI.h"
#include "Game/GUIs/Payment/PaymentGrid.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Payment/PaymentPrices.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// SetUp sets the clock to this value. Some promotion windows are written as kNow plus or minus a
// few seconds and others as literals such as 1699990000 to 1700010000, so a new value here means
// moving those literals too.
constexpr long long kNow = 1700000000;

// Documents by file name, from texts; a name not given is an empty document.
PaymentConfig::Documents documents(std::map<std::string, std::string> files) {
    // The map is captured by value, so the reader stays usable after the braces that built it are
    // gone. A name without a text is parsed from "{}", which gives the loader an object without
    // members.
    return [files](const char* name) {
        auto f = files.find(name);
        return JsonMgr::readJsonText(f == files.end() ? "{}" : f->second);
    };
}

// The count passed in is the table's own length variable, so one comparison with a vector checks
// both the values and how many entries the load kept.
std::vector<int> firstOf(const int* table, int n) { return std::vector<int>(table, table + n); }

// The price tables, the GameDataMgr switches and the EventConfig rates are statics that outlive a
// test. The fixture puts them into a known state before each test, and a test changes only what it
// is about.
class GShop : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        resetPriceTables();
        Utility::setCurTime(kNow);
        GameDataMgr::getInstance();
        GameDataMgr::paymentOn = true;
        // With this switch on, isShowOldCharge answers true whatever the install date or the town
        // hall, so the window tests get the full shop. The tests of the store-only road turn it
        // off themselves.
        GameDataMgr::specialShowCharging = true;
    }
    void TearDown() override {
        GameDataMgr::paymentOn = true;
        GameDataMgr::specialShowCharging = false;
        // A rate applies only between its start and its end, so zeros in all three leave no
        // promotion running for the next test.
        EventConfig::smsRate = EventConfig::smsStart = EventConfig::smsEnd = 0;
        EventConfig::cardRate = EventConfig::cardStart = EventConfig::cardEnd = 0;
        EventConfig::chargeConfig.reset();
        EventConfig::chargeGift.reset();
        DialogStage::TearDown();
    }
    // What the shop's grid shows, item by item.
    static std::vector<payment_grid::ItemText> shownItems(engine::Node* list) {
        std::vector<payment_grid::ItemText> out;
        if (!list) return out;
        // The store list hands out its items through getItems. Any other list is read from its
        // direct children, and only when this cast has failed.
        if (auto* store = dynamic_cast<BuyCoinByUSDGUI*>(list)) {
            for (BuyCoinByUSDItem* item : store->getItems()) out.push_back(payment_grid::shownText(item->getItem()));
            return out;
        }
        for (engine::Node* child : list->getChildren()) {
            // Children that are no widgets are passed over. The order of the children is kept,
            // because the tests address the items by position.
            if (auto* item = dynamic_cast<CustomExt::UIWidget*>(child)) out.push_back(payment_grid::shownText(item));
        }
        return out;
    }
};

// ---- the tables ----

TEST_F(GShop, TheStoreListIsSoldInMemberOrderUnderTheFixedProductIds) {
    struct Case {
        const char* name;
        const char* ia;
        std::vector<int> g;
        bool logged;
    };
    // "eight" offers more members than the six places of the table: the first six stay and the
    // loss is logged. With "none" the member is there but null, and the six built-in amounts
    // remain. "three" shortens the list to three.
    const std::vector<Case> cases = {
        {"three", R"({"0.99": 100, "2.49": 300, "5.00": 700})", {100, 300, 700}, false},
        {"eight", R"({"1": 1, "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "7": 7, "8": 8})", {1, 2, 3, 4, 5, 6}, true},
        {"none", "null", {400, 1000, 2000, 4000, 10500, 21000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are global. Without this reset "none" would find the 1 to 6 that "eight"
        // wrote in place of the built-in amounts, and without clearing the log it would find that
        // case's "left out" line.
        resetPriceTables();
        log->clear();
        PaymentConfig config;
        config.country = 452;
        config.load(documents({{"json/pm3.json", std::string(R"({"ia": )") + c.ia + "}"}}));
        EXPECT_EQ(firstOf(G_ITEM, G_ITEM_LENGTH), c.g);
        const std::vector<BuyCoinByUSDObject> products = storeProducts(0);
        // A fatal check, because the loop below indexes the expected amounts by the product's
        // position.
        ASSERT_EQ(products.size(), c.g.size());
        for (size_t i = 0; i < products.size(); ++i) {
            // The id comes from the position, counted from 1, and not from the price: in "three"
            // the 700 G product is the third member and so is ykn_3.
            EXPECT_EQ(products[i].productId, "ykn_" + std::to_string(i + 1));
            EXPECT_EQ(products[i].g, c.g[i]);
        }
        EXPECT_EQ(log->contains("left out"), c.logged);
    }
    resetPriceTables();
    PaymentConfig config;
    // The member's name is the price and its value the G, so the second member "2.49" has to
    // arrive as a number in the second cost.
    config.load(documents({{"json/pm3.json", R"({"ia": {"0.99": 100, "2.49": 300}})"}}));
    EXPECT_FLOAT_EQ(G_IEM_COST[1], 2.49f);
}

// Each country is loaded with all four documents at hand. The numbers differ from table to table,
// so a value taken from another country's table shows up as a wrong one.
TEST_F(GShop, EachCountryLoadsItsOwnTablesAndSuffix) {
    // Vietnam has a card table but "Card": 0, so its cards must stay disabled: the config switch
    // decides, and not the presence of prices.
    const std::string pm = R"({
        "exchange": {"VND": {"G": 100}, "THB": {"G": 0.5}, "IDR": {"G": 60.5}, "MYR": {"G": 0.25}},
        "config": {"Vietnam": {"SMS": 1, "Card": 0}, "Thailand": {"SMS": 1, "Card": 1},
                   "Indonesia": {"SMS": 1, "Card": 1}, "Malaysia": {"SMS": 0, "Card": 1}},
        "productId": {"product_id_blue": {"th": 77}, "product_id_mol_internal": {"all": 88},
                      "product_id_mol": {"th": 11, "id": 12, "my": 13}},
        "pmViet": {"sms": {"5000": 20, "10000": 45}, "card": {"20000": 190}}})";
    // The SMS entry for 50 has "used": 0 and is left out, which leaves 25 and 90 in the list. The
    // two operator tables belong to partners 1 and 2, and the second has a row for 30 only.
    const std::string thai = R"({
        "pmThai": {"sms": {"30": {"used": 1, "g": 25}, "50": {"used": 0, "g": 45}, "90": {"used": 1, "g": 90}},
                   "card": {"50": {"used": 1, "g": 45}}},
        "SmsOperatorThaiBlue": {"30": {"used": 1, "AIS": 111, "TrueMoney": 222, "DTAC": 333},
                                "90": {"used": 1, "AIS": 119, "TrueMoney": 229, "DTAC": 339}},
        "SmsOperatorThaiMol": {"30": {"used": 1, "Operator": 4219030}}})";
    const std::string indo = R"({"pmIndo": {"sms": {"5000": {"used": 1, "g": 25}}},
        "SmsOperatorIndoMol": {"TELKOMSEL": 99899, "INDOSAT": 99898, "XL": 99897},
        "SmsFormatIndoMol": {"5000": 5}})";
    // There is no SMS list here, so Malaysia keeps the built-in 25, 50 and 100.
    const std::string malay = R"({"pmMalay": {"card": {"10": {"used": 1, "g": 100}}},
        "SmsOperatorMalayMol": {"DIGI": 32828, "MAXIS": 32829}, "SmsFormatMalayMol": {"3": 3}})";
    struct Case {
        int country;
        const char* suffix;
        float rate;
        std::vector<int> smsG;
        bool cards;
        // {amount, operator, partner} -> number
        std::vector<std::pair<std::vector<int>, std::string>> numbers;
        std::vector<std::pair<int, std::string>> formats;
    };
    // Country 999 has no tables and is read as Vietnam. In Thailand {90, 5, 1} takes the row for
    // 90 and the DTAC column, 339, while {50, 1, 1} has no row and {90, 1, 2} none at partner 2,
    // so both give an empty text. Indonesia's numbers depend on the operator alone, and its
    // formats on the amount.
    const std::vector<Case> cases = {
        {452, " VND", 100.f, {20, 45}, false, {{{5000, 1, 1}, ""}}, {{5000, ""}}},
        {999, " VND", 100.f, {20, 45}, false, {}, {}},
        {520,
         " THB",
         0.5f,
         {25, 90},
         true,
         {{{30, 4, 1}, "222"},
          {{90, 5, 1}, "339"},
          {{90, 9, 1}, "119"},
          {{50, 1, 1}, ""},
          {{30, 1, 2}, "4219030"},
          {{90, 1, 2}, ""}},
         {{30, ""}}},
        {510,
         " IDR",
         60.5f,
         {25},
         true,
         {{{5000, 10, 1}, "99898"}, {{5000, 7, 1}, "99899"}},
         {{5000, "5"}, {10000, ""}}},
        {502, " MYR", 0.25f, {25, 50, 100}, true, {{{3, 12, 1}, "32829"}}, {{3, "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // Malaysia depends on this: it loads no SMS list, and without the reset it would show the
        // single 25 that Indonesia's load left behind.
        resetPriceTables();
        PaymentConfig config;
        config.country = c.country;
        config.load(documents({{"json/pm3.json", pm},
                               {"json/pmThai3.json", thai},
                               {"json/pmIndo3.json", indo},
                               {"json/pmMalay3.json", malay}}));
        EXPECT_EQ(config.currencySuffix, c.suffix);
        EXPECT_FLOAT_EQ(config.exchangeRate, c.rate);
        EXPECT_EQ(firstOf(listSMS, SMS_LENGHT), c.smsG);
        EXPECT_EQ(config.cardEnabled, c.cards);
        for (const auto& [ask, number] : c.numbers)
            EXPECT_EQ(config.getSmsOperatorNumber(ask[0], ask[1], ask[2]), number) << ask[0] << " " << ask[1];
        for (const auto& [amount, format] : c.formats) EXPECT_EQ(config.getSmsFormat(amount), format) << amount;
    }
}

// Members can be missing or of the wrong type: here "sms" is an array and "config" a number, and
// the country documents are empty objects. All of it must read as zero, false or an empty text, in
// each country's branch.
TEST_F(GShop, AConfigurationWithoutItsMembersReadsAsNothing) {
    for (int country : {452, 520, 510, 502}) {
        SCOPED_TRACE(country);
        resetPriceTables();
        PaymentConfig config;
        config.country = country;
        config.load(documents({{"json/pm3.json", R"({"pmViet": {"sms": [1, 2]}, "config": 3})"}}));
        EXPECT_FALSE(config.smsEnabled);
        EXPECT_FLOAT_EQ(config.exchangeRate, 0.f);
        EXPECT_EQ(config.getSmsOperatorNumber(30, 1, 1), "");
        EXPECT_EQ(config.getSmsFormat(30), "");
    }
    // More SMS values than the table holds: six kept, the rest logged.
    PaymentConfig config;
    config.country = 452;
    config.load(documents(
        {{"json/pm3.json", R"({"pmViet": {"sms": {"1": 1, "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "7": 7}}})"}}));
    // The load starts the list afresh. If it added to the three built-in entries, the list would
    // not begin with 1.
    EXPECT_EQ(firstOf(listSMS, SMS_LENGHT), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(log->contains("the SMS list has more than 6 entries"));
}

TEST_F(GShop, TheLeastCardForAnAmountOfG) {
    PaymentConfig config;
    // The rate counts only above the largest card. 200 G is exactly the first card, 20000,
    // although 200 x 100.5 would be 20100; 700 G takes the 100000 card; 6000 G is more than the
    // largest card's 5000, so it costs 6000 x 100.5 = 603000. A rate cut to 100 would give 600000.
    config.exchangeRate = 100.5f;
    EXPECT_EQ(config.getMinCardGreater(700), 100000);
    EXPECT_EQ(config.getMinCardGreater(200), 20000);
    EXPECT_EQ(config.getMinCardGreater(6000), 603000);
}

TEST_F(GShop, TheCardPromotionThatAppliesNow) {
    // Entry "1" is the promotion for a first top-up and "2" the one for later top-ups. The second
    // window, 1699000000 to 1700100000, encloses the first, so both are open at kNow and the
    // player's history decides between them.
    EventConfig::chargeConfig = JsonMgr::readJsonText(R"({
        "1": {"1": {"startTime": 1699990000, "endTime": 1700010000, "number": 500, "pmDescription": "FIRST_PROMO"}},
        "2": {"1": {"startTime": 1699000000, "endTime": 1700100000, "number": 1000, "pmDescription": "AGAIN_PROMO"}}})");
    EventConfig::chargeGift =
        JsonMgr::readJsonText(R"({"1": {"1": {"101": {"1": 50}}}, "2": {"1": {"101": {"1": 20}}}})");
    struct Case {
        const char* name;
        bool allCards;
        int paymentCount;
        long long afterPayment;
        long long now;
        int percent;
        int minimum;
        const char* description;
    };
    // In the first case the promotion for later top-ups would apply as well, so 30 rather than 20
    // shows that the rate for every card goes first. For the others the last payment is held
    // against the start of the second window: 1698000000 lies before it and gets 20 percent,
    // 1699500000 lies inside and gets nothing. With the first window over, a player who never paid
    // falls through to the second.
    const Case cases[] = {
        {"every card", true, 3, 0, kNow, 30, 0, "ALL_PROMO"},
        {"a first top-up", false, 0, 0, kNow, 50, 500, "FIRST_PROMO"},
        {"topped up before the second window", false, 2, 1698000000, kNow, 20, 1000, "AGAIN_PROMO"},
        {"topped up inside the second window", false, 2, 1699500000, kNow, 0, 0, ""},
        {"the first window over", false, 0, 0, 1700050000, 20, 1000, "AGAIN_PROMO"},
        {"no window", false, 0, 0, 1800000000, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rate stays at 30 in all the cases and only the window changes, so a rate outside its
        // window must have no effect.
        EventConfig::cardRate = 30;
        EventConfig::cardStart = c.allCards ? static_cast<int>(kNow - 10) : 0;
        EventConfig::cardEnd = c.allCards ? static_cast<int>(kNow + 10) : 0;
        PaymentConfig config;
        PaymentPlayer player;
        player.paymentCount = c.paymentCount;
        player.afterPayment = c.afterPayment;
        config.getEventCard(c.now, player);
        EXPECT_EQ(config.promotion.percent, c.percent);
        EXPECT_EQ(config.promotion.minimum, c.minimum);
        EXPECT_EQ(config.promotion.description, c.description);
    }
}

TEST_F(GShop, CardsAndSmsAreOfferedToOldPlayersAndTownHallsOfFive) {
    struct Case {
        const char* name;
        bool special;
        long long installed;
        int townHall;
        bool shown;
    };
    // Each of the first three cases meets exactly one of the conditions, so each is shown to be
    // enough alone. Level 5 equals the required level and already counts; the last case misses all
    // three.
    const Case cases[] = {
        {"the server's switch", true, 2000, 1, true},
        {"installed before the store-only date", false, 500, 1, true},
        {"town hall 5", false, 2000, 5, true},
        {"a new player on town hall 4", false, 2000, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::specialShowCharging = c.special;
        GameDataMgr::installedTime = c.installed;
        EventConfig::onlyShowIAP = 1000;
        EventConfig::chargingTHLevelRequire = 5;
        PaymentPlayer player;
        player.townHallLevel = c.townHall;
        EXPECT_EQ(PaymentConfig::isShowOldCharge(player), c.shown);
    }
}

// ---- the window ----

TEST_F(GShop, EachOpeningSelectsItsTabAndList) {
    struct Case {
        int which;
        int tab;
        size_t items;
        const char* firstG;
    };
    // The argument of startDialog is a channel number: 1 for SMS, 0 for cards, 7 for the store.
    // The counts and first amounts are those of the built-in tables.
    const Case cases[] = {
        {1, AddGGUI::kSmsTab, 3, "25"}, {0, AddGGUI::kCardTab, 7, "200"}, {7, AddGGUI::kStoreTab, 6, "400"}};
    AddGGUI* shop = AddGGUI::getInstance();
    ASSERT_NE(shop, nullptr);
    resetPriceTables(); // the packaged configuration holds the built-in values too
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        shop->startDialog(c.which);
        EXPECT_EQ(shop->getSelectedTab(), c.tab);
        const std::vector<payment_grid::ItemText> items = shownItems(shop->getShownList());
        ASSERT_EQ(items.size(), c.items);
        EXPECT_EQ(items[0].g, c.firstG);
    }
    // The store was the last case of the loop, so its list is still the one shown.
    const std::vector<payment_grid::ItemText> store = shownItems(shop->getShownList());
    EXPECT_EQ(store[5].price, "USD 99.99");
    EXPECT_EQ(store[5].g, "21,000");
    // The balance is the player's G as a tab is selected.
    GameDataMgr::getInstance()->myInfo.coin = 1234567;
    shop->startDialog(1);
    EXPECT_EQ(layout_widgets::labelText(shop->getRoot(), "lb_g"), "1,234,567");
}

TEST_F(GShop, TheSmsRateAddsToTheGAndShowsTheOldAmount) {
    AddGGUI* shop = AddGGUI::getInstance();
    resetPriceTables();
    // The suffix is set on the shop's own configuration, so the expected price text does not
    // depend on the currency it was loaded with.
    shop->getConfig().currencySuffix = " VND";
    struct Case {
        long long start, end;
        const char* g;
        const char* badge;
    };
    // Inside the window 25 G grows by 20 percent to 30 and the badge keeps the 25. In the second
    // case the window opens one second after now, so the rate is set but changes nothing.
    const Case cases[] = {{kNow - 1, kNow + 1, "30", "25"}, {kNow + 1, kNow + 9, "25", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        EventConfig::smsRate = 20;
        EventConfig::smsStart = static_cast<int>(c.start);
        EventConfig::smsEnd = static_cast<int>(c.end);
        shop->startDialog(1);
        const std::vector<payment_grid::ItemText> items = shownItems(shop->getShownList());
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].g, c.g);
        EXPECT_EQ(items[0].bonus, c.badge);
        EXPECT_EQ(items[0].price, "5,000 VND");
    }
    // The card list keeps the cards' own G; the card promotion is its badge.
    EventConfig::cardRate = 10;
    EventConfig::cardStart = static_cast<int>(kNow - 1);
    EventConfig::cardEnd = static_cast<int>(kNow + 1);
    shop->startDialog(0);
    const std::vector<payment_grid::ItemText> cards = shownItems(shop->getShownList());
    ASSERT_EQ(cards.size(), 7u);
    EXPECT_EQ(cards[3].g, "1,000");
    // 10 percent of the fourth card's 1000 G.
    EXPECT_EQ(cards[3].bonus, "+100");
}

TEST_F(GShop, WithoutTheOtherChannelsOrWithPaymentsOffOnlyTheStoreOpens) {
    struct Case {
        const char* name;
        bool special;
        bool paymentOn;
        bool full;
    };
    const Case cases[] = {
        {"both", true, true, true},
        {"store only for a new player", false, true, false},
        {"payments off", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both windows are single instances. One left from the case before could still be running
        // and would answer for this case.
        AddGGUI::destroyInstance();
        OnlyIapGUI::destroyInstance();
        GameDataMgr::specialShowCharging = c.special;
        // Installed after the store-only date, so that condition gives nothing and the switch of
        // the case decides.
        GameDataMgr::installedTime = 2000;
        EventConfig::onlyShowIAP = 1000;
        GameDataMgr::paymentOn = c.paymentOn;
        AddGGUI* shop = AddGGUI::getInstance();
        // The tag is set before the shop is opened in the ordinary way, which has to put it back
        // to the shop's own. Otherwise a plain top-up would go out under the theme's tag.
        shop->setItem("THEME_3");
        shop->showDialog(false);
        EXPECT_EQ(shop->getTag(), "YKN");
        EXPECT_EQ(shop->isRunning(), c.full);
        OnlyIapGUI* store = OnlyIapGUI::getCurInstance();
        // No store window need exist when the full shop opened, so the pointer is tested before it
        // is asked, and null counts as not running.
        EXPECT_EQ(store && store->isRunning(), !c.full);
        if (!c.full) EXPECT_EQ(store->getItems().size(), 6u);
    }
}

TEST_F(GShop, TheChannelButtonsFollowTheCountry) {
    using layout_widgets::find;
    using layout_widgets::isShown;
    struct Case {
        int country;
        bool store;
        bool swapped;
    };
    // In 452 the store button is hidden and the card and SMS buttons change places; in 510 the
    // store button shows and the layout's order stays.
    const Case cases[] = {{452, false, true}, {510, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        AddGGUI::destroyInstance();
        // Set after the old window is gone and before the new one is made, so the window is built
        // for this country.
        PaymentSeaGUI::country = c.country;
        AddGGUI* shop = AddGGUI::getInstance();
        shop->startDialog(7);
        CustomExt::UIWidget* root = shop->getRoot();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(isShown(root, "btn_iap"), c.store);
        EXPECT_TRUE(isShown(root, "btn_telco"));
        // In the layout the card button stands above the SMS button.
        EXPECT_EQ(find(root, "btn_telco")->getPosition().y < find(root, "btn_sms")->getPosition().y, c.swapped);
    }
}

TEST_F(GShop, TheFirstTopUpOfferOpensOverAListNotOpenedFromIt) {
    AddGGUI* shop = AddGGUI::getInstance();
    FirstBuyGDialog* offer = FirstBuyGDialog::getInstance();
    ASSERT_NE(offer, nullptr);
    // The offer is a single instance and its counter may already have moved, so the test compares
    // against this start and not against zero.
    const int before = offer->getAskCount();
    shop->showDialogSMS(true);
    EXPECT_EQ(offer->getAskCount(), before);
    // The argument true marks a list opened from the offer and keeps the offer from being asked
    // for again. The mark lasts for that call only and is down once it returns.
    EXPECT_FALSE(shop->isOpenedByOffer());
    shop->showDialogSMS(false);
    EXPECT_EQ(offer->getAskCount(), before + 1);
    // The channels are the numbers startDialog takes: 1 for SMS and 0 for cards.
    EXPECT_EQ(offer->getLastChannel(), 1);
    shop->showDialogCard(false);
    EXPECT_EQ(offer->getAskCount(), before + 2);
    EXPECT_EQ(offer->getLastChannel(), 0);
}

TEST_F(GShop, TheOlderListsAsPagesOfTheSmallWindow) {
    using layout_widgets::isShown;
    using layout_widgets::labelText;
    AddGGUI* shop = AddGGUI::getInstance();
    BGTabSmall* window = BGTabSmall::getInstance();
    ASSERT_NE(window, nullptr);
    resetPriceTables();
    G_BONUS[0] = 15;
    shop->getConfig().currencySuffix = " VND";
    // The text's @number is filled with the promotion's least G, so the label reads "1000+".
    EventConfig::chargeConfig = JsonMgr::readJsonText(
        R"({"1": {"1": {"startTime": 1699990000, "endTime": 1700010000, "number": 1000, "pmDescription": "@number+"}}})");
    EventConfig::chargeGift = JsonMgr::readJsonText(R"({"1": {"1": {"101": {"1": 10}}}})");
    // Looked up anew after each list, because a list brings its own page. The result is null when
    // the panel holds none.
    auto page = [window] {
        return dynamic_cast<CustomExt::UIWidget*>(window->getContentPanel()->getChildByTag(ClanGUI::kMainPageTag));
    };
    shop->showListCard();
    CustomExt::UIWidget* cards = page();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(labelText(cards, "labelText"), "1000+");
    // Below the promotion's least G the card's own bonus; from it on the promotion's share.
    EXPECT_EQ(labelText(cards, "bonus_0"), "+15");
    // A card without a bonus gets a single space as its text, not an empty one.
    EXPECT_EQ(labelText(cards, "bonus_1"), " ");
    // The fourth card has exactly 1000 G, the promotion's least amount, and already earns the
    // share: 10 percent, or 100. The third card stays below and shows no percentage.
    EXPECT_EQ(labelText(cards, "bonus_3"), "+100");
    EXPECT_EQ(labelText(cards, "label_km_3"), "+10%");
    EXPECT_FALSE(isShown(cards, "label_km_2"));
    EXPECT_TRUE(isShown(cards, "label_km_3"));
    EXPECT_EQ(labelText(cards, "vnd_label_6"), "500,000 VND");
    EXPECT_EQ(labelText(cards, "g_label_6"), "= 5,000");
    EXPECT_TRUE(isShown(cards, "btn_6"));
    // There are seven cards, so row 6 is the last one filled and the layout's next row is hidden.
    EXPECT_FALSE(isShown(cards, "btn_7"));

    EventConfig::smsRate = 20;
    EventConfig::smsStart = static_cast<int>(kNow - 1);
    EventConfig::smsEnd = static_cast<int>(kNow + 1);
    shop->showListSMS();
    CustomExt::UIWidget* sms = page();
    ASSERT_NE(sms, nullptr);
    auto* panel = layout_widgets::find(sms, "panel_sms");
    ASSERT_NE(panel, nullptr);
    // The grid hangs on the panel's renderer under its own tag, so a search by widget name would
    // not be the way to it.
    engine::Node* row = panel->getRenderer()->getChildByTag(payment_grid::kGridTag);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildren().size(), 3u);
    auto* first = dynamic_cast<CustomExt::UIWidget*>(row->getChildren()[0]);
    EXPECT_EQ(labelText(first, "num_g"), "30");
    EXPECT_EQ(labelText(first, "num_g_old"), "25");
    EXPECT_EQ(labelText(first, "cost"), "5,000 VND");

    // SMS switched off: the coming-soon notice, and no page.
    shop->getConfig().smsEnabled = false;
    // The page of the step before is taken down first. Otherwise page() would find it and the test
    // could not tell that no new one was made.
    window->removeGUI();
    shop->showListSMS();
    EXPECT_EQ(page(), nullptr);
}

} // namespace
