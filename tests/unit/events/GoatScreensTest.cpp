// The goat event's windows on stage: the list's counters and a goat's menu, the goat's window,
// the free gift's strip and room, the shop's room check, the ranking's 20 rows and own row, and
// the stable's figures and upgrade.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/FreeGoatGui.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Event/GoatInfo.h"
#include "Game/GUIs/Event/ListGoatGUI.h"
#include "Game/GUIs/Event/RankGoat.h"
#include "Game/GUIs/Event/ShopGoat.h"
#include "Game/GUIs/Event/StableInfo.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/Network/Event/EventCommands.h"
#include "engine/base/Director.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using layout_widgets::find;
using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// The id that marks the player among givers and ranking entries. The other ids used here, 7 for a
// giver and 100 + i for ranked players, stay clear of it, so an entry is the player's own only
// where a test asks for it.
constexpr int kMe = 4242;

// Rows of goatCap are picked by campLevel itself, counted from zero: level 1 reads the second row,
// giving 2 goats sent, 3 received and room for 6. The price of an upgrade sits in the next row, so
// going from level 1 to 2 costs 20 medals. Five rows make level 4 the top. In requireFood the
// entry is likewise that of the next level: a level 1 goat needs 12. Changing a number here
// changes expected texts, prices and percentages in the tests below.
constexpr const char* kGoatConfig = R"({
  "config": {"requireFood": [0, 0, 12, 20]},
  "foodShop": [{"money": 10, "num": 5}, {"money": 18, "num": 10}, {"money": 40, "num": 25}],
  "goatShop": [{"money": 30, "num": 1}, {"money": 50, "num": 2}, {"money": 90, "num": 4}],
  "freeGift": [{"id": 0, "level": 1, "num": 2}, {"id": 31, "level": 1, "num": 5}, {"id": 30, "level": 1, "num": 1}],
  "goatCap": [
    {"numCanDrop": 1, "numCanReceive": 2, "requireMedal": 0, "maxCapacity": 4},
    {"numCanDrop": 2, "numCanReceive": 3, "requireMedal": 10, "maxCapacity": 6},
    {"numCanDrop": 3, "numCanReceive": 4, "requireMedal": 20, "maxCapacity": 8},
    {"numCanDrop": 4, "numCanReceive": 5, "requireMedal": 40, "maxCapacity": 10},
    {"numCanDrop": 5, "numCanReceive": 6, "requireMedal": 80, "maxCapacity": 12}],
  "goatBonus": [[], [{"id": 1001, "level": 1, "num": 2}, {"id": 31, "level": 1, "num": 3}]]
})";

// Searches depth first, testing a node before its children, so the first match in tree order wins
// when a name occurs twice. A null start gives null, which lets callers pass an instance that may
// not exist.
engine::Node* named(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = named(child, name)) return found;
    return nullptr;
}

// Null covers three cases: no menu is open, the menu has no node of that name, or the node is not
// a button. Tests therefore assert on the result before they press the button or read its state.
fr::Button* menuButton(const std::string& name) {
    return dynamic_cast<fr::Button*>(named(ActionMenu::getCurInstance(), name));
}

