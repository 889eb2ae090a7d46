// Uranium bought for G: the amount within the week's remainder, its price, one purchase at a time
// with its G held until the answer (given back on a refusal), the server's amount credited once,
// and the dialog with and without a clan.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/WorldMap/UraniumDialogs.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/WorldMap/UraniumConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout_widgets::labelText;
using wire_bytes::Body;

// The clan reply names the buyer by user id, so the tests put this id into it to make the purchase
// the player's own.
constexpr int kMe = 4242;

class Uranium : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordPackets(sent);
        // At a price of 0.5 the first amount of 100 costs 50, so the 100 coins given below pay for
        // two such purchases. With a rate of 10, buying 100 contributes 10 to the clan.
        testing_support::useConfig({{"Uranium.json", R"({"config": {"unit": 100, "maxBuy": 1000, "contributedRate": 10,
                                                                "price": 0.5, "maxContribution": 5000}})"}});
        // Dropped after the new configuration is set, so that the next getInstance does not return
        // values read for an earlier test.
        UraniumConfig::destroyInstance();
        GameDataMgr* d = data();
        d->myInfo.userId = kMe;
        d->myInfo.clan.id = 5;
        d->myInfo.clan.uranium = 0;
        d->myInfo.uraniumBoughtThisWeek = 0;
        // Ample room keeps storage from bounding the amounts, which leaves the weekly limit of
        // 1000 as the bound under test.
        testing_support::giveUraniumRoom(100000);
        d->setMoney("uranium", 0);
        d->setMoney("coin", 100);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static CityMgr* city() { return CityMgr::getInstance(); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(Uranium, StepsStayWithinTheWeeksRemainderAndThePriceIsTruncated) {
    const UraniumConfig& c = *UraniumConfig::getInstance();
    bool capped = false;
    // The step asks for 200, but 1000 - 950 leaves 50, so the result is smaller than the amount it
    // started from. `capped` reports this, and the next call has to set it back to false.
    EXPECT_EQ(c.plus(100, 950, capped), 50);
    EXPECT_TRUE(capped);
    EXPECT_EQ(c.plus(100, 0, capped), 200);
    EXPECT_FALSE(capped);
    EXPECT_EQ(c.minus(0), 0);
    // One unit less than 50 would be -50; the amount stops at 0.
    EXPECT_EQ(c.minus(50), 0);
    EXPECT_EQ(c.firstAmount(950), 50);
    EXPECT_EQ(c.firstAmount(1000), 0);
    // 101 times 0.5 is 50.5, and the fraction is dropped.
    EXPECT_EQ(c.cost(101), 50);
}

TEST_F(Uranium, OneTapOnAddNearTheWeeksLimitGivesTheRemainderWithTheNotice) {
    BuyUraniumGUI* buy = BuyUraniumGUI::getInstance();
    buy->startDialog();
    EXPECT_EQ(buy->getAmount(), 100);
    // The week's count changes while the dialog is open with 100 chosen. The tap on add has to
    // measure against the new remainder, so the amount falls to 50 and the price to 25.
    data()->myInfo.uraniumBoughtThisWeek = 950;
    fr::Button* add = layout_widgets::hostedButton(buy->getRoot(), "buttonAdd");
    ASSERT_NE(add, nullptr);
    buy->onAmount(add, 0);
    EXPECT_EQ(buy->getAmount(), 50);
    EXPECT_EQ(labelText(buy->getRoot(), "labelNum"), "50");
    EXPECT_EQ(labelText(buy->getRoot(), "cost"), "25");
    const std::vector<std::string> notices = testing_support::noticeTexts();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "You may buy 1,000 uranium a week.");
}

TEST_F(Uranium, ARefusedPurchaseGivesTheGBackAndOnlyOneWaitsAtATime) {
    ASSERT_TRUE(city()->buyUranium(100, 50));
    EXPECT_EQ(data()->getMoney("coin"), 50);
    // The remaining 50 coins would cover this purchase too, so it is the waiting one that blocks
    // it. The packet count stays at 1.
    EXPECT_FALSE(city()->buyUranium(100, 50));
    EXPECT_EQ(sentCount(player_cmd::BUY_URANIUM), 1);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_URANIUM, 5, Body())));
    EXPECT_EQ(data()->getMoney("coin"), 100);
    EXPECT_EQ(data()->getMoney("uranium"), 0);
    EXPECT_EQ(city()->getUraniumBuying(), 0);
    // A late answer for the player finds no purchase: nothing is paid for twice.
    ASSERT_TRUE(city()->buyUranium(100, 50));
    // Success arrives as the clan command and not as a reply to the purchase. It credits the
    // uranium, the week's count and the clan's share of 10, and it ends the waiting purchase.
    ASSERT_TRUE(
        reply_fixtures::deliver(wire_bytes::reply(clan_cmd::CLAN_URANIUM, 0, Body().intv(kMe).str("").intv(100))));
    EXPECT_EQ(data()->getMoney("uranium"), 100);
    EXPECT_EQ(data()->myInfo.uraniumBoughtThisWeek, 100);
    EXPECT_EQ(data()->myInfo.clan.uranium, 10);
    // No purchase is waiting any more, so this refusal must not return coins: they stay at 50 and
    // do not go back to 100.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_URANIUM, 5, Body())));
    EXPECT_EQ(data()->getMoney("coin"), 50);
}

TEST_F(Uranium, NothingIsBoughtOnceTheWeeksLimitIsReached) {
    // An amount of 0 is refused even with the whole week's allowance left.
    EXPECT_FALSE(city()->buyUranium(0, 0));
    data()->myInfo.uraniumBoughtThisWeek = 1000;
    BuyUraniumGUI* buy = BuyUraniumGUI::getInstance();
    buy->startDialog();
    EXPECT_EQ(buy->getAmount(), 0);
    ASSERT_NE(buy->getOk(), nullptr);
    EXPECT_FALSE(buy->getOk()->isEnabled());
    // accept is called past the disabled button, so the handler itself has to refuse an amount of
    // 0.
    buy->accept(buy->getOk(), 0);
    EXPECT_EQ(sentCount(player_cmd::BUY_URANIUM), 0);
}

TEST_F(Uranium, APlayerWithoutAClanStillBuys) {
    data()->myInfo.clan.id = 0;
    BuyUraniumGUI* buy = BuyUraniumGUI::getInstance();
    buy->startDialog();
    // The label keeps the name of its usual text key and shows another text when the clan id is 0.
    // The contribution beside it is still worked out as 10.
    EXPECT_EQ(labelText(buy->getRoot(), "L_MAX_CONTRIBUTION_CLAN"), localizedText("L_NO_CONTRIBUTION_CLAN"));
    EXPECT_EQ(labelText(buy->getRoot(), "labelContribution"), "10");
    buy->accept(buy->getOk(), 0);
    EXPECT_EQ(sentCount(player_cmd::BUY_URANIUM), 1);
    EXPECT_EQ(data()->getMoney("coin"), 50);
}

} // namespace
