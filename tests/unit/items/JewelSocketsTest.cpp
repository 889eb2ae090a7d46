// Jewels and sockets: the pending jewels sent in one 2021 in socket order, only below the
// decoration's level; the opening with keys (2020) and its answer; a socketed jewel raised with
// two loose ones (2023); the merge's numbers and 2022; the buff with the jewels.
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "ItemStage.h"
#include "support/WireBytes.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/InsertJewels.h"
#include "Game/GUIs/Items/UpgradeJewels.h"
#include "Game/Items/JewelSockets.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jewel_sockets::Outcome;
using wire_bytes::Body;

constexpr const char* kDecorations = R"({"DEC_2": {"1": {"buff": 3, "coin": 80, "time": 0, "width": 2, "height": 2,
    "typeBuff": "HP_DEF"}}})";
constexpr const char* kSlots = R"({"1": {"numSlot": 1}, "2": {"numSlot": 2, "requirePrick": 2, "percentOpenSlot": 50,
    "addPercentIfOpenFail": 10}, "3": {"numSlot": 3, "requirePrick": 3}, "4": {"numSlot": 4, "requirePrick": 3},
    "9": {"numSlot": 9}})";
constexpr const char* kGems = R"({"9": {"1": {"buff": 0.5, "requireUp": 3}, "2": {"buff": 1.0, "requireUp": 3},
    "5": {"buff": 2.5, "requireUp": 3}, "6": {"buff": 3.0, "requireUp": 3}, "9": {"buff": 5.0, "requireUp": 4}}})";

DataInventoryItem jewel(int id, int level, int count) {
    return item_testing::stack(id, DataInventoryItem::kJewel, level, count);
}

class JewelSockets : public item_testing::ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        testing_support::useConfig(
            {{"Decoration.json", kDecorations}, {"EnchasingGemDeco.json", kSlots}, {"Gem.json", kGems}});
    }
    // A decoration of that level whose sockets are as given (the rest locked).
    static DecorationObject* decoration(int level, std::vector<int> sockets) {
        auto* d = testing_support::addObject<DecorationObject>(13, "DEC_2", 2, level);
        d->config = JsonMgr::getInstance()->getDataDEC("DEC_2", 1);
        for (int i = 0; i < DecorationObject::kJewelSlots; ++i)
            d->jewelSlots[i] = i < static_cast<int>(sockets.size()) ? sockets[i] : DecorationObject::kSlotLocked;
        return d;
    }
};

constexpr int kEmpty = DecorationObject::kSlotEmpty;
constexpr int kOpenable = DecorationObject::kSlotOpen;

// Three pending jewels go in one 2021: the count, then socket + 1, 9 and the level per socket in
// socket order; each stack gives one jewel.
TEST_F(JewelSockets, PendingJewelsGoInOneRequestInSocketOrder) {
    DecorationObject* d = decoration(4, {kEmpty, kEmpty, kEmpty, kEmpty});
    data()->itemList = {jewel(501, 1, 2), jewel(502, 2, 1)};
    jewel_sockets::Pending pending = jewel_sockets::nonePending();
    pending[2] = 501;
    pending[0] = 502;
    pending[3] = 501;
    EXPECT_EQ(jewel_sockets::insertPending(*d, pending), Outcome::Done);
    const testing_support::SentPacket* p = last(city_cmd::INSERT_JEWELS);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->body,
              Body().intv(13).byte(3).byte(1).byte(9).byte(2).byte(3).byte(9).byte(1).byte(4).byte(9).byte(1).bytes());
    EXPECT_EQ(d->jewelSlots[0], 9);
    EXPECT_EQ(d->jewelLevels[0], 2);
    EXPECT_EQ(d->jewelLevels[2], 1);
    EXPECT_EQ(data()->getDataItemById(501)->count, 0);
    EXPECT_EQ(data()->getDataItemById(502)->count, 0);
}

