// The rose-event chest: the highlight's schedule (full speed for a while after the answer, then
// slower until it stands on the won gift), the won gifts left out of later runs, the price of
// each draw, and a draw that the server refuses, answers out of range or leaves unanswered ending
// with its G given back; finishing uses the chest, flies the won gifts and opens the next chest.
#include "ItemStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameState.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/RoseChest.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/OpenChestGUI.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Views/CityHudView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using rose_chest::Draw;
using rose_chest::Step;
using wire_bytes::Body;

// Wins `position` in a run of its own, stepping until it stops.
void win(Draw& d, int position) {
    // A run begun at cost 0 has nothing to give back, so wins made here leave later refund checks
    // alone. A failed ASSERT leaves only this helper, and the calling test goes on.
    d.begin(0);
    ASSERT_TRUE(d.answer(position));
    // The bound of 1000 steps keeps a run that never stops from hanging the test; the check below
    // then reports the missing win.
    for (int i = 0; i < 1000 && d.isRunning(); ++i) d.next();
    ASSERT_TRUE(d.isWon(position));
}

// After the answer the highlight keeps its speed while left x 20 / gifts reaches the step count:
// a chest with one gift left slows from the first step (and stops at once on its only gift).
TEST(RoseChestDraw, FullSpeedStepsAfterTheAnswerDependOnTheGiftsLeft) {
    struct Case {
        int left;
        int fullSpeedSteps;
    };
    // With nine gifts in the chest, 3 left gives 3 x 20 / 9 = 6, so steps 0 to 6 keep full speed,
    // seven in all; 9 left gives 20 and so 21 steps. The single gift is the exception with 0.
    for (const Case& c : std::vector<Case>{{9, 21}, {3, 7}, {2, 5}, {1, 0}}) {
        SCOPED_TRACE(c.left);
        Draw d;
        d.reset(9);
        // Wins positions 0 up to 8 - left, so position 8 is still free in each case and can be the
        // answer below.
        for (int p = 0; p < 9 - c.left; ++p) win(d, p);
        d.begin(0);
        // Steps taken before the answer must not use up the full-speed allowance: these seven are
        // left out of the count, which starts at the answer.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(d.next(), Step::Running); // before the answer
        ASSERT_TRUE(d.answer(8));
        int fast = 0;
        Step s = Step::Running;
        while ((s = d.next()) == Step::Running) ++fast;
        EXPECT_EQ(fast, c.fullSpeedSteps);
        // The step that ended the loop has already lengthened the interval, exactly once. This
        // holds for the last gift too, where that same step also reports the win.
        EXPECT_FLOAT_EQ(d.interval(), rose_chest::kFirstInterval + rose_chest::kSlowDownStep);
        if (c.left == 1) {
            EXPECT_EQ(s, Step::Won);
        }
        while (s == Step::Slower) s = d.next();
        EXPECT_EQ(s, Step::Won);
        EXPECT_EQ(d.selected(), 8);
        EXPECT_TRUE(d.isWon(8));
        EXPECT_LE(d.interval(), rose_chest::kSlowestInterval);
    }
}

TEST(RoseChestDraw, WonGiftsAreNeverHighlightedAgain) {
    Draw d;
    d.reset(9);
    for (int p : {0, 4, 8}) win(d, p);
    d.begin(0);
    std::set<int> seen;
    // No answer is given, so the highlight just goes round. Comparing the whole set proves two
    // things: the won 0, 4 and 8 are skipped, and none of the other six is left out.
    for (int i = 0; i < 40; ++i) {
        d.next();
        seen.insert(d.selected());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 5, 6, 7}));
}

