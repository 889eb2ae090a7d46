// The resource-island screens on stage: the event screen's raid refused without a ticket and its
// dark island behind the town hall, the ticket shop through a day's tiers to its limit, the sword
// shop's empty place, the ranking's appended row and the list kept between showings, and the
// portal notice.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/ResIsland/ResIslandRankingGUI.h"
#include "Game/GUIs/ResIsland/ResIslandShops.h"
#include "Game/GUIs/ResIsland/SelectIslandGUI.h"
#include "Game/GUIs/WorldMap/ResIslandWorldMapNotify.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/WorldMap/ResIslandRankingData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// The tests lean on a few of these numbers: the elixir tiers under "51" cost 15, 25 and 35, which
// makes 75 for a full day, and "shopAres" has two packs, so places 0 and 1 are filled and place 2
// stays empty. "map" has an entry for town hall 5 alone.
constexpr const char* kConfig = R"({
  "config": {"darkTownhallLevel": 7},
  "shopTicket": {
    "50": [{"cost": 10, "num": 1}, {"cost": 20, "num": 2}, {"cost": 40, "num": 3}],
    "51": [{"cost": 15, "num": 1}, {"cost": 25, "num": 2}, {"cost": 35, "num": 3}],
    "52": [{"cost": 50, "num": 1}, {"cost": 60, "num": 1}, {"cost": 70, "num": 2}]
  },
  "shopAres": {"1": 30, "5": 120},
  "map": {"5": {"gold": 4000, "elixir": 5000, "darkElixir": 60}}
})";

class ResIslandScreens : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::useConfig({{"ResourcefulIsland.json", kConfig}});
        testing_support::recordPackets(sent);
        GameDataMgr* d = GameDataMgr::getInstance();
        d->myInfo.userId = 77;
        d->myInfo.name = "me";
        // Level 5 matches the "map" entry of the configuration and lies below darkTownhallLevel 7,
        // so a test starts with the dark island closed.
        d->myInfo.townHallLevel = 5;
        d->setMoney("coin", 1000);
        GameDataMgr::gameState = GameState::kOwnCity;
        // Both singletons are dropped after the configuration is in place. The next getInstance
        // builds them anew, without tickets, purchases or a chosen list left over from an earlier
        // test.
        ResIslandMgr::destroyInstance();
        ResIslandRankingData::destroyInstance();
    }
    void TearDown() override {
        // The recorder writes into `sent`, a member that dies with the fixture, so the observer is
        // cleared before the stage goes down.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // A failed ASSERT here leaves this helper only; the calling test is marked as failed but runs
    // on.
    void answer(int command, int code, const Body& body = Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, body)));
    }
    // Without an open dialog this gives an empty string, so a comparison with the expected text
    // fails in the ordinary way instead of reading through a null pointer.
    static std::string shown() {
        CustomDialog* box = CustomDialog::getCurInstance();
        return box && CustomDialog::isShowing() ? box->getText() : "";
    }
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(ResIslandScreens, ARaidWithoutATicketAsksToBuyOneAndTheDarkIslandWaitsForItsTownHall) {
    SelectIslandGUI* gui = SelectIslandGUI::getInstane();
    ASSERT_NE(gui, nullptr);
    ResIslandMgr::getInstance()->showSelectIslandGUI();
    CustomExt::UIWidget* root = gui->getRoot();
    EXPECT_EQ(labelText(root, "lb_gold_island_value"), "4,000");
    EXPECT_EQ(labelText(root, "lb_gold_ticket_num"), "0") << "nothing before the first reply";
    EXPECT_TRUE(isShown(root, "lb_level_require"));
    EXPECT_FALSE(isShown(root, "panel_attack_dElixir"));

    // The count is taken after the screen has opened, so packets sent while opening do not count
    // against the raid.
    const size_t before = sent.size();
    gui->raid(ResIslandMgr::kGold);
    EXPECT_EQ(shown(), localizedText("L_NEED_TO_BUY_TICKET"));
    EXPECT_EQ(sent.size(), before) << "no battle asked for";

    // Level 7 equals darkTownhallLevel, which shows that the bound is inclusive. The test changes
    // the player data first and then calls updateGUI, after which the two panels have changed
    // places.
    GameDataMgr::getInstance()->myInfo.townHallLevel = 7;
    gui->updateGUI();
    EXPECT_FALSE(isShown(root, "lb_level_require"));
    EXPECT_TRUE(isShown(root, "panel_attack_dElixir"));
}