// A level-4 decoration takes jewels only in its sockets 0 to 3, even with higher ones open.
TEST_F(JewelSockets, ADecorationTakesJewelsOnlyBelowItsLevel) {
    DecorationObject* d = decoration(4, {9, 9, 9, kEmpty, kEmpty, kEmpty});
    d->jewelLevels[0] = d->jewelLevels[1] = d->jewelLevels[2] = 1;
    jewel_sockets::Pending pending = jewel_sockets::nonePending();
    EXPECT_EQ(jewel_sockets::socketForJewel(*d, pending), 3);
    pending[3] = 501;
    EXPECT_EQ(jewel_sockets::socketForJewel(*d, pending), -1) << "socket 4 is beyond level 4";
    // A pending choice beyond the level is never sent.
    data()->itemList = {jewel(501, 1, 5)};
    pending[4] = 501;
    jewel_sockets::insertPending(*d, pending);
    const testing_support::SentPacket* p = last(city_cmd::INSERT_JEWELS);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->body, Body().intv(13).byte(1).byte(4).byte(9).byte(1).bytes());
    EXPECT_EQ(d->jewelSlots[4], kEmpty);
}

// In the window: a jewel tapped goes to the first free socket and leaves the list's count; a tap
// on that socket gives it back.
TEST_F(JewelSockets, TheWindowsPendingJewelComesBackOnItsSocketsTap) {
    DecorationObject* d = decoration(3, {kEmpty, kEmpty});
    data()->itemList = {jewel(501, 1, 2)};
    InsertJewels* window = InsertJewels::getInstance();
    ASSERT_NE(window, nullptr);
    window->startWithDec(d);
    ASSERT_EQ(window->shownJewels().size(), 1u);
    EXPECT_EQ(window->shownJewels()[0].second, "x2");
    window->selectItem(501);
    EXPECT_EQ(window->getPending()[0], 501);
    ASSERT_EQ(window->shownJewels().size(), 1u);
    EXPECT_EQ(window->shownJewels()[0].second, "x1");
    window->selectSlot(0);
    EXPECT_EQ(window->getPending()[0], jewel_sockets::kNoPending);
    EXPECT_EQ(window->shownJewels()[0].second, "x2");
    EXPECT_TRUE(sent.empty()) << "nothing is sent before the accept";
}

// Opening a socket takes "requirePrick" keys and raises the bonus before the answer; a yes opens
// the first openable socket and clears the bonus, a no keeps both.
TEST_F(JewelSockets, OpeningASocketWithKeys) {
    DecorationObject* d = decoration(2, {kEmpty, kOpenable});
    data()->itemList = {item_testing::stack(700, DataInventoryItem::kSocketKey, 1, 1)};
    const jewel_sockets::Pending none = jewel_sockets::nonePending();
    EXPECT_EQ(jewel_sockets::requestOpen(*d, none), Outcome::NeedKeys);
    EXPECT_EQ(last(city_cmd::OPEN_JEWEL_SLOT), nullptr);
    data()->itemList[0].count = 5;
    EXPECT_EQ(jewel_sockets::requestOpen(*d, none), Outcome::Done);
    EXPECT_EQ(data()->getNumOfItem(DataInventoryItem::kSocketKey), 3);
    EXPECT_EQ(d->openSlotBonus, 10);
    ASSERT_NE(last(city_cmd::OPEN_JEWEL_SLOT), nullptr);
    EXPECT_EQ(last(city_cmd::OPEN_JEWEL_SLOT)->body, Body().intv(13).byte(2).bytes());
    EXPECT_EQ(jewel_sockets::openChance(*d, JsonMgr::getInstance()->configUpgradeDEC(2)), 60);

    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::OPEN_JEWEL_SLOT, 0, Body().byte(0).intv(13))));
    EXPECT_EQ(d->jewelSlots[1], kOpenable) << "refused";
    EXPECT_EQ(d->openSlotBonus, 10);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::OPEN_JEWEL_SLOT, 0, Body().byte(1).intv(13))));
    EXPECT_EQ(d->jewelSlots[1], kEmpty);
    EXPECT_EQ(d->openSlotBonus, 0);
    // An answer naming no decoration of the city changes nothing.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::OPEN_JEWEL_SLOT, 0, Body().byte(1).intv(999))));
}