// The event manager, the player data and the windows are singletons that outlive a single test.
// SetUp puts the values the tests read into a known state, and TearDown destroys the windows, so
// no test depends on the one that ran before it.
class GoatScreens : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::useSampleCityMap();
        // The test's own configuration has to be in place before loadConfig below, because the
        // caps, shops and gifts the tests expect are the ones written in kGoatConfig.
        testing_support::useConfig({{"GoatEvent.json", kGoatConfig}});
        testing_support::placeFootprint(1, "TOW_1", 20, 20, 4, 4);
        GameDataMgr::gameState = GameState::kOwnCity;
        GameDataMgr::paymentOn = false;
        data()->myInfo.userId = kMe;
        data()->myInfo.name = "Me";
        // MapMgr::scale is static and some tests change it, so the value found here is kept for
        // TearDown to put back.
        savedScale = MapMgr::scale;
        MapMgr::scale = 1.f;
        GoatEventMgr* m = mgr();
        m->removeAllGoat();
        m->loadConfig();
        // Level 1 is the starting point for the tests that set no level of their own: room for 6
        // goats, 2 sent and 3 received a day.
        m->campLevel = 1;
        m->medals = m->score = m->receivedCount = 0;
        m->sentTo.clear();
        // Offers already bought are greyed out in the shop, so a leftover entry would disable a
        // button that a later test expects to press.
        m->goatBought.clear();
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The recorder writes into the fixture's own vector, so it is unhooked first, before the
        // windows are torn down and the vector goes away with the fixture.
        ServerCommunication::sendObserver = nullptr;
        MapMgr::scale = savedScale;
        mgr()->removeAllGoat();
        ActionMenu::destroyInstance();
        ListGoatGUI::destroyInstance();
        GoatInfo::destroyInstance();
        FreeGoatGui::destroyInstance();
        ShopGoat::destroyInstance();
        RankGoat::destroyInstance();
        StableInfo::destroyInstance();
        StableLevelUpGUI::destroyInstance();
        CustomDialog::destroyInstance();
        DialogStage::TearDown();
    }
    static GoatEventMgr* mgr() { return GoatEventMgr::getInstance(); }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // Adds each comparison as 0 or 1. The count runs from the last sent.clear(), so a test that
    // loops over cases has to clear the vector between them to expect 1 again.
    int sentCount(int command) const {
        int n = 0;
        for (const testing_support::SentPacket& s : sent) n += s.command == command;
        return n;
    }
    // A button that is missing reads as disabled. An expected false therefore also holds when the
    // layout has no such button, while an expected true proves both that it exists and that it can
    // be pressed.
    static bool enabled(CustomExt::UIWidget* root, const char* name) {
        fr::Button* b = hostedButton(root, name);
        return b && b->isEnabled();
    }
    float savedScale = 1.f;
    std::vector<testing_support::SentPacket> sent;
};

// ---- the list ---------------------------------------------------------------------------------

TEST_F(GoatScreens, TheListShowsTheStablesCountersAndItsUpgradeUpToTheTop) {
    mgr()->createGoat(1, 1, 0, "Ada");
    mgr()->createGoat(2, 2, 7, "Bo");
    // One receiver in the list gives the 1 in "Sent today: 1/2". The limit of 2 comes from
    // numCanDrop of the level 1 row.
    mgr()->sentTo = {7};
    mgr()->receivedCount = 1;
    // Five digits, so that the label has to show the thousands separator.
    mgr()->medals = 12345;
    ListGoatGUI* list = ListGoatGUI::getInstance();
    ASSERT_NE(list, nullptr);
    list->startDialog();
    runFor(0.5);
    CustomExt::UIWidget* root = list->getRoot();
    EXPECT_EQ(labelText(root, "total_buy_0"), "12,345");
    EXPECT_EQ(labelText(root, "L_LIST_DE"), "Stable level 1: 2/6 goats");
    EXPECT_EQ(labelText(root, "L_NUM_DE_CAN_SEND"), "Sent today: 1/2");
    EXPECT_EQ(labelText(root, "L_NUM_DE_RECEIVE"), "Received today: 1/3");
    EXPECT_EQ(list->getShownGoats(), 2);
    EXPECT_TRUE(enabled(root, "upgrade"));
    // The two levels on either side of the limit: at 3 there is still a row to upgrade to, at 4
    // there is none. The open list is refreshed through updateTableView and not reopened, so the
    // button has to follow the new level in both directions.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        mgr()->campLevel = level;
        list->updateTableView();
        EXPECT_EQ(enabled(root, "upgrade"), level < 4);
    }
}