TEST(RoseChestDraw, AnswersOutsideTheGiftsStillToWinAreRefused) {
    Draw d;
    d.reset(4);
    win(d, 2);
    EXPECT_FALSE(d.answer(1)) << "no run waits";
    d.begin(15);
    // With four gifts the valid positions are 0 to 3: -1 and 4 lie just outside, 255 is the
    // largest a reply's byte can carry, and 2 is already won. A refusal leaves the run waiting, so
    // the 3 below is still taken.
    for (int position : {-1, 4, 9, 255, 2}) EXPECT_FALSE(d.answer(position)) << position;
    EXPECT_TRUE(d.answer(3));
    EXPECT_FALSE(d.answer(1)) << "answered already";
    // Ending needs no further steps: the answered position is returned although the highlight
    // never travelled to it.
    EXPECT_EQ(d.end(), 3);
}

TEST(RoseChestDraw, NoAnswerEndsTheRunWithItsCostToGiveBack) {
    Draw d;
    d.reset(9);
    d.begin(25);
    int steps = 0;
    Step s = Step::Running;
    while ((s = d.next()) == Step::Running) ++steps;
    EXPECT_EQ(s, Step::TimedOut);
    // The step that reports the timeout is not counted, and time passes in whole intervals, hence
    // the tolerance of one and a half intervals.
    EXPECT_NEAR(steps * rose_chest::kFirstInterval, rose_chest::kAnswerSeconds, rose_chest::kFirstInterval * 1.5);
    EXPECT_EQ(d.abort(), 25);
    EXPECT_FALSE(d.isRunning());
    EXPECT_EQ(d.won(), 0);
    EXPECT_EQ(d.abort(), 0) << "nothing is given back twice";
}

TEST(RoseChestDraw, ChestsAreCutToNineGifts) {
    Draw d;
    d.reset(20);
    EXPECT_EQ(d.gifts(), rose_chest::kMostGifts);
}

// ---- the window ---------------------------------------------------------------------------------

class Flights : public CityHudView {
public:
    bool flyItemToRightPanel(DataInventoryItem* item, const engine::Vec2&) override {
        // Keeps the type by value, not the pointer, so the record stays valid whatever the caller
        // does with the item afterwards.
        flown.push_back(item->type);
        return true;
    }
    std::vector<int> flown;
};

constexpr int kChestId = 77;
// Indexed by the number of gifts already won: the first draw is free, the second costs 15, the
// ninth 85.
const std::array<int, 10> kPrices = {0, 15, 25, 35, 45, 55, 65, 75, 85, 95};

class RoseChestWindow : public item_testing::ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // The view is handed a pointer to a member of this fixture, so TearDown has to install
        // null before the fixture is destroyed.
        CityHudView::install(&flights);
        GameDataMgr::gameState = GameState::kOwnCity;
        EventConfig::roseEventChangeGiftCost = kPrices;
        // Enough for a whole chest: nine draws cost 0 + 15 + ... + 85 = 400.
        setG(1000);
        holdChests(1);
    }
    void TearDown() override {
        // The window goes first, while the stage and the player's data are still there, because
        // leaving during a paid draw gives G back.
        OpenChestGUI::destroyInstance();
        CityHudView::install(nullptr);
        ItemStage::TearDown();
    }
    // Sets the balance by adding the difference, which may be negative: from 1000 down to 14 it
    // adds -986.
    static void setG(long long g) { data()->addMoney("coin", g - data()->getMoney("coin")); }
    static long long g() { return data()->getMoney("coin"); }
    static void holdChests(int n) {
        data()->itemList.clear();
        data()->itemList.push_back(item_testing::stack(kChestId, DataInventoryItem::kRoseChest, 1, n));
    }
    static std::vector<DataInventoryItem> gifts(int n) {
        std::vector<DataInventoryItem> list;
        for (int i = 0; i < n; ++i) list.push_back(gift_lists::itemOf(1, 1 + i, 1));
        return list;
    }
    OpenChestGUI* open(int n) {
        OpenChestGUI* w = OpenChestGUI::getInstance();
        w->startWithItem(gifts(n));
        settle();
        return w;
    }
    // Looked up afresh on each call, since finishing or destroying may remove the window; the
    // result can then be null.
    static OpenChestGUI* window() { return OpenChestGUI::getCurInstance(); }
    static bool enabled(const char* name) {
        fr::Button* b = layout_widgets::hostedButton(window()->getRoot(), name);
        // A button that is not found counts as disabled. The window itself must exist.
        return b && b->isEnabled();
    }
    // A draw answered with `position` through the game server's reply, run to its end.
    void drawWith(int position) {
        // The draw has to start before the reply is delivered, since an answer with no run waiting
        // is refused. The 15 seconds must outlast the slowing highlight, or the last check fails.
        window()->accept();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::OPEN_CHEST, 0, Body().byte(position))));
        settle(15.f);
        ASSERT_FALSE(window()->getDraw().isRunning());
    }

    Flights flights;
};