TEST_F(ResIslandScreens, TheTicketShopFollowsTheDayToItsLimit) {
    BuyTicketGUI* shop = BuyTicketGUI::getInstane();
    ASSERT_NE(shop, nullptr);
    shop->startDialog();
    CustomExt::UIWidget* root = shop->getRoot();
    EXPECT_FALSE(hostedButton(root, "btn_buy_dElixir")->isEnabled()) << "below the dark island's town hall";
    // The reply is delivered inside the loop because a purchase still waiting for its answer
    // blocks the next one. The rounds cost 15, 25 and 35, taking the coins from 1000 to 925, and
    // the button must be enabled again before each of them.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(hostedButton(root, "btn_buy_elixir")->isEnabled()) << i;
        shop->buy(ResIslandMgr::kElixir);
        answer(event_cmd::RES_ISLAND_BUY_TICKET, 0);
    }
    EXPECT_EQ(labelText(root, "lb_elixir_ticket_buy_num"), "3/3");
    EXPECT_EQ(labelText(root, "lb_elixir_ticket_cost"), "35") << "the last tier's price";
    EXPECT_FALSE(hostedButton(root, "btn_buy_elixir")->isEnabled());
    EXPECT_EQ(GameDataMgr::getInstance()->getMoney("coin"), 1000 - 75);

    // Calling buy directly goes past the disabled button, so the limit has to hold in the purchase
    // itself: a dialog appears and the coins stay at 925.
    shop->buy(ResIslandMgr::kElixir);
    EXPECT_EQ(shown(), localizedText("L_LIMITED_BUY_RI_TICKET"));
    EXPECT_EQ(GameDataMgr::getInstance()->getMoney("coin"), 1000 - 75);
}

TEST_F(ResIslandScreens, ASwordPlaceWithoutAPackOffersNothing) {
    BuyAresSwordGUI* shop = BuyAresSwordGUI::getInstane();
    ASSERT_NE(shop, nullptr);
    shop->startDialog();
    CustomExt::UIWidget* root = shop->getRoot();
    // The suffix of the widget names is the place counted from 0, so "_1" is the second pack: 5
    // swords for 120.
    EXPECT_EQ(labelText(root, "lb_ares_sword_num_1"), "5");
    EXPECT_EQ(labelText(root, "lb_ares_sword_cost_1"), "120");
    EXPECT_FALSE(hostedButton(root, "btn_buy_ares_sword_2")->isEnabled());
    const size_t before = sent.size();
    shop->buy(2);
    EXPECT_EQ(sent.size(), before);
}

// 7066: `n` other players in gold, none in elixir and dark elixir.
Body rankingBody(int n) {
    Body b;
    b.byte(n);
    // A clan id of 0 means that no clan name and avatar follow, so the value comes next. The ids
    // start at 1000 and never meet the player's 77; the values fall from 500, so the rows arrive
    // already sorted.
    for (int i = 0; i < n; ++i) b.intv(1000 + i).str("p").intv(0).intv(500 - i);
    // The two zero counts stand for the elixir and dark elixir lists; a reply carries three lists,
    // and an empty one still needs its count.
    b.byte(0).byte(0);
    return b;
}

TEST_F(ResIslandScreens, TheRankingAppendsThePlayerAndKeepsTheListChosenLast) {
    ResIslandRankingGUI* gui = ResIslandRankingGUI::getInstane();
    ASSERT_NE(gui, nullptr);
    gui->startDialog();
    EXPECT_EQ(sent.back().command, event_cmd::RES_ISLAND_RANKING);
    gui->selectList(ResIslandRankingData::kGold);
    answer(event_cmd::RES_ISLAND_RANKING, 0, rankingBody(50));
    engine::TableView* table = gui->getTable();
    ASSERT_NE(table, nullptr);
    // The 50 rows of the reply do not contain user 77, so the player's own row is added behind
    // them at index 50.
    ASSERT_EQ(gui->numberOfCellsInTableView(table), 51);
    auto* last = dynamic_cast<ResIslandRankingViewCell*>(gui->tableCellAtIndex(table, 50));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(labelText(last->getRow(), "lb_top"), "50+");
    EXPECT_EQ(labelText(last->getRow(), "lb_name"), "me");
    EXPECT_FALSE(isShown(last->getRow(), "panel_clan_avatar")) << "no clan";

    gui->selectList(ResIslandRankingData::kDarkElixir);
    ASSERT_EQ(gui->numberOfCellsInTableView(table), 1);
    auto* only = dynamic_cast<ResIslandRankingViewCell*>(gui->tableCellAtIndex(table, 0));
    ASSERT_NE(only, nullptr);
    // The rank of an appended row is the number of listed players with a plus sign, which for an
    // empty list gives "0+".
    EXPECT_EQ(labelText(only->getRow(), "lb_top"), "0+");

    // The choice lives in ResIslandRankingData and not in the dialog, so closing and opening again
    // must neither reset it nor highlight another list's button.
    gui->closeDialog();
    gui->startDialog();
    EXPECT_EQ(ResIslandRankingData::getInstance()->getSelected(), ResIslandRankingData::kDarkElixir);
    EXPECT_TRUE(isShown(gui->getRoot(), "bg_btn_dElixir"));
    EXPECT_FALSE(isShown(gui->getRoot(), "bg_btn_elixir"));
}

TEST_F(ResIslandScreens, AcceptingThePortalNoticeMarksItSeen) {
    ResIslandWorldMapNotify* notice = ResIslandWorldMapNotify::getInstane();
    ASSERT_NE(notice, nullptr);
    notice->startDialog();
    EXPECT_FALSE(ResIslandMgr::getInstance()->notifyShown);
    // The check before this call shows that opening the notice is not enough to set the flag. The
    // handler is called with a null sender, so it has to work without one.
    notice->accept(nullptr, 0);
    EXPECT_TRUE(ResIslandMgr::getInstance()->notifyShown);
}

} // namespace