TEST_F(GoatScreens, AGoatsMenuFeedsOnlyBelowTheTopAndSendsOnlyBackToAnotherGiver) {
    struct Case {
        const char* name;
        int level;
        int giverId;
        bool feed;
        const char* foodCount;
        bool send;
    };
    // Feeding depends on the level and sending on the giver. The goat from player 7 can go back;
    // giver 0 means there is nobody to send to, and the player's own id is refused too. At level
    // 3, the top, the food label keeps the last figure, 20, instead of reading past the end of
    // requireFood.
    const Case cases[] = {
        {"level 1, from a friend", 1, 7, true, "(3/12)", true},
        {"level 2, nobody's", 2, 0, true, "(3/20)", false},
        {"level 3, the player's own", 3, kMe, false, "(3/20)", false},
    };
    // Brings the store to exactly 3 whatever it held, by adding the difference: with 10 in store
    // this adds -7. The store is shared player data, so adding a plain 3 would depend on earlier
    // tests.
    data()->addNumOfItem(GoatEventMgr::kFoodItem, 3 - data()->getNumOfItem(GoatEventMgr::kFoodItem));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr()->removeAllGoat();
        mgr()->createGoat(9, c.level, c.giverId, "Giver");
        ListGoatGUI* list = ListGoatGUI::getInstance();
        list->startDialog();
        // The first argument is the row in the list, not the goat's id. Row 0 holds goat 9, and
        // getPickedGoat answers with the id.
        list->openGoatMenu(0, engine::Vec2(300, 200));
        ASSERT_NE(ActionMenu::getCurInstance(), nullptr);
        EXPECT_EQ(list->getPickedGoat(), 9);
        fr::Button* feed = menuButton("UPGRADE_GOAT");
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(feed->isEnabled(), c.feed);
        // Looked up below the feed button, not below the whole menu, so the label checked is the
        // one that belongs to feeding.
        auto* count = dynamic_cast<LabelBM*>(named(feed, "food_count"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), c.foodCount);
        ASSERT_NE(menuButton("SEND_GOAT"), nullptr);
        EXPECT_EQ(menuButton("SEND_GOAT")->isEnabled(), c.send);
        EXPECT_TRUE(menuButton("GOAT_INFO")->isEnabled());
        EXPECT_TRUE(menuButton("L_COLLECT")->isEnabled());
        // The next case changes the goats, so it starts with a newly built list and not with one
        // filled from the previous case.
        ListGoatGUI::destroyInstance();
    }
}

TEST_F(GoatScreens, OnASmallScreenTheMenuOpensAtAFixedPlace) {
    mgr()->createGoat(9, 1, 0, "Ada");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The fixed place is half the visible width and two thirds of the height. Just the horizontal
    // part is compared below.
    const engine::Vec2 fixed(visible.width / 2, visible.height * 2 / 3);
    // 0.6 is the limit itself and already counts as small, so this pair checks that the comparison
    // includes it. The same literal is used for the scale and the test, which makes the float
    // comparison exact.
    for (float scale : {1.f, 0.6f}) {
        SCOPED_TRACE(scale);
        MapMgr::scale = scale;
        ListGoatGUI* list = ListGoatGUI::getInstance();
        list->startDialog();
        list->openGoatMenu(0, engine::Vec2(300, 100));
        ActionMenu* menu = ActionMenu::getCurInstance();
        ASSERT_NE(menu, nullptr);
        const engine::Vec2 at = menu->getPosition();
        if (scale <= 0.6f) {
            EXPECT_FLOAT_EQ(at.x, fixed.x);
        } else {
            // Above the limit the menu keeps the horizontal position it was given.
            EXPECT_FLOAT_EQ(at.x, 300.f);
        }
        ListGoatGUI::destroyInstance();
    }
}