TEST_F(RoseChestWindow, NineDrawsArePricedByTheGiftsWonAndTheLastLeavesOpenDisabled) {
    open(9);
    EXPECT_TRUE(enabled("open"));
    EXPECT_FALSE(layout_widgets::isShown(window()->getRoot(), "finish"));
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const long long before = g();
        // Gives 0, 4, 8, 3, 7, 2, 6, 1, 5: as 4 and 9 share no factor, no position repeats.
        const int position = (k * 4) % 9; // every position once, out of order
        drawWith(position);
        EXPECT_EQ(before - g(), kPrices[static_cast<size_t>(k)]);
        const testing_support::SentPacket* sent7015 = last(event_cmd::OPEN_CHEST);
        ASSERT_NE(sent7015, nullptr);
        // The byte after the chest's id is 1 on the chest's first draw and 0 on later ones.
        EXPECT_EQ(sent7015->body, (Body().intv(kChestId).byte(k == 0 ? 1 : 0).bytes()));
        ItemButton* cell = window()->getCell(position);
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->getChildByTag(OpenChestGUI::kWonMarkTag), nullptr);
        EXPECT_TRUE(enabled("finish"));
        EXPECT_EQ(enabled("open"), k < 8);
        if (k < 8) {
            EXPECT_EQ(layout_widgets::labelText(window()->getRoot(), "cost_label"),
                      std::to_string(kPrices[static_cast<size_t>(k + 1)]));
        }
    }
    // Calls the handler directly, past the disabled button, so the unchanged count shows that
    // accept itself turns the draw down.
    window()->accept();
    EXPECT_EQ(sentCount(event_cmd::OPEN_CHEST), 9) << "no tenth draw";
}

TEST_F(RoseChestWindow, TooLittleGForAPaidDrawSendsNothing) {
    open(9);
    drawWith(0);
    // One G short of the second draw's price, 14 against 15. The count of 1 below is the free
    // first draw.
    setG(kPrices[1] - 1);
    window()->accept();
    EXPECT_EQ(sentCount(event_cmd::OPEN_CHEST), 1);
    EXPECT_EQ(g(), kPrices[1] - 1);
    EXPECT_FALSE(window()->getDraw().isRunning());
}

// A paid draw that ends without a gift gives its G back and the buttons return.
TEST_F(RoseChestWindow, ARefusedMalformedOrUnansweredDrawGivesItsGBack) {
    struct Case {
        const char* name;
        int error;
        Body body;
        bool deliver;
    };
    const std::vector<Case> cases = {
        {"refused", 3, Body(), true},
        {"position beyond the gifts", 0, Body().byte(9), true},
        {"position already won", 0, Body().byte(0), true},
        {"body without its position", 0, Body(), true},
        {"no answer", 0, Body(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdChests(1);
        setG(1000);
        open(9);
        // The free draw comes first so that the next one costs 15; a refund of a free draw could
        // not be seen. It also makes position 0 the already won one.
        drawWith(0);
        window()->accept();
        ASSERT_TRUE(window()->getDraw().isRunning());
        EXPECT_EQ(g(), 1000 - kPrices[1]) << "held while the server decides";
        if (c.deliver) {
            ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::OPEN_CHEST, c.error, c.body)));
        }
        // Waits past the answer's time limit in all cases, so the unanswered draw times out as
        // well.
        settle(rose_chest::kAnswerSeconds * 1.5f);
        EXPECT_FALSE(window()->getDraw().isRunning());
        EXPECT_EQ(g(), 1000);
        EXPECT_EQ(window()->getDraw().won(), 1);
        EXPECT_TRUE(enabled("open"));
        EXPECT_TRUE(enabled("finish"));
        OpenChestGUI::destroyInstance();
    }
}