// A socketed level-5 jewel rises with two loose level-5 jewels; a level-9 one is refused.
TEST_F(JewelSockets, ASocketedJewelRisesWithTwoLooseOnes) {
    const struct {
        const char* name;
        int level;
        int loose;
        Outcome outcome;
        int looseAfter;
    } cases[] = {
        {"two loose", 5, 2, Outcome::Done, 0},
        {"one loose", 5, 1, Outcome::NeedJewels, 1},
        {"level 9", 9, 4, Outcome::MaxLevel, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        DecorationObject* d = decoration(2, {9, kEmpty});
        d->jewelLevels[0] = c.level;
        data()->itemList = {jewel(600, c.level, c.loose)};
        EXPECT_EQ(jewel_sockets::upgradeSocket(*d, 0), c.outcome);
        EXPECT_EQ(data()->getDataItemById(600)->count, c.looseAfter);
        const bool done = c.outcome == Outcome::Done;
        EXPECT_EQ(d->jewelLevels[0], done ? c.level + 1 : c.level);
        const testing_support::SentPacket* p = last(city_cmd::UPGRADE_INSERTED_JEWEL);
        ASSERT_EQ(p != nullptr, done);
        if (p) EXPECT_EQ(p->body, Body().intv(13).byte(1).bytes());
        data()->resetDataCity();
    }
}

// "requireUp" 3 with 10 held: the most is 3 and it uses 9; the merge spends them and sends 2022.
TEST_F(JewelSockets, TheMergesNumbers) {
    EXPECT_EQ(jewel_sockets::mergeMaximum(10, 3), 3);
    EXPECT_EQ(jewel_sockets::mergeCost(3, 10, 3), 9);
    EXPECT_EQ(jewel_sockets::mergeMaximum(2, 3), 1) << "at least one";
    EXPECT_EQ(jewel_sockets::mergePlus(3, 10, 3), 3) << "no more than the jewels make";
    EXPECT_EQ(jewel_sockets::mergeMinus(1), 1);

    data()->itemList = {jewel(801, 1, 10), jewel(802, 2, 1)};
    UpgradeJewels* window = UpgradeJewels::getInstance();
    ASSERT_NE(window, nullptr);
    window->startWithItem(data()->itemList[0]);
    window->setToMax(nullptr, 0);
    EXPECT_EQ(window->getNumber(), 3);
    EXPECT_EQ(layout_widgets::labelText(window->getRoot(), "num_to_use"), "9");
    window->accept(nullptr, 0);
    EXPECT_EQ(data()->getDataItemById(801)->count, 1);
    EXPECT_EQ(data()->getDataItemById(802)->count, 4);
    const testing_support::SentPacket* p = last(city_cmd::UPGRADE_JEWEL);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->body, Body().intv(801).shortv(3).bytes());
    // Too few left, and the last level, change nothing.
    sent.clear();
    EXPECT_EQ(jewel_sockets::merge(data()->itemList[0], 1), Outcome::NeedJewels);
    DataInventoryItem top = jewel(803, 9, 8);
    EXPECT_EQ(jewel_sockets::merge(top, 1), Outcome::MaxLevel);
    EXPECT_EQ(top.count, 8);
    EXPECT_TRUE(sent.empty());
}

// The buff shown counts the pending jewels; the player's buff follows inserted ones while the
// decoration is active.
TEST_F(JewelSockets, TheBuffCountsTheJewels) {
    DecorationObject* d = decoration(2, {kEmpty, kEmpty});
    data()->itemList = {jewel(901, 2, 1)};
    jewel_sockets::Pending pending = jewel_sockets::nonePending();
    pending[1] = 901;
    EXPECT_FLOAT_EQ(jewel_sockets::buffWithPending(*d, pending), 4.0f);
    d->setActive(true);
    const float before = data()->getBuff("HP_DEF");
    jewel_sockets::insertPending(*d, pending);
    EXPECT_FLOAT_EQ(data()->getBuff("HP_DEF"), before + 1.0f);
}

} // namespace