TEST_F(GoatScreens, TheMenusCollectAsksForTheHarvestOfThePickedGoat) {
    mgr()->createGoat(9, 1, 0, "Ada");
    mgr()->createGoat(10, 1, 0, "Bo");
    ListGoatGUI* list = ListGoatGUI::getInstance();
    list->startDialog();
    // Row 1 is the second goat, whose id is 10. Row and id differ on purpose: the packet checked
    // below must carry 10, and a row number sent by mistake would show up as 1.
    list->openGoatMenu(1, engine::Vec2(300, 200));
    ASSERT_NE(menuButton("L_COLLECT"), nullptr);
    // Fires the button's own touch-up event, so the handler attached to the button runs without a
    // finger position on the stage.
    menuButton("L_COLLECT")->sendActionsForControlEvents(engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    ASSERT_EQ(sentCount(event_cmd::HARVEST_GOAT), 1);
    EXPECT_EQ(sent.back().body, Body().intv(10).bytes());
    // Two outcomes are accepted: the menu instance is gone, or it still exists but is no longer
    // attached to a parent. Either way it is off the stage by the time the harvest is asked for.
    EXPECT_EQ(ActionMenu::getCurInstance() ? ActionMenu::getCurInstance()->getParent() : nullptr, nullptr)
        << "the menu went first";
}

// ---- the goat's window ------------------------------------------------------------------------

TEST_F(GoatScreens, TheGoatsWindowShowsItsLevelAndGiftsAndOffersTheGiverOnlyForAnotherPlayer) {
    struct Case {
        int giverId;
        bool friendButton;
    };
    // Another player's id enables the friend button. Giver 0 and the player's own id leave it
    // disabled, although the giver's name is shown in all three cases.
    const Case cases[] = {{7, true}, {0, false}, {kMe, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.giverId);
        mgr()->removeAllGoat();
        GoatCity* goat = mgr()->createGoat(9, 1, c.giverId, "Giver");
        ASSERT_NE(goat, nullptr);
        GoatInfo* info = GoatInfo::getInstance();
        ASSERT_NE(info, nullptr);
        info->startDialog(*goat);
        EXPECT_TRUE(info->isShowing());
        EXPECT_EQ(labelText(info->getRoot(), "title"), "Goat LEVEL 1");
        EXPECT_EQ(labelText(info->getRoot(), "friend_name"), "Giver");
        EXPECT_EQ(enabled(info->getRoot(), "friend_btn"), c.friendButton);
        int buttons = 0;
        // A lambda cannot call itself through an auto variable, so the recursion goes through a
        // std::function captured by reference. It visits the whole tree, because the item buttons
        // may sit at any depth below the gift rows.
        std::function<void(engine::Node*)> count = [&](engine::Node* n) {
            if (dynamic_cast<ItemButton*>(n)) ++buttons;
            for (engine::Node* child : n->getChildren()) count(child);
        };
        count(info->getGiftRows());
        // The goat is level 1, and the goatBonus entry at index 1 lists two gifts. The entry at
        // index 0 is empty.
        EXPECT_EQ(buttons, 2);
        GoatInfo::destroyInstance();
    }
}

// ---- the free gift ----------------------------------------------------------------------------

TEST_F(GoatScreens, TheInformationReplyAtHomeOpensTheFreeGiftWhileItWaits) {
    struct Case {
        const char* name;
        int state;
        bool taken;
        bool opens;
    };
    // Both conditions have to hold for the window to open: the player is at home and the gift has
    // not been taken. Each refused case breaks just one of them.
    const Case cases[] = {
        {"at home, waiting", GameState::kOwnCity, false, true},
        {"at home, taken", GameState::kOwnCity, true, false},
        {"visiting, waiting", GameState::kVisit, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the window opened by the first case would still be there, and the later
        // cases could not tell that nothing was opened.
        FreeGoatGui::destroyInstance();
        GameDataMgr::gameState = c.state;
        Body b;
        // The boolean in second place says whether the free gift was taken. The other fields are
        // zero, as this test concerns the gift alone.
        b.byte(0).boolean(c.taken).intv(0).intv(0).byte(0).byte(0).byte(0).byte(0).intv(0);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_EVENT_INFO, 0, b)));
        FreeGoatGui* gift = FreeGoatGui::getCurInstance();
        // No instance counts as not opened, since the window may never have been created in the
        // refused cases.
        EXPECT_EQ(gift && gift->isShowing(), c.opens);
    }
    GameDataMgr::gameState = GameState::kOwnCity;
}

