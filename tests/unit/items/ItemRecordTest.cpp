// The item record: its keys and names, the resource packs' use (the storage question, the credit
// under the cap, 10005), what a tap on a held item opens, the level-investment chest, and the
// inventory's uranium entry.
#include "support/CityData.h"
#include "ItemStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"
#include "Game/GUIs/Items/UpgradeJewels.h"
#include "Game/GUIs/Items/UseItemGUI.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/ItemsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using item_testing::stack;
using wire_bytes::Body;

constexpr const char* kItems = R"({"1": {"1": {"value": 1000}}, "3": {"1": {"value": 200}},
    "49": {"9": {"value": 0}}})";
// The town hall's highest level.
constexpr const char* kCaps = R"({"TOW_1": 10})";

class ItemRecord : public item_testing::ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        testing_support::useConfig({{"Item.json", kItems}, {"BuildCap.json", kCaps}});
    }
    // The body of the last 10005 (none: empty).
    std::vector<char> lastUse() const {
        const testing_support::SentPacket* p = testing_support::lastOf(sent, player_cmd::USE_RES_ITEM);
        return p ? p->body : std::vector<char>();
    }
    static std::vector<char> useBody(int id, int n) { return Body().intv(id).shortv(n).bytes(); }
};

TEST_F(ItemRecord, KeysAndNames) {
    const struct {
        int type;
        int level;
        std::string byType;
        std::string byLevel;
    } cases[] = {
        {0, 1, "g1", "g1"},
        {0, 5, "g5", "g5"},
        {9, 3, "ITEM_9", "ITEM_9_3"},
        {12, 1, "ITEM_12", "ITEM_12_1"},
        {201, 1, "ITEM_201", "ITEM_201_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byLevel);
        const DataInventoryItem item = stack(0, c.type, c.level, 1);
        EXPECT_EQ(item.getType(true), c.byType);
        EXPECT_EQ(item.getType(false), c.byLevel);
        EXPECT_EQ(item.iconFrame(), "kho_do/" + c.byLevel + ".png");
    }
    // The name fills its "%d" with the level; an event card is named by its level's key.
    EXPECT_EQ(stack(0, 9, 3, 1).getName(), localizedText("ITEM_9"));
    EXPECT_EQ(stack(0, 39, 2, 1).getName(), localizedText("ITEM_39_2"));
    EXPECT_EQ(stack(0, 39, 1, 1).getInfo().find("%"), std::string::npos) << stack(0, 39, 1, 1).getInfo();
}

TEST_F(ItemRecord, TheEventCardsDaysAndFigures) {
    EventConfig::eventCardGiftDayNumber = 30;
    EventConfig::eventCardDailyGift = 15;
    const long now = 1767225600; // 2026-01-01 00:00 UTC
    Utility::setCurTime(now);
    // Without the card held: the configured days and " " + "L_DAY".
    const std::string notHeld = stack(0, 39, 1, 1).getInfo();
    EXPECT_EQ(notHeld, [] {
        std::string t = localizedText("information_ITEM_39_1");
        for (const std::string& value : {std::string("15"), std::string("30"), " " + localizedText("L_DAY")}) {
            const size_t at = std::min(t.find("%d"), t.find("%s"));
            if (at == std::string::npos) break;
            t.replace(at, 2, value);
        }
        return t;
    }());
}

// Three packs of 1000 gold with 2500 free: the box asks, and its yes spends three, offers 3000 to
// the storage (2500 taken) and tells the server (id, 3). With room enough nothing is asked.
TEST_F(ItemRecord, GoldPacksAskBeforeOverfillingTheStorage) {
    const struct {
        const char* name;
        long long gold;
        bool asks;
        long long goldAfter;
    } cases[] = {
        {"2500 free", 2500, true, 5000},
        {"3000 free", 2000, false, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::giveCapacities(5000, 5000, 0);
        data()->setMoney("gold", c.gold);
        data()->itemList = {stack(71, 1, 1, 5, 1000)};
        sent.clear();
        data()->itemList[0].useItem(3);
        EXPECT_EQ(testing_support::shownMessageBox().showing, c.asks);
        if (c.asks) {
            EXPECT_EQ(testing_support::countOf(sent, player_cmd::USE_RES_ITEM), 0) << "nothing before the yes";
            EXPECT_EQ(data()->itemList[0].count, 5);
            ASSERT_TRUE(testing_support::tapMessageBoxAccept());
            settle();
        }
        EXPECT_EQ(data()->itemList[0].count, 2);
        EXPECT_EQ(data()->itemList[0].useCount, 0);
        EXPECT_EQ(data()->getMoney("gold"), c.goldAfter);
        EXPECT_EQ(lastUse(), useBody(71, 3));
    }
}

// Dark elixir is not capped by the storage: the packs credit exactly the free room (0 when full)
// and the server still hears of every pack used.
TEST_F(ItemRecord, DarkElixirPacksCreditOnlyTheFreeRoom) {
    const struct {
        long long held;
        long long after;
    } cases[] = {{900, 1000}, {1000, 1000}, {0, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        testing_support::giveCapacities(1000, 1000, 1000);
        data()->setMoney("darkElixir", c.held);
        data()->itemList = {stack(72, 3, 1, 2, 200)};
        data()->itemList[0].useCount = 2;
        data()->itemList[0].doUseItem();
        EXPECT_EQ(data()->getMoney("darkElixir"), c.after);
        EXPECT_EQ(lastUse(), useBody(72, 2));
        EXPECT_EQ(data()->itemList[0].count, 0);
    }
}

// The accept of the storage question finds its stack again: a stack gone meanwhile is not used.
TEST_F(ItemRecord, AQuestionForAStackNoLongerHeldSpendsNothing) {
    testing_support::giveCapacities(1000, 1000, 0);
    data()->setMoney("gold", 900);
    data()->itemList = {stack(73, 1, 1, 4, 1000)};
    data()->itemList[0].useItem(1);
    data()->itemList.clear();
    ASSERT_TRUE(testing_support::tapMessageBoxAccept());
    settle();
    EXPECT_EQ(data()->getMoney("gold"), 900);
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::USE_RES_ITEM), 0);
}

TEST_F(ItemRecord, OtherItemsOnlyCountDown) {
    data()->itemList = {stack(74, 10, 1, 3)};
    data()->itemList[0].useItem(5);
    EXPECT_EQ(data()->itemList[0].count, 0) << "never below 0";
    EXPECT_TRUE(sent.empty());
}

// What a tap on a held stack opens, by type; a type without an action does nothing.
TEST_F(ItemRecord, ATapOnAHeldItemOpensItsWindow) {
    testing_support::giveCapacities(5000, 5000, 0);
    const struct {
        int type;
        bool useWindow;
        bool jewelWindow;
        int luckyRequests;
        int countAfter;
    } cases[] = {
        {1, true, false, 0, 4},   {3, true, false, 0, 4},   {9, false, true, 0, 4},
        {30, false, false, 1, 3}, {10, false, false, 0, 4}, {99, false, false, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        UseItemGUI::destroyInstance();
        UpgradeJewels::destroyInstance();
        sent.clear();
        data()->itemList = {stack(80, c.type, 1, 4, 100)};
        data()->itemList[0].showUseGUI();
        settle();
        const UseItemGUI* use = UseItemGUI::getCurInstance();
        EXPECT_EQ(use && use->isRunning(), c.useWindow);
        if (c.useWindow) EXPECT_EQ(use->getItem().id, 80);
        const UpgradeJewels* jewels = UpgradeJewels::getCurInstance();
        EXPECT_EQ(jewels && jewels->isRunning(), c.jewelWindow);
        EXPECT_EQ(testing_support::countOf(sent, event_cmd::OPEN_LUCKY_ITEM), c.luckyRequests);
        EXPECT_EQ(data()->itemList[0].count, c.countAfter);
    }
}

// A level-8 chest under a town hall of 7 only says so; under 8 (the highest being 10) the gift
// list shows the chest's content and the level-9 chest, and its accept takes the reward.
TEST_F(ItemRecord, TheLevelInvestmentChestOpensFromItsTownHallLevel) {
    LevelInvestmentData* investment = LevelInvestmentData::getInstance();
    investment->chests[8] = {stack(0, 0, 1, 300), stack(0, 16, 1, 5000)};
    for (int townHall : {7, 8}) {
        SCOPED_TRACE(townHall);
        data()->myInfo.townHallLevel = townHall;
        FriendInviteGiftDialog::destroyInstance();
        data()->itemList = {stack(90, 49, 8, 1)};
        data()->itemList[0].showUseGUI();
        settle();
        EXPECT_EQ(investment->claimLevel, 8);
        const FriendInviteGiftDialog* gifts = FriendInviteGiftDialog::getCurInstance();
        if (townHall == 7) {
            EXPECT_TRUE(gifts == nullptr || !gifts->isRunning()) << "only the notice";
            continue;
        }
        ASSERT_NE(gifts, nullptr);
        EXPECT_TRUE(gifts->isRunning());
        EXPECT_EQ(gifts->getMode(), ItemsView::kGiftListReceive);
        const std::vector<DataInventoryItem>& shown = gifts->getItems();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].type, 0);
        EXPECT_EQ(shown[1].type, 16);
        EXPECT_EQ(shown[2].type, 49);
        EXPECT_EQ(shown[2].level, 9);
    }
    const int before = investment->getRewardsTaken();
    FriendInviteGiftDialog::getCurInstance()->onButtonClick(nullptr, 0);
    EXPECT_EQ(investment->getRewardsTaken(), before + 1);
    investment->chests.clear();
}

// Every item list leaves the uranium as the inventory's last entry, also an empty one.
TEST_F(ItemRecord, TheUraniumEntryFollowsEveryItemList) {
    data()->myInfo.uranium = 77;
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        Body b;
        b.shortv(n);
        for (int i = 0; i < n; ++i) b.intv(i + 1).byte(1).byte(1).intv(3);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::GET_ITEM_INFO, 0, b)));
        ASSERT_EQ(data()->itemList.size(), static_cast<size_t>(n + 1));
        EXPECT_EQ(data()->itemList.back().type, 201);
        EXPECT_EQ(data()->itemList.back().count, 77);
    }
}

} // namespace
