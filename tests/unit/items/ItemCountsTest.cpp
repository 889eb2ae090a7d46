// How the item windows count: the hold-to-repeat timing, the resource packs' steps between 1 and
// the stack, the time items capped by the stack, by 50 per job and by the time left, and what the
// two windows show and spend.
#include "support/CityData.h"
#include "ItemStage.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/RepeatButtons.h"
#include "Game/GUIs/Items/UseItemGUI.h"
#include "Game/Items/HoldRepeat.h"
#include "Game/Items/ItemCounters.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using item_counters::PackCount;
using item_counters::ReduceCount;
using wire_bytes::Body;

constexpr long kNow = 1767225600;

// The steps of a hold of `seconds` in frames of 1/60 s, with the release's own.
int stepsOfHold(float seconds) {
    HoldRepeat hold;
    hold.press();
    int steps = 0;
    for (float t = 0; t + 1e-6f < seconds; t += 1.f / 60) steps += hold.advance(1.f / 60);
    return steps + hold.release();
}

TEST(HoldRepeatTiming, TheFirstStepAfterHalfASecondThenEveryTenth) {
    const struct {
        float held;
        int steps;
    } cases[] = {{0.1f, 1}, {0.45f, 1}, {0.55f, 1}, {0.65f, 2}, {1.0f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        EXPECT_EQ(stepsOfHold(c.held), c.steps);
    }
    HoldRepeat idle;
    EXPECT_EQ(idle.advance(5), 0) << "nothing without a press";
    EXPECT_EQ(idle.release(), 0);
}

// A tap adds one; holding on 100 packs reaches 100 and stays; "-" never goes below 1.
TEST(PackCounting, StepsStayBetweenOneAndTheStack) {
    PackCount tap;
    tap.pressed();
    tap.plus(100);
    EXPECT_EQ(tap.n, 2);
    PackCount hold;
    hold.pressed();
    for (int i = 0; i < 200; ++i) hold.plus(100);
    EXPECT_EQ(hold.n, 100);
    // The steps grow while held: 1, 1, 1, 1, 2, ...
    PackCount growing;
    growing.pressed();
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        growing.plus(1000);
        seen.push_back(growing.n);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 7, 9}));
    PackCount down;
    down.n = 3;
    down.pressed();
    for (int i = 0; i < 10; ++i) down.minus();
    EXPECT_EQ(down.n, 1);
}

// 48 items used on a job allow 2 more; the stack caps too; once the items cover the time left,
// "+" adds nothing more (an item that would remove no time is not spent).
TEST(ReduceCounting, CappedByTheJobTheStackAndTheTimeLeft) {
    const struct {
        const char* name;
        long long remaining;
        int used;
        int stack;
        int most;
    } cases[] = {
        {"48 used", 100000, 48, 10, 2},
        {"stack of 3", 100000, 0, 3, 3},
        {"time covered by 2", 1100, 0, 10, 2},
        {"time covered by 3", 1500, 0, 10, 3},
        {"time exactly covered by 2", 1200, 0, 10, 2},
        {"50 used", 100000, 50, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReduceCount count = ReduceCount::forJob(c.remaining, c.used, 600);
        for (int i = 0; i < 60; ++i) count.plus(c.stack);
        EXPECT_EQ(count.n, c.most);
        count.minus();
        count.minus();
        count.minus();
        EXPECT_EQ(count.n, std::max(0, c.most - 3));
    }
}

class CountWindows : public item_testing::ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        Utility::setCurTime(kNow);
    }
    static DataInventoryItem stack(int id, int type, int count, int value) {
        return item_testing::stack(id, type, 1, count, value);
    }
};

// 5 packs of 3000 with 10 000 free: the storage shown is capped at the capacity, and the accept
// asks before overfilling it.
TEST_F(CountWindows, ThePacksWindowShowsTheStorageCappedAndAsksOnAccept) {
    testing_support::giveCapacities(20000, 1000, 0);
    data()->setMoney("gold", 10000);
    data()->itemList = {stack(61, 1, 5, 3000)};
    UseItemGUI* window = UseItemGUI::getInstance();
    ASSERT_NE(window, nullptr);
    window->startWithItem(data()->itemList[0]);
    for (int i = 0; i < 10; ++i) window->plusStep();
    EXPECT_EQ(window->getNumber(), 5);
    EXPECT_EQ(layout_widgets::labelText(window->getRoot(), "sum"), Utility::standardNumber(15000));
    EXPECT_EQ(layout_widgets::labelText(window->getRoot(), "total_resource"), Utility::standardNumber(20000));
    window->accept(nullptr, 0);
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::USE_RES_ITEM), 0) << "the storage question comes first";
    EXPECT_EQ(data()->itemList[0].count, 5);
}

// The time items' window spends the chosen items on the job: the stack drops, 10003 carries the
// stack's id, the count, the object and its code. Without items, or on an idle object, nothing opens.
TEST_F(CountWindows, TheTimeItemsWindowSpendsOnTheJob) {
    auto* object = testing_support::addObject<MapObject>(31, "BAR_1", MapObject::kStateUpgrading, 2);
    object->duration = 3600;
    object->startTime = kNow;
    ReduceTimeGUI* window = ReduceTimeGUI::getInstance();
    window->startWithBuilding(object);
    EXPECT_FALSE(window->isShowing()) << "no time items held";
    data()->itemList = {stack(62, 4, 3, 600)};
    window->startWithBuilding(object);
    ASSERT_TRUE(window->isShowing());
    window->plusStep();
    window->plusStep();
    EXPECT_EQ(layout_widgets::labelText(window->getRoot(), "sum"), Utility::timeToShortString(2400));
    window->accept(nullptr, 0);
    EXPECT_EQ(data()->itemList[0].count, 1);
    EXPECT_EQ(object->reduceItemCount, 2);
    const testing_support::SentPacket* p = testing_support::lastOf(sent, player_cmd::USE_TIME_ITEM);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->body, Body().intv(62).shortv(2).intv(31).str("BAR_1").bytes());

    object->state = MapObject::kStateNormal;
    ReduceTimeGUI::destroyInstance();
    ReduceTimeGUI::getInstance()->startWithBuilding(object);
    EXPECT_FALSE(ReduceTimeGUI::getInstance()->isShowing()) << "an idle object has no job to shorten";
}

// The window's "+" through real touches: a tap is one step, a hold repeats.
TEST_F(CountWindows, ThePlusButtonStepsOnATapAndRepeatsWhileHeld) {
    data()->itemList = {stack(63, 1, 100, 10)};
    UseItemGUI* window = UseItemGUI::getInstance();
    window->startWithItem(data()->itemList[0]);
    for (int i = 0; i < 30; ++i) step(1.f / 60);
    RepeatButtons* repeat = window->getRepeat();
    ASSERT_NE(repeat, nullptr);
    repeat->pressPlus(nullptr, 0);
    repeat->releasePlus(nullptr, 0);
    EXPECT_EQ(window->getNumber(), 2) << "a tap";
    repeat->pressPlus(nullptr, 0);
    for (int i = 0; i < 60 * 5; ++i) step(1.f / 60);
    repeat->releasePlus(nullptr, 0);
    EXPECT_EQ(window->getNumber(), 100) << "held to the stack";
}

} // namespace
