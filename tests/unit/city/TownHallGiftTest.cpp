// The town-hall event's gifts: which level's gift opens and with which list, taking it (7006)
// settled on the server's answer, the premium currency of a list, the overview's rows and dates,
// the share, and a second list while one is up.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/TownHallGiftMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/UpgradeTHGUI.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/EventsView.h"
#include "engine/files/UserDefault.h"
#include "widgets/UIWidget.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using wire_bytes::Body;
using Items = std::vector<std::vector<int>>; // {type, level, count}

// The tests run at this one moment: SetUp sets the clock to it and lays the event around it, from
// 60 seconds before to 3600 seconds after, so the event is under way unless a test moves its
// start.
constexpr long kNow = 1767225600;

// Levels 2 to 7; level 3's list holds two G items.
constexpr const char* kSixLists = R"({
    "a": {"0": {"1": 10}, "7": {"1": 1}},
    "b": {"0": {"1": 30, "2": 20}, "21": {"1": 2}},
    "c": {"7": {"2": 3}},
    "d": {"0": {"1": 40}},
    "e": {"21": {"3": 1}},
    "f": {"0": {"3": 70}}
})";

// Reduces each record to its type, level and count, so a whole list compares with one ==. The
// order of the items counts in that comparison; the records' other fields do not.
Items itemsOf(const std::vector<DataInventoryItem>& list) {
    Items out;
    for (const DataInventoryItem& i : list) out.push_back({i.type, i.level, i.count});
    return out;
}

// Stage for the gift popup, the overview and their manager. SetUp leaves a running event with
// level 2 received and a level 3 town hall, so level 3's gift is the next one due. Commands the
// game sends gather in sent and nonzero error codes in reports, while answer() plays the server's
// reply by hand; a test can therefore look at the state between the request and its answer.
class TownHallGift : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        data = GameDataMgr::getInstance();
        MapMgr::getInstance()->initMap();
        CityMgr::getInstance()->init();
        Utility::setCurTime(kNow);
        useGifts(kSixLists);
        data->myInfo.townHallLevel = 3;
        data->townHallEventValue = 2;
        data->townHallEventStart = kNow - 60;
        data->townHallEventEnd = kNow + 3600;
        testing_support::recordCommands(sent);
        // Code 0 is dropped here, so an empty reports means that no error was reported, not that
        // no reply came.
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            if (code != 0) reports.emplace_back(command, code);
        };
    }
    void TearDown() override {
        // The error observer's lambda holds this fixture's this pointer, so it has to be cleared
        // before the fixture goes away; a later report would otherwise write into a dead object.
        ServerCommunication::sendObserver = nullptr;
        ServerCommunication::errorReportObserver = nullptr;
        DialogStage::TearDown();
    }
    // The configuration the next popup or overview reads.
    static void useGifts(const std::string& text) {
        // The text is stored before the three singletons are destroyed, so whichever is built next
        // finds the new lists. Pointers fetched from these singletons earlier are dead after this
        // call.
        engine::UserDefault::getInstance()->setStringForKey("TownHallGift.json", text);
        UpgradeTHGiftDialog::destroyInstance();
        UpgradeTHGUI::destroyInstance();
        TownHallGiftMgr::destroyInstance();
    }
    // Fetched afresh at each use rather than kept, because useGifts destroys the instance.
    static UpgradeTHGiftDialog* popup() { return UpgradeTHGiftDialog::getInstance(); }
    // An ASSERT in a helper returns from the helper alone: a reply that cannot be delivered marks
    // the test failed, but the calling test still runs on.
    static void answer(int error) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::RECEIVE_TH_GIFT, error, Body())));
    }
    long long coin() const { return data->getMoney("coin"); }

    GameDataMgr* data = nullptr;
    std::vector<int> sent;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(TownHallGift, TheNextLevelsGiftOpensWithItsListAndIsTakenOnceOnTheServersYes) {
    const long long before = coin();
    EventsView::get().startTownHallGift(3);
    ASSERT_TRUE(popup()->isShowing());
    EXPECT_TRUE(popup()->isTownHallGift());
    EXPECT_EQ(popup()->getLevel(), 3);
    // Level 3 is the second list, "b". The outer key is the item's type and the inner one its
    // level, so "0": {"1": 30, "2": 20} gives two items of type 0, and "21": {"1": 2} gives the
    // third.
    EXPECT_EQ(itemsOf(popup()->getItems()), (Items{{0, 1, 30}, {0, 2, 20}, {21, 1, 2}}));
    EXPECT_EQ(popup()->getGiftRow()->getChildren().size(), 3u);
    EXPECT_NE(popup()->getGiftRow()->getChildByTag(UpgradeTHGiftDialog::kFirstItemTag + 2), nullptr);
    EXPECT_EQ(UpgradeTHGUI::startTHLevel, 3);

    popup()->accept(nullptr, 0);
    popup()->accept(nullptr, 0); // a second tap while it closes
    // Both accept calls reach the same popup, so one command in the record shows that the second
    // was ignored.
    EXPECT_EQ(testing_support::countOf(sent, event_cmd::RECEIVE_TH_GIFT), 1);
    EXPECT_EQ(data->townHallEventValue, 2) << "nothing changes before the answer";
    EXPECT_EQ(coin(), before);

    // While the answer is awaited the same level is not offered again.
    step(1);
    // The received level is still 2 here, so a check of levels alone would open level 3 again. It
    // is the request still awaiting its answer that holds the gift back.
    EventsView::get().startTownHallGift(3);
    EXPECT_FALSE(popup()->isShowing());

    answer(0);
    EXPECT_EQ(data->townHallEventValue, 3);
    // The two type 0 items add 30 + 20 = 50; the type 21 item adds nothing to this balance.
    EXPECT_EQ(coin(), before + 50) << "both G items";
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(TownHallGiftMgr::getInstance()->waitingCount(), 0u);
}

