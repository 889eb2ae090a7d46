// The rose event's shops: the seed shop's purchases left today and their prices, and the medal
// exchange's buttons by medals and decorations owned (with and without the giant statue), the
// exchanges sent only with a medal item, and a decoration won opening its own window.
#include "ItemStage.h"
#include "support/ReplyFixtures.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/BuySeedGui.h"
#include "Game/GUIs/Event/ExchangeMedalGUI.h"
#include "Game/Network/Event/EventCommands.h"
#include "engine/files/UserDefault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using item_testing::stack;
using wire_bytes::Body;

// Drives the seed shop and the medal exchange against the player data in data(), then reads back
// labels and buttons by their layout names and counts the commands sent. The windows are single
// instances, so a test sets the event figures, items and switches first, then calls getInstance
// and startDialog. Cases that run in a loop destroy the window at the end of each round, so the
// next one is built from its own figures. Purchases and exchanges are made by calling the window's
// methods directly, which tests their own checks and not just the state of the buttons.
constexpr int kMedalId = 501;

class RoseShops : public item_testing::ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // Indexed by the purchases already made today: the first costs entry 0, 20, and the fourth
        // entry 3, 80.
        EventConfig::roseEventStepMoney = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        // Both exchange buttons depend on this cost: 29 medals leave them disabled, and the label
        // reads "29/30".
        EventConfig::roseEventGoldStatueCost = 30;
        // addMoney takes a difference, so adding 1000 less the present balance gives exactly 1000
        // whatever the stage began with.
        data()->addMoney("coin", 1000 - data()->getMoney("coin"));
    }
    void TearDown() override {
        // All three windows are destroyed whichever test ran, since a failed ASSERT may leave one
        // up, and they go before the stage is taken down.
        BuySeedGui::destroyInstance();
        ExchangeMedalGUI::destroyInstance();
        ReceivedDEC::destroyInstance();
        switches("");
        ItemStage::TearDown();
    }
    // Must run before the window is created: the stored JSON is replaced first, then the switches
    // are reset so that the new text counts.
    static void switches(const std::string& json) {
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", json);
        Utility::resetFeatureSwitches();
    }
    static bool enabled(CustomExt::UIWidget* root, const char* name) {
        fr::Button* b = layout_widgets::hostedButton(root, name);
        // A missing button and a disabled one both give false, so an expected false does not prove
        // that the button exists.
        return b && b->isEnabled();
    }
    static std::string text(CustomExt::UIWidget* root, const char* name) {
        return layout_widgets::labelText(root, name);
    }
};

TEST_F(RoseShops, TheSeedShopShowsThePurchasesLeftAndTheNextPrice) {
    struct Case {
        int most;
        int bought;
        int left;
        bool buys;
    };
    // The last case has a limit of 12, but the shop stops at ten: with 10 bought none are left,
    // though 12 - 10 is 2.
    for (const Case& c : std::vector<Case>{{3, 3, 0, false}, {3, 1, 2, true}, {3, 0, 3, true}, {12, 10, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.most) + " a day, " + std::to_string(c.bought) + " bought");
        EventConfig::roseEventMaxSeedShop = c.most;
        data()->roseEventSecondValue = c.bought;
        BuySeedGui* shop = BuySeedGui::getInstance();
        shop->startDialog();
        const int shownMost = std::min(c.most, 10);
        std::string expected = localizedText("DAILY_BUY_SEED");
        // Each find takes the first "%d" still there, so the purchases left go in before the
        // limit; swapping the two calls would swap the numbers. A text without two "%d" makes
        // replace throw, since find then gives npos.
        expected.replace(expected.find("%d"), 2, std::to_string(c.left));
        expected.replace(expected.find("%d"), 2, std::to_string(shownMost));
        EXPECT_EQ(text(shop->getRoot(), "labelText"), expected);
        EXPECT_EQ(enabled(shop->getRoot(), "button"), c.buys);
        // The price is looked up only while a purchase is left; with 10 bought the index would run
        // past the ten prices.
        if (c.buys) {
            EXPECT_EQ(text(shop->getRoot(), "labelG"),
                      std::to_string(EventConfig::roseEventStepMoney[static_cast<size_t>(c.bought)]));
        }
        BuySeedGui::destroyInstance();
    }
}

TEST_F(RoseShops, ABuyPaysThatPurchasesPriceAndStopsAtTheDaysLimit) {
    EventConfig::roseEventMaxSeedShop = 2;
    data()->roseEventSecondValue = 0;
    BuySeedGui* shop = BuySeedGui::getInstance();
    shop->startDialog();
    // The second call already pays the second price, 40, with no reply delivered in between: buy()
    // itself raises the count in the player data.
    shop->buy();
    shop->buy();
    EXPECT_EQ(data()->getMoney("coin"), 1000 - 20 - 40);
    EXPECT_EQ(sentCount(event_cmd::BUY_SEED_VIP), 2);
    EXPECT_EQ(data()->roseEventSecondValue, 2);
    EXPECT_FALSE(enabled(shop->getRoot(), "button"));
    // Called directly, past the disabled button, to show that buy() keeps the limit by itself.
    shop->buy();
    EXPECT_EQ(sentCount(event_cmd::BUY_SEED_VIP), 2);
    EXPECT_EQ(data()->getMoney("coin"), 940);
}