TEST_F(RoseChestWindow, AWindowLeavingOrShownAgainDuringAPaidDrawGivesItsGBack) {
    for (bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "leaves" : "shown again");
        setG(1000);
        open(9);
        drawWith(0);
        // No reply is delivered, so the draw is still running and its 15 G are held when the
        // window leaves or restarts.
        window()->accept();
        ASSERT_EQ(g(), 1000 - kPrices[1]);
        if (leaves)
            OpenChestGUI::destroyInstance();
        else
            window()->startWithItem(gifts(9));
        settle();
        EXPECT_EQ(g(), 1000);
        OpenChestGUI::destroyInstance();
    }
}

TEST_F(RoseChestWindow, FinishingThreeOfNineAsksWithSixThenUsesTheChestAndFliesThree) {
    open(9);
    for (int p : {2, 5, 7}) drawWith(p);
    window()->finish();
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    ASSERT_TRUE(box.showing);
    EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
    // Three of nine gifts are won, so the question must name the 6 that would be given up.
    EXPECT_NE(box.text.find('6'), std::string::npos) << box.text;
    EXPECT_EQ(box.acceptLabel, localizedText("CONFIRM"));
    EXPECT_EQ(sentCount(event_cmd::FINISH_OPEN_CHEST), 0) << "nothing before the answer";
    CustomDialog::getCurInstance()->accept(nullptr, 0);
    settle();
    EXPECT_EQ(sentCount(event_cmd::FINISH_OPEN_CHEST), 1);
    EXPECT_EQ(sentCount(10001), 1);
    EXPECT_EQ(data()->getNumOfItem(DataInventoryItem::kRoseChest), 0);
    EXPECT_EQ(flights.flown.size(), 3u);
    // Either outcome is accepted: the window destroyed, or kept but no longer running.
    EXPECT_TRUE(window() == nullptr || !window()->isRunning()) << "no chest left to open";
}

TEST_F(RoseChestWindow, ClosingBeforeAnyDrawKeepsTheChest) {
    open(9);
    window()->close();
    settle();
    EXPECT_EQ(sentCount(event_cmd::FINISH_OPEN_CHEST), 0);
    EXPECT_EQ(data()->getNumOfItem(DataInventoryItem::kRoseChest), 1);
    EXPECT_EQ(testing_support::shownMessageBox().showing, false);
}

TEST_F(RoseChestWindow, TheSecondChestOpensAtOnceWithAFreeDraw) {
    holdChests(2);
    OpenChestGUI::getInstance()->startWithChest(DataInventoryItem::kRoseChest);
    settle();
    ASSERT_NE(window(), nullptr);
    // This chest's gifts come from its type and not from the test's own list, so their number is
    // read from the draw.
    const int n = window()->getDraw().gifts();
    ASSERT_GT(n, 0);
    for (int p = 0; p < n; ++p) drawWith(p);
    window()->finish(); // every gift won: no question
    settle();
    EXPECT_EQ(sentCount(event_cmd::FINISH_OPEN_CHEST), 1);
    EXPECT_EQ(data()->getNumOfItem(DataInventoryItem::kRoseChest), 1);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isRunning());
    EXPECT_EQ(window()->getDraw().won(), 0);
    const long long before = g();
    window()->accept();
    EXPECT_EQ(g(), before);
    // The first-draw byte is 1 again under the same id: both chests are one stack, and the count
    // of draws starts over with the second.
    EXPECT_EQ(last(event_cmd::OPEN_CHEST)->body, (Body().intv(kChestId).byte(1).bytes()));
}

} // namespace