// The same path as a granted gift up to the answer, which carries error 7. The level and the
// balance must stay as they were, and the refusal must also end the wait, or the gift could not be
// offered again.
TEST_F(TownHallGift, ARefusedGiftKeepsTheReceivedLevelAndTheGAndShowsTheError) {
    const long long before = coin();
    EventsView::get().startTownHallGift(3);
    ASSERT_TRUE(popup()->isShowing());
    popup()->accept(nullptr, 0);
    answer(7);
    EXPECT_EQ(data->townHallEventValue, 2);
    EXPECT_EQ(coin(), before);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{event_cmd::RECEIVE_TH_GIFT, 7}}));
    // The gift is still to be had.
    step(1);
    EventsView::get().startTownHallGift(3);
    EXPECT_TRUE(popup()->isShowing());
    // An answer to nothing changes nothing.
    answer(0);
    // The popup is open again but was not accepted, so no request is waiting. A success reply at
    // this point must not raise the level to 3.
    EXPECT_EQ(data->townHallEventValue, 2);
}

// Lists are numbered from level 2 by their place, so six lists cover 2 to 7 and two lists cover 2
// and 3. The gift's level must be above the received one, but it need not be the next, nor within
// the town hall's own level: level 7 opens after 2 with a level 3 town hall.
TEST_F(TownHallGift, AGiftOpensOnlyForALevelAboveTheReceivedOneWhileTheEventRunsAndTheListExists) {
    const struct {
        const char* name;
        int level;
        int received;
        long long start;
        const char* gifts;
        bool opens;
    } cases[] = {
        {"level 3 after 2", 3, 2, kNow, kSixLists, true},
        {"level 2 with nothing received", 2, 0, kNow, kSixLists, true},
        {"level 7, the last list", 7, 2, kNow, kSixLists, true},
        {"already received", 3, 3, kNow, kSixLists, false},
        {"received above", 3, 5, kNow, kSixLists, false},
        {"not started", 3, 2, 0, kSixLists, false},
        {"a refused event", 3, 20, -1, kSixLists, false},
        {"below the first level", 1, 0, kNow, kSixLists, false},
        {"above the last level", 8, 2, kNow, kSixLists, false},
        {"a configuration of two lists", 5, 2, kNow, R"({"a": {"7": {"1": 1}}, "b": {"7": {"1": 2}}})", false},
        {"a configuration that is no object", 3, 2, kNow, "[1, 2]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Besides changing the lists, this drops the popup of the case before, so isShowing speaks
        // for this case alone.
        useGifts(c.gifts);
        data->townHallEventValue = c.received;
        data->townHallEventStart = c.start;
        EventsView::get().startTownHallGift(c.level);
        EXPECT_EQ(popup()->isShowing(), c.opens);
        if (c.opens) {
            EXPECT_EQ(popup()->getLevel(), c.level);
            EXPECT_FALSE(popup()->getItems().empty());
        }
    }
}

// A plain reward list goes through the same popup without the server: accept credits 30 + 20 = 50
// at once, sends no 7006, and a second accept credits nothing more. Its level reads 0 because it
// belongs to no town hall level.
TEST_F(TownHallGift, EveryGItemOfARewardListIsCreditedOnAccept) {
    const long long before = coin();
    EventsView::get().startGiftDialog(
        {gift_lists::itemOf(0, 1, 30), gift_lists::itemOf(7, 1, 1), gift_lists::itemOf(0, 2, 20)}, false);
    ASSERT_TRUE(popup()->isShowing());
    EXPECT_FALSE(popup()->isTownHallGift());
    EXPECT_EQ(popup()->getLevel(), 0);
    popup()->accept(nullptr, 0);
    popup()->accept(nullptr, 0);
    EXPECT_EQ(coin(), before + 50);
    EXPECT_EQ(testing_support::countOf(sent, event_cmd::RECEIVE_TH_GIFT), 0);
}

// The later list must not replace the gift, whose three items would then be lost before they were
// accepted. The singleton stays the town-hall popup, and the new list gets a window of its own.
TEST_F(TownHallGift, AListArrivingWhileTheGiftIsUpOpensItsOwnWindow) {
    EventsView::get().startTownHallGift(3);
    ASSERT_TRUE(popup()->isShowing());
    EventsView::get().startGiftDialog({gift_lists::itemOf(7, 1, 4)}, false);
    EXPECT_TRUE(popup()->isTownHallGift());
    EXPECT_EQ(popup()->getItems().size(), 3u);
    int windows = 0;
    // getInstance hands out a single popup, so the windows are counted among the screen's children
    // instead.
    for (engine::Node* child : screen->getChildren())
        if (auto* w = dynamic_cast<UpgradeTHGiftDialog*>(child); w && w->isShowing()) ++windows;
    EXPECT_EQ(windows, 2);
}

// The first row is the received level, but not below 2, and the last is 7: received 4 gives rows 4
// to 7, and received 20 gives none. A received level that is still listed shows the received image
// in place of the button.
TEST_F(TownHallGift, TheOverviewStartsAtTheReceivedLevelAndMarksWhatWasReceived) {
    const struct {
        int received;
        int townHall;
        std::vector<int> levels;
    } cases[] = {
        {0, 3, {2, 3, 4, 5, 6, 7}},
        {2, 3, {2, 3, 4, 5, 6, 7}},
        {4, 5, {4, 5, 6, 7}},
        {20, 9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        data->townHallEventValue = c.received;
        data->myInfo.townHallLevel = c.townHall;
        UpgradeTHGUI* overview = UpgradeTHGUI::getInstance();
        ASSERT_NE(overview, nullptr);
        overview->startDialog();
        engine::TableView* table = overview->getTable();
        ASSERT_EQ(overview->numberOfCellsInTableView(table), static_cast<int>(c.levels.size()));
        for (size_t a = 0; a < c.levels.size(); ++a) {
            const int level = c.levels[a];
            SCOPED_TRACE(level);
            EXPECT_EQ(overview->levelOfRow(static_cast<int>(a)), level);
            auto* row = dynamic_cast<UpgradeTHGiftRow*>(overview->tableCellAtIndex(table, static_cast<int>(a)));
            ASSERT_NE(row, nullptr);
            CustomExt::UIWidget* slot = row->getSlot();
            EXPECT_EQ(layout_widgets::labelText(slot, "labelDay"), "Town hall level " + std::to_string(level));
            const bool received = c.received >= level;
            EXPECT_EQ(layout_widgets::isShown(slot, "button"), !received);
            EXPECT_EQ(layout_widgets::isShown(slot, "received_img"), received);
            fr::Button* button = layout_widgets::hostedButton(slot, "button");
            ASSERT_NE(button, nullptr);
            // Being enabled depends on the town hall level alone, so a received row's hidden
            // button is still enabled. With town hall 5, rows 4 and 5 are enabled and 6 and 7 are
            // not.
            EXPECT_EQ(button->isEnabled(), c.townHall >= level);
            // The row's items are its level's list.
            const size_t count = level == 3 ? 3 : (level == 2 ? 2 : 1);
            size_t shown = 0;
            // Each row carries all kItemCount item nodes and hides the ones its list does not
            // fill, so the count is of visible nodes, not of existing ones.
            for (int i = 0; i < UpgradeTHGiftRow::kItemCount; ++i) {
                engine::Node* item = slot->getRenderer()->getChildByTag(UpgradeTHGiftRow::kFirstItemTag + i);
                ASSERT_NE(item, nullptr);
                shown += item->isVisible();
            }
            EXPECT_EQ(shown, count);
        }
        overview->remove();
    }
}

// The overview is fetched before the replies so that its date label is there to be filled. The
// same reply comes twice: the inbox may grow by one message only, while the label must show the
// dates with the "@begin" placeholder replaced.
TEST_F(TownHallGift, TheEventReplyWritesTheDatesOnceInTheInboxAndOnTheOverview) {
    UpgradeTHGUI* overview = UpgradeTHGUI::getInstance();
    ASSERT_NE(overview, nullptr);
    const size_t before = CityMgr::getInstance()->getMessages().size();
    Body b;
    b.byte(2).dbl(static_cast<double>(kNow)).dbl(static_cast<double>(kNow + 86400));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::TOWN_HALL_EVENT, 0, b)));
    EXPECT_EQ(CityMgr::getInstance()->getMessages().size(), before + 1);
    const std::string dates = layout_widgets::labelText(overview->getRoot(), "eventTime");
    EXPECT_EQ(dates, TownHallGiftMgr::eventTimeText(kNow, kNow + 86400));
    EXPECT_NE(dates.find(Utility::convertTimeStampToString(kNow)), std::string::npos);
    EXPECT_EQ(dates.find("@begin"), std::string::npos);
}

// The first call finds the flag false, sets it and sends the command; the second finds it set and
// sends nothing.
TEST_F(TownHallGift, OnlyTheFirstShareIsToldToTheServer) {
    data->sharedOnFacebook = false;
    for (int i = 0; i < 2; ++i) EventsView::get().townHallGiftShared();
    EXPECT_TRUE(data->sharedOnFacebook);
    EXPECT_EQ(testing_support::countOf(sent, event_cmd::SHARE_FB), 1);
}

} // namespace
