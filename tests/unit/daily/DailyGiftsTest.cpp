// The calendar gifts: the seven days open as logged in and each collected once, the month gift
// one a day in order with no button past the month's last day, and the event gift's action run
// once however often its button is pressed.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/EventDailyGiftGUI.h"
#include "Game/GUIs/Event/GiftItem.h"
#include "Game/GUIs/Event/Login7dayGUI.h"
#include "Game/GUIs/Event/MonthGift.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/EventsView.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "support/SentPackets.h"

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;

// 2023-11-20 12:00 UTC, in a November of 30 days; the zone is UTC.
constexpr long kNovember20 = 1700481600;

// Shared ground for the gift tests: gift tables written as JSON, a player with 100 coins, a clock
// fixed at noon on 20 November, and a list of the packets sent. Each test sets its own login or
// month progress on top of this.
class DailyGifts : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        engine::SystemClock::setUtcOffsetSeconds(0);
        auto* defaults = engine::UserDefault::getInstance();
        std::string days = "{";
        // Builds keys d1 to d7, all with the same two rewards. The first has amount 5, which is
        // where the coin check of 100 + 5 = 105 comes from.
        for (int d = 1; d <= 7; ++d)
            days += std::string(d > 1 ? "," : "") + "\"d" + std::to_string(d) + R"(": {"0": {"1": 5}, "1": {"1": 2}})";
        defaults->setStringForKey("OnlineGift.json", days + "}");
        std::string month = "[";
        // The table has 31 entries although November has 30 days, so a hidden last button must
        // come from the calendar and not from a short table. Index 1 alone differs, holding the
        // 300 that the dark elixir check relies on.
        for (int i = 0; i < 31; ++i)
            month += std::string(i ? "," : "") + (i == 1 ? R"({"type": 18, "level": 1, "number": 300})"
                                                         : R"({"type": 0, "level": 1, "number": 10})");
        defaults->setStringForKey("MonthyGift.json", month + "]");
        // Both tables have to be stored before this call for the managers to start from them.
        JsonMgr::getInstance()->init();
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = 11;
        data->myInfo.coin = 100;
        CityMgr::getInstance();
        Utility::setCurTime(kNovember20);
        // Exactly 19 days before the fixed clock: (1700481600 - 1698840000) / 86400 = 19, the same
        // number the month tests put in monthDayCount.
        data->monthStart = 1698840000; // 2023-11-01 12:00
        // Recording starts last, so the packet counts cover only what a test does itself.
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The observer is static while the recorded list belongs to the fixture, so it is cleared
        // before the list is destroyed.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(DailyGifts, TheDaysLoggedInOpenAndEachIsCollectedOnce) {
    data->loginDayNumber = 3;
    data->receivedLoginDays = {1, 2};
    // Has to be asked before getInstance, which creates the window.
    EXPECT_FALSE(Login7dayGUI::haveInstance());
    Login7dayGUI* window = Login7dayGUI::getInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Login7dayGUI::haveInstance());
    window->startDialog();
    step(1.f / 60);
    // Days 1 and 2 show the received image and hide their button, day 3 has a visible, enabled
    // button, and days 4 to 7 have visible but disabled ones. A collected day's button stays
    // enabled while hidden, hence d <= 3 rather than d == 3.
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        auto* row = dynamic_cast<GiftItem*>(window->tableCellAtIndex(window->getTable(), d - 1));
        ASSERT_NE(row, nullptr);
        fr::Button* button = hostedButton(row->getSlot(), "button");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(isShown(row->getSlot(), "received_img"), d <= 2);
        EXPECT_EQ(button->isVisible(), d > 2);
        EXPECT_EQ(button->isEnabled(), d <= 3);
    }
    // Only the first call may count: the second repeats a collected day, and day 4 is beyond
    // loginDayNumber.
    window->getReward(3);
    window->getReward(3);
    window->getReward(4);
    EXPECT_EQ(testing_support::countOf(sent, event_cmd::RECEIVE_DAILY_BONUS), 1);
    EXPECT_EQ(data->myInfo.coin, 105);
    EXPECT_EQ(data->receivedLoginDays, (std::vector<int>{1, 2, 3}));
    Login7dayGUI::destroyInstance();
    EXPECT_FALSE(Login7dayGUI::haveInstance());
}

TEST_F(DailyGifts, AThirtyDayMonthShowsThirtyButtons) {
    data->monthDayCount = 19;
    data->monthSecondValue = 0;
    MonthGift* window = MonthGift::getInstance();
    ASSERT_NE(window, nullptr);
    window->startDialog();
    EXPECT_EQ(MonthGift::lastDayOfMonth(kNovember20), 30);
    // Buttons are indexed from zero, so index 29 is day 30 and later ones exist but stay hidden.
    for (int i = 0; i < MonthGift::kDays; ++i) EXPECT_EQ(window->buttonAt(i)->isVisible(), i < 30) << i;
    // With monthSecondValue at 0, index 0 is already taken and index 1 is the next to collect.
    EXPECT_NE(window->buttonAt(1)->getChildByTag(MonthGift::kSelectionTag), nullptr);
    EXPECT_NE(window->buttonAt(0)->getChildByTag(MonthGift::kFinishedTag), nullptr);
}

TEST_F(DailyGifts, AMonthGiftTappedTwiceIsTakenOnceAndOnlyInOrder) {
    data->monthDayCount = 19;
    data->monthSecondValue = 0;
    MonthGift* window = MonthGift::getInstance();
    window->startDialog();
    window->getReward(2); // not the next one
    EXPECT_EQ(testing_support::countOf(sent, event_cmd::GET_MONTH_GIFT), 0);
    // Zero capacity is the precondition for the last check: the gift is still sent and the
    // progress moves on, but the balance must not change.
    ASSERT_EQ(data->getMaxCapacity("darkElixir"), 0);
    const long long darkBefore = data->getMoney("darkElixir");
    window->getReward(1);
    window->getReward(1);
    window->getReward(2); // the next one, but one was taken today
    EXPECT_EQ(testing_support::countOf(sent, event_cmd::GET_MONTH_GIFT), 1);
    EXPECT_EQ(data->monthSecondValue, 1);
    EXPECT_EQ(data->monthDayCount, 20);
    EXPECT_EQ(data->getMoney("darkElixir"), darkBefore) << "a full storage takes no dark elixir";
}

TEST_F(DailyGifts, TheEventGiftsActionRunsOnce) {
    int accepted = 0;
    int closed = 0;
    DataInventoryItem seed;
    seed.type = 20;
    seed.level = 1;
    seed.count = 4;
    EventsView::get().startEventDailyGift(
        "L_ROSE_EVENT_DAILY_GIFT_TITLE", "L_RES_ISLAND_EVENT_DAILY_GIFT_MSG", {seed}, [&] { ++accepted; },
        [&] { ++closed; }, false);
    EventDailyGiftGUI* window = EventDailyGiftGUI::getCurInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShowing());
    // Counts entries, not units: one seed with a count of 4 gives one item.
    EXPECT_EQ(window->getItems().size(), 1u);
    EXPECT_FALSE(window->fliesToInventory());
    // The first press runs the accept action and hides the window, and the second must do nothing.
    // Accepting does not also run the close callback, so closed stays 0.
    window->onButtonClick();
    window->onButtonClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(window->isShowing());
}

} // namespace