TEST_F(GoatScreens, TheFreeGiftShowsEachGiftOnceAndIsTakenOnlyWithRoomForThree) {
    FreeGoatGui* gift = FreeGoatGui::getInstance();
    ASSERT_NE(gift, nullptr);
    gift->startDialog();
    runFor(0.5);
    // Opened a second time on purpose: filling the strip must replace what is there, or the three
    // pictures would become six.
    gift->startDialog();
    ASSERT_NE(gift->getStrip(), nullptr);
    EXPECT_EQ(gift->getStrip()->getChildren().size(), 3u) << "one goat picture and two items, once";
    // Of the three freeGift entries, the one with id 0 is the goat and is shown as a picture, so
    // it is not among the item buttons.
    EXPECT_EQ(gift->getItemButtons().size(), 2u);
    EXPECT_FALSE(isShown(gift->getRoot(), "L_ROSE_EVENT_DAILY_GIFT_MSG"));

    struct Case {
        int goats; // of the 6 places at level 1
        bool sends;
    };
    // The level 1 stable has 6 places. Four goats leave 2 free and the gift is refused; three
    // leave 3 and it is taken. These are the values on both sides of the limit.
    for (const Case& c : {Case{4, false}, Case{3, true}}) {
        SCOPED_TRACE(c.goats);
        mgr()->removeAllGoat();
        for (int i = 0; i < c.goats; ++i) mgr()->createGoat(i + 1, 1, 0, "");
        sent.clear();
        // Closes the message of the refused case, so that box.showing below speaks for the current
        // case alone.
        CustomDialog::destroyInstance();
        gift->startDialog();
        runFor(0.5);
        gift->accept(nullptr, 0);
        runFor(0.5);
        EXPECT_EQ(sentCount(event_cmd::GOAT_FREE), c.sends ? 1 : 0);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, !c.sends);
        if (!c.sends) {
            EXPECT_EQ(box.text, localizedText("FULL_MY_GOAT_CAMP"));
        }
        // The window closes in both cases, also when the full stable refuses the gift.
        EXPECT_FALSE(gift->isShowing());
    }
}

// ---- the shop ---------------------------------------------------------------------------------

TEST_F(GoatScreens, AGoatOfferBeyondTheRoomSpendsNothing) {
    struct Case {
        const char* name;
        int goats; // of the 6 places at level 1
        int offer;
        bool bought;
    };
    // Each offer is tried on both sides of its limit or exactly at it. Offers 0, 1 and 2 bring 1,
    // 2 and 4 goats, so with 5 goats held offer 0 just fits and offer 1 is one goat too many.
    const Case cases[] = {
        {"four goats into two places", 2, 2, false},
        {"four goats into four places", 2, 2, true},
        {"two goats into one place", 5, 1, false},
        {"one goat into one place", 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr()->removeAllGoat();
        mgr()->goatBought.clear();
        // The stable holds c.goats except in the refused case of offer 2, which is filled to 4.
        // That leaves 2 of 6 places for an offer of 4 goats. The bought case of the same offer
        // keeps its 2 goats and so has exactly 4 places.
        const int held = c.bought || c.offer != 2 ? c.goats : 4;
        for (int i = 0; i < held; ++i) mgr()->createGoat(i + 1, 1, 0, "");
        // 500 covers the dearest offer, 90, so a refusal can come from the room and not from the
        // money.
        data()->setMoney({{"coin", 500}});
        sent.clear();
        CustomDialog::destroyInstance();
        ShopGoat* shop = ShopGoat::getInstance();
        ASSERT_NE(shop, nullptr);
        shop->startDialog();
        EXPECT_TRUE(enabled(shop->getRoot(), ("de_" + std::to_string(c.offer)).c_str()));
        shop->buyItem(c.offer);
        runFor(0.5);
        EXPECT_EQ(sentCount(event_cmd::BUY_GOAT), c.bought ? 1 : 0);
        // The price is read from the loaded shop. For offer 2 it is 90, so 410 is left after
        // buying; a refused offer has to leave the full 500.
        const long long price = mgr()->getGoatShop()[static_cast<size_t>(c.offer)].money;
        EXPECT_EQ(data()->getMoney("coin"), c.bought ? 500 - price : 500);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, !c.bought);
        if (!c.bought) {
            EXPECT_EQ(box.text, localizedText("FULL_FRIEND_GOAT_CAMP"));
        }
        EXPECT_EQ(enabled(shop->getRoot(), ("de_" + std::to_string(c.offer)).c_str()), !c.bought)
            << "a bought offer is not on sale again";
        ShopGoat::destroyInstance();
    }
}