TEST_F(RoseShops, TooLittleGBuysNoSeeds) {
    EventConfig::roseEventMaxSeedShop = 3;
    data()->roseEventSecondValue = 0;
    // 10 coins are less than the first price of 20, so the purchase must stop before anything is
    // sent or counted.
    data()->addMoney("coin", 10 - data()->getMoney("coin"));
    BuySeedGui::getInstance()->buy();
    EXPECT_EQ(sentCount(event_cmd::BUY_SEED_VIP), 0);
    EXPECT_EQ(data()->roseEventSecondValue, 0);
}

// Decoration item types: 32 to 34 for "DEC_7" to "DEC_9", 35 for "DEC_10".
TEST_F(RoseShops, TheExchangeButtonsFollowMedalsAndDecorationsOwned) {
    // "missing" counts the decorations not owned, out of three in the old layout and four with the
    // giant statue. The decoration exchange needs 30 medals and at least one missing; the random
    // one needs only the medals.
    struct Case {
        const char* name;
        bool giantStatue;
        std::vector<int> owned;
        int medals;
        bool decoration;
        bool random;
        int missing;
    };
    const std::vector<Case> cases = {
        {"old layout, three owned", false, {32, 33, 34}, 40, false, true, 0},
        {"old layout, the giant statue not counted", false, {32, 33, 34, 35}, 40, false, true, 0},
        {"old layout, one missing", false, {32, 34}, 40, true, true, 1},
        {"giant statue, three owned", true, {32, 33, 34}, 40, true, true, 1},
        {"giant statue, all four owned", true, {32, 33, 34, 35}, 40, false, true, 0},
        {"too few medals", true, {}, 29, false, false, 4},
        {"no medals", false, {}, 0, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key being there turns the giant statue on, even with the value 0; without the key
        // the old layout is used.
        switches(c.giantStatue ? R"({"giantStatue": 0})" : "{}");
        data()->itemList.clear();
        for (int type : c.owned) data()->itemList.push_back(stack(600 + type, type, 1, 1));
        // With no medals the list gets no medal entry at all, and the label must still read
        // "0/30".
        if (c.medals > 0) data()->itemList.push_back(stack(kMedalId, DataInventoryItem::kMedal, 1, c.medals));
        ExchangeMedalGUI* window = ExchangeMedalGUI::getInstance();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->hasGiantStatue(), c.giantStatue);
        EXPECT_EQ(layout_widgets::find(window->getRoot(), "DEC_10") != nullptr, c.giantStatue);
        window->startDialog();
        EXPECT_EQ(window->getMissing(), c.missing);
        EXPECT_EQ(enabled(window->getRoot(), "exchange_btn"), c.decoration);
        EXPECT_EQ(enabled(window->getRoot(), "exchange_btn_1"), c.random);
        EXPECT_EQ(text(window->getRoot(), "num_medal"), std::to_string(c.medals) + "/30");
        CustomExt::UIWidget* seven = layout_widgets::find(window->getRoot(), "DEC_7");
        ASSERT_NE(seven, nullptr);
        // front() on an empty list is undefined, hence the first test. Only the first entry is
        // compared, so a case that owns type 32 must list it first.
        const bool sevenOwned = !c.owned.empty() && c.owned.front() == 32;
        EXPECT_EQ(text(seven, "status"), localizedText(sevenOwned ? "ALREADY_HAVE" : "DONT_HAVE"));
        ExchangeMedalGUI::destroyInstance();
    }
}

TEST_F(RoseShops, NoMedalItemSendsNoExchange) {
    // The medal entry is there with a count of 0, so finding the entry is not enough for either
    // exchange to be sent.
    data()->itemList = {stack(kMedalId, DataInventoryItem::kMedal, 1, 0)};
    ExchangeMedalGUI* window = ExchangeMedalGUI::getInstance();
    window->startDialog();
    window->accept();
    window->receiveGift();
    EXPECT_EQ(sentCount(event_cmd::EXCHANGE_MEDAL), 0);
}

TEST_F(RoseShops, ExchangesSayWhichAndADecorationWonOpensItsWindow) {
    data()->itemList = {stack(kMedalId, DataInventoryItem::kMedal, 1, 40)};
    ExchangeMedalGUI* window = ExchangeMedalGUI::getInstance();
    window->startDialog();
    settle();
    window->accept();
    ASSERT_NE(last(event_cmd::EXCHANGE_MEDAL), nullptr);
    // The body is the medal's item id and one byte that tells the exchanges apart: 1 from
    // accept(), 0 from receiveGift().
    EXPECT_EQ(last(event_cmd::EXCHANGE_MEDAL)->body, (Body().intv(kMedalId).byte(1).bytes()));
    ASSERT_TRUE(
        reply_fixtures::deliver(wire_bytes::reply(event_cmd::EXCHANGE_MEDAL, 0, Body().boolean(true).byte(33))));
    settle();
    EXPECT_EQ(ExchangeMedalGUI::getCurInstance(), nullptr);
    ReceivedDEC* won = ReceivedDEC::getCurInstance();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->getType(), 33);
    EXPECT_EQ(text(won->getRoot(), "type_dec_lb"), localizedText("ITEM_33_1"));
    EXPECT_EQ(sentCount(10001), 1);

    // The reply closed the first window, so its pointer must not be used again and a new instance
    // is fetched.
    ExchangeMedalGUI* again = ExchangeMedalGUI::getInstance();
    again->startDialog();
    again->receiveGift();
    EXPECT_EQ(last(event_cmd::EXCHANGE_MEDAL)->body, (Body().intv(kMedalId).byte(0).bytes()));
}

} // namespace