TEST_F(GoatScreens, AFoodPackAddsItsFoodForItsG) {
    data()->setMoney({{"coin", 100}});
    // Empties the food store by adding the negative of what it holds, so the 10 expected below is
    // the pack's content alone.
    data()->addNumOfItem(GoatEventMgr::kFoodItem, -data()->getNumOfItem(GoatEventMgr::kFoodItem));
    ShopGoat* shop = ShopGoat::getInstance();
    shop->startDialog();
    // The buttons number both shops in one run: the three goat offers take 0 to 2 and the food
    // packs follow. Button 4 is therefore the food pack at index 1, 10 pieces for 18.
    EXPECT_EQ(labelText(find(shop->getRoot(), "de_4"), "cost"), "18");
    EXPECT_EQ(labelText(find(shop->getRoot(), "de_4"), "num"), "x10");
    shop->buyItem(4);
    EXPECT_EQ(sentCount(event_cmd::BUY_FOOD), 1);
    // The packet carries the index within the food shop, 4 - 3 = 1, not the button's number.
    EXPECT_EQ(sent.back().body, Body().intv(1).bytes());
    // Food and money change at the purchase itself, as no reply has been delivered at this point:
    // 0 + 10 food and 100 - 18 = 82.
    EXPECT_EQ(data()->getNumOfItem(GoatEventMgr::kFoodItem), 10);
    EXPECT_EQ(data()->getMoney("coin"), 82);
}

// ---- the ranking ------------------------------------------------------------------------------

TEST_F(GoatScreens, TheRankingShowsTwentyRowsAndThePlayersOwnPlace) {
    struct Case {
        const char* name;
        int entries;
        int ownAt; // -1: not in the list
        int rows;
        const char* ownRank;
    };
    // ownAt counts from zero, so 24 is the 25th place, past the 20 rows, and is shown as "20+". A
    // player the server leaves out is appended: 5 entries become 6 rows with "6.", and an empty
    // list becomes the single row "1.".
    const Case cases[] = {
        {"25, the player 25th", 25, 24, 20, "20+"},
        {"25, the player 3rd", 25, 2, 20, "3."},
        {"5, the player missing: appended last", 5, -1, 6, "6."},
        {"none", 0, -1, 1, "1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RankGoat* rank = RankGoat::getInstance();
        ASSERT_NE(rank, nullptr);
        rank->startDialog();
        EXPECT_EQ(sentCount(event_cmd::GOAT_RANK), 1) << "asked for on entering";
        // Set before the reply arrives, because the row appended for a missing player takes its
        // figure from the manager. The reply has no entry to read it from.
        mgr()->score = 77;
        Body b;
        b.intv(c.entries);
        // The fields go out in the order id, name, clan id, clan name, one more number and the
        // score. Scores fall by one from 1000, so the entries arrive already sorted.
        for (int i = 0; i < c.entries; ++i)
            b.intv(i == c.ownAt ? kMe : 100 + i)
                .str("P" + std::to_string(i))
                .intv(i % 2)
                .str("Clan")
                .intv(3)
                .intv(1000 - i);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_RANK, 0, b)));
        EXPECT_EQ(rank->numberOfCellsInTableView(rank->getTable()), c.rows);
        EXPECT_TRUE(isShown(rank->getRoot(), "rank_player"));
        EXPECT_EQ(labelText(find(rank->getRoot(), "rank_player"), "stt"), c.ownRank);
        if (c.ownAt < 0) {
            EXPECT_EQ(labelText(find(rank->getRoot(), "rank_player"), "num_de_coin"), "77");
        }
        // A refused ranking keeps the list.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_RANK, 3, Body())));
        EXPECT_EQ(rank->numberOfCellsInTableView(rank->getTable()), c.rows);
        RankGoat::destroyInstance();
        // The next case again expects a single ranking request, so the one sent here must not be
        // counted.
        sent.clear();
    }
}

TEST_F(GoatScreens, ThePlayersOwnRankRowGoesWhenALaterListLacksThePlayer) {
    RankGoat* rank = RankGoat::getInstance();
    ASSERT_NE(rank, nullptr);
    rank->startDialog();
    UserInfoStruct me;
    me.userId = kMe;
    UserInfoStruct other;
    other.userId = 100;
    // Hands the list over directly and not through a reply. The reply path adds a missing player,
    // as the test above shows, so just this way can a list without the player reach the window.
    rank->setRankList({other, me});
    EXPECT_TRUE(isShown(rank->getRoot(), "rank_player"));
    rank->setRankList({other});
    EXPECT_FALSE(isShown(rank->getRoot(), "rank_player"));
}

TEST_F(GoatScreens, ARankRowShowsItsPlaceClanAndTint) {
    RankGoat* rank = RankGoat::getInstance();
    rank->startDialog();
    Body b;
    b.intv(4);
    b.intv(100).str("A").intv(5).str("Wolves").intv(3).intv(900);
    b.intv(kMe).str("Me").intv(0).str("").intv(0).intv(800);
    // Clan id 0 with a name that is not empty: the row has to go by the id and leave the name
    // blank.
    b.intv(102).str("C").intv(0).str("x").intv(0).intv(700);
    b.intv(103).str("D").intv(0).str("").intv(0).intv(600);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_RANK, 0, b)));
    // The rows as tall as the layout's "rank_button", with the border.
    const engine::Size cell = rank->tableCellSizeForIndex(rank->getTable(), 0);
    EXPECT_EQ(cell.width, 820);
    EXPECT_EQ(cell.height, 70 + BORDER_SIZE);
    engine::TableViewCell* first = rank->tableCellAtIndex(rank->getTable(), 0);
    CustomExt::UIWidget* row = dynamic_cast<SlotRankGoat*>(first)->getRow();
    EXPECT_EQ(labelText(row, "stt"), "1.");
    EXPECT_EQ(labelText(row, "clan_name"), "Wolves");
    EXPECT_EQ(labelText(row, "num_de_coin"), "900");
    // The first row has the rank icon and no plain background; the fourth row, checked below, has
    // it the other way round.
    EXPECT_TRUE(isShown(row, "icon_rank"));
    EXPECT_FALSE(isShown(row, "stt_bg"));
    const engine::Color3B white(255, 255, 255);
    EXPECT_EQ(row->getColor(), white);
    CustomExt::UIWidget* own = dynamic_cast<SlotRankGoat*>(rank->tableCellAtIndex(rank->getTable(), 1))->getRow();
    // The second entry has the player's id, and its row is tinted green. The first row, another
    // player's, stays white.
    EXPECT_EQ(own->getColor(), engine::Color3B(120, 255, 115));
    CustomExt::UIWidget* fourth = dynamic_cast<SlotRankGoat*>(rank->tableCellAtIndex(rank->getTable(), 3))->getRow();
    EXPECT_EQ(labelText(fourth, "stt"), "4.");
    EXPECT_FALSE(isShown(fourth, "icon_rank"));
    EXPECT_TRUE(isShown(fourth, "stt_bg"));
    CustomExt::UIWidget* third = dynamic_cast<SlotRankGoat*>(rank->tableCellAtIndex(rank->getTable(), 2))->getRow();
    EXPECT_EQ(labelText(third, "clan_name"), "") << "no clan, no clan name";
    // The player's own row opens no menu; another's offers the visit.
    rank->openPlayerMenu(1, engine::Vec2(100, 100));
    EXPECT_EQ(ActionMenu::getCurInstance() ? ActionMenu::getCurInstance()->getParent() : nullptr, nullptr);
    // Row 0 belongs to user 100. The visit button keeps that id as its tag, so the tag must be the
    // user's id and not the row number.
    rank->openPlayerMenu(0, engine::Vec2(100, 100));
    ASSERT_NE(menuButton("CLAN_ACTION_VISIT"), nullptr);
    EXPECT_EQ(menuButton("CLAN_ACTION_VISIT")->getTag(), 100);
}

// ---- the stable -------------------------------------------------------------------------------

TEST_F(GoatScreens, TheStableShowsTheNextLevelAndUpgradesWithEnoughMedals) {
    struct Case {
        const char* name;
        int level;
        int medals;
        const char* title;
        const char* price;
        bool upgrade;
    };
    // Title and price come from the next level's row: level 1 shows level 2 and its 20 medals,
    // level 3 shows level 4 and 80. Having exactly the price is enough. At the top the window
    // stays on level 4, and the button is disabled even with 1000 medals, so there the level
    // decides and not the medals.
    const Case cases[] = {
        {"level 1, enough", 1, 20, "Stable level 2", "20", true},
        {"level 1, one short", 1, 19, "Stable level 2", "20", false},
        {"level 3, exactly the top's price", 3, 80, "Stable level 4", "80", true},
        {"level 3, one short", 3, 79, "Stable level 4", "80", false},
        {"level 4: the top", 4, 1000, "Stable level 4", "80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr()->campLevel = c.level;
        mgr()->medals = c.medals;
        StableInfo* stable = StableInfo::getInstance();
        ASSERT_NE(stable, nullptr);
        stable->startDialog();
        EXPECT_EQ(labelText(stable->getRoot(), "L_TRAI_DE_CAP"), c.title);
        EXPECT_EQ(labelText(stable->getRoot(), "upgrade_button_label"), c.price);
        EXPECT_EQ(enabled(stable->getRoot(), "upgrade"), c.upgrade);
        StableInfo::destroyInstance();
    }
}

TEST_F(GoatScreens, TheStablesFiguresAndBarsAgainstTheTop) {
    StableInfo* stable = StableInfo::getInstance();
    stable->startDialog();
    CustomExt::UIWidget* root = stable->getRoot();
    // The second number is what the next level adds. From level 1 to 2 the goats sent go from 2 to
    // 3 and the capacity below from 6 to 8.
    EXPECT_EQ(labelText(root, "L_DE_GIVE_PER_DAY"), "Goats sent per day: 2 + 1");
    EXPECT_EQ(labelText(root, "L_MAX_NUM_DE"), "Stable capacity: 6 + 2");
    // Percentages of the top row's 5, 6 and 12, with the current level and the next one for each
    // figure. Sent: 2/5 is 40 and 3/5 is 60. Received: 3/6 is 50, and 4/6 is 66.67, cut to 66 and
    // not rounded. Capacity: 6/12 is 50 and 8/12 is again 66.
    const struct {
        const char* bar;
        int percent;
    } bars[] = {{"de_per_day_new", 60}, {"de_per_day", 40},     {"num_de_new", 66},
                {"num_de", 50},         {"max_num_de_new", 66}, {"max_num_de", 50}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.bar);
        auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(find(root, b.bar));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPercent(), b.percent);
    }
}

TEST_F(GoatScreens, AnUpgradeCelebratesTakesTheMedalsAndRaisesTheStable) {
    // One scale on each side of the 0.6 limit: the large one gets the celebration window, the
    // small one a plain message box.
    for (float scale : {1.f, 0.5f}) {
        SCOPED_TRACE(scale);
        MapMgr::scale = scale;
        mgr()->campLevel = 1;
        mgr()->medals = 25;
        sent.clear();
        // The box and the celebration are checked for presence below, so whatever an earlier pass
        // left must be gone first.
        CustomDialog::destroyInstance();
        StableLevelUpGUI::destroyInstance();
        StableInfo* stable = StableInfo::getInstance();
        stable->startDialog();
        runFor(0.5);
        stable->upgrade(nullptr, 0);
        runFor(0.5);
        EXPECT_EQ(sentCount(event_cmd::UPGRADE_STABLE), 1);
        // 25 medals less the 20 of level 2. Medals and level change without a reply having been
        // delivered.
        EXPECT_EQ(mgr()->medals, 5);
        EXPECT_EQ(mgr()->campLevel, 2);
        EXPECT_EQ(mgr()->cap().maxCapacity, 8);
        EXPECT_EQ(StableInfo::getCurInstance(), nullptr) << "the stable window went";
        StableLevelUpGUI* party = StableLevelUpGUI::getCurInstance();
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (scale > 0.6f) {
            ASSERT_NE(party, nullptr);
            // The celebration compares both levels, so it needs the old capacity, 6, although the
            // manager already holds level 2 with 8.
            EXPECT_EQ(labelText(party->getRoot(), "L_NUM_CAPACITY_DE"), "6") << "the figures before";
            EXPECT_EQ(labelText(party->getRoot(), "L_NUM_CAPACITY_DE_NEW"), "8");
            EXPECT_EQ(labelText(party->getRoot(), "lb_level"), "LEVELII");
            EXPECT_FALSE(box.showing);
        } else {
            // A small screen may have no celebration instance at all or one that was never put on
            // stage. Both mean it is not shown.
            EXPECT_TRUE(party == nullptr || !party->isRunning());
            EXPECT_TRUE(box.showing);
            EXPECT_EQ(box.text, localizedText("L_NOTIFY_STABLE_LEVEL_UP"));
        }
    }
}

} // namespace
