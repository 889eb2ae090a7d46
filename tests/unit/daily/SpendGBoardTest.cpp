// The spend-G board's state: thresholds raise the head-up mark, a landing pays its slot's gift
// with the lap's multiplier, the triple slot triples the next gift (dice unmultiplied), and a
// state or roll from the server outside the board's ranges changes nothing.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Payment/DataUseGMgr.h"
#include "Game/Views/EventsView.h"
#include "support/AppFixture.h"
#include "support/ReplyFixtures.h"
#include "support/WireBytes.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Counts how often the board's own mark goes up or down; other badges pass through the same
// callbacks and are ignored.
class Badges : public GameDataListener {
public:
    void onBadgeRaised(const std::string& b) override {
        if (b == DataUseGMgr::kMark) ++raised;
    }
    void onBadgeCleared(const std::string& b) override {
        if (b == DataUseGMgr::kMark) ++cleared;
    }
    int raised = 0;
    int cleared = 0;
};

// Takes the board window's place behind EventsView and keeps, in order, the rolls that get
// through.
class Rolls : public EventsView {
public:
    void spendGRolled(int value) override { values.push_back(value); }
    std::vector<int> values;
};

// Slot 0 one die, slot 1 two gold packs, slot 5 the triple slot, the others 10 elixir packs;
// laps multiply by 1, 1.5, 2.
std::string configuration(const std::string& thresholds = R"({"100": 0, "500": 0})") {
    // In each entry the outer key is the gift's type and the innermost number its count, so slot 1
    // pays type 1 twice. Type 24 is a die, and type 100 pays nothing itself but triples the next
    // gift.
    std::string gifts = "[";
    for (int i = 0; i < DataUseGMgr::kSlotCount; ++i) {
        if (i) gifts += ",";
        if (i == 0)
            gifts += R"({"24": {"1": 1}})";
        else if (i == 1)
            gifts += R"({"1": {"1": 2}})";
        else if (i == 5)
            gifts += R"({"100": {"1": 1}})";
        else
            gifts += R"({"2": {"1": 10}})";
    }
    return R"({"round": [1, 1.5, 2], "money": )" + thresholds + R"(, "gift": )" + gifts + "]}";
}

// Drives DataUseGMgr directly, with no window. The manager keeps the day's spending, dice,
// position and landings, and the tests set or read these public fields between calls.
class SpendGBoard : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        mgr = DataUseGMgr::getInstance();
        rapidjson::Document doc;
        doc.Parse(configuration().c_str());
        ASSERT_TRUE(mgr->loadConfig(doc));
        GameDataMgr::getInstance();
        GameDataMgr::addListener(&badges);
    }
    void TearDown() override {
        // GameDataMgr holds a pointer to a member of this fixture, so it must let go before the
        // fixture is destroyed.
        GameDataMgr::removeListener(&badges);
        AppFixture::TearDown();
    }
    DataUseGMgr* mgr = nullptr;
    Badges badges;
};

TEST_F(SpendGBoard, TheMarkGoesUpOnThePaymentThatReachesAThreshold) {
    mgr->useG(60);
    EXPECT_EQ(badges.raised, 0);
    EXPECT_EQ(mgr->nextThreshold(), 100);
    // 60 + 50 = 110 passes 100, so the mark goes up once and the next goal is 500.
    mgr->useG(50);
    EXPECT_EQ(badges.raised, 1);
    EXPECT_EQ(mgr->nextThreshold(), 500);
    // A negative amount is ignored: the total stays 110 and does not fall to 70.
    mgr->useG(-40);
    EXPECT_EQ(mgr->spentG, 110);
}

TEST_F(SpendGBoard, PastTheLastThresholdOnlyADieRaisesTheMark) {
    mgr->spentG = 600;
    mgr->useG(10);
    EXPECT_EQ(badges.raised, 0);
    // Zero means that no threshold is left, 600 being past the last one, 500.
    EXPECT_EQ(mgr->nextThreshold(), 0);
    mgr->diceCount = 1;
    // Nothing is spent here; the die in hand is enough to raise the mark.
    mgr->useG(0);
    EXPECT_EQ(badges.raised, 1);
}

TEST_F(SpendGBoard, ALandingPaysTheSlotWithItsLapsMultiplier) {
    // A roll of 3 from 18 ends on 21: slot 1 of lap 1.
    const auto gifts = mgr->receiveAt(18 + 3);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].type, 1);
    EXPECT_EQ(gifts[0].count, 3); // 2 x 1.5
    EXPECT_EQ(mgr->receivedCounts[1], 1);
    // Counts the slots not landed on yet, here 20 - 1 = 19.
    EXPECT_EQ(mgr->countRemain(), DataUseGMgr::kSlotCount - 1);
}

TEST_F(SpendGBoard, TheTripleSlotTriplesTheNextGiftButNotTheDiceLap) {
    const struct {
        int firstLap; // the lap of the triple slot
        int landing;  // where the next roll ends
        int type;
        int count;     // what the pop-up shows
        int diceAfter; // dice held after it
    } cases[] = {
        {0, 1, 1, 6, 0},        // 2 gold packs x 3 x 1
        {1, 21, 1, 9, 0},       // 2 x 3 x 1.5
        {1, 20 + 20, 24, 3, 3}, // a die of 1 on lap 2: 3 dice, not x 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landing);
        // Sets the dice back to 0, so diceAfter is what this case alone has won.
        mgr->resetDay();
        // Position 5 or 25 is the triple slot on lap 0 or 1. It returns no gift and just sets
        // tripleNext, which the next paying landing uses up.
        EXPECT_TRUE(mgr->receiveAt(c.firstLap * 20 + 5).empty());
        EXPECT_TRUE(mgr->tripleNext);
        const auto gifts = mgr->receiveAt(c.landing);
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts[0].type, c.type);
        EXPECT_EQ(gifts[0].count, c.count);
        EXPECT_EQ(mgr->diceCount, c.diceAfter);
        EXPECT_FALSE(mgr->tripleNext);
    }
}

TEST_F(SpendGBoard, TheStateReplyIsTakenWholeOrNotAtAll) {
    // The body is the amount spent, the dice, the position, then a count followed by that many
    // landing positions.
    const auto state = [](int spent, int dice, int position, const std::vector<int>& landed) {
        Body b;
        b.intv(spent).intv(dice).intv(position).intv(static_cast<int>(landed.size()));
        for (int i : landed) b.intv(i);
        return wire_bytes::reply(player_cmd::SPENDING_GIFT_INFO, 0, b);
    };
    // Landings are positions over all laps and count by slot: 3 and 23 both fall on slot 3, and 41
    // - 40 = 1 is slot 1.
    ASSERT_TRUE(reply_fixtures::deliver(state(250, 2, 23, {3, 23, 41})));
    EXPECT_EQ(mgr->spentG, 250);
    EXPECT_EQ(mgr->diceCount, 2);
    EXPECT_EQ(mgr->position, 23);
    EXPECT_EQ(mgr->receivedCounts[3], 2);
    EXPECT_EQ(mgr->receivedCounts[1], 1);
    EXPECT_EQ(badges.raised, 1); // a die is held

    // kMaxPosition itself is already out of range. The landing -20 matters because -20 % 20 is 0
    // in C++, so a check of the slot alone would take it for slot 0.
    const std::vector<std::vector<char>> refused = {
        state(-1, 2, 23, {}),     state(250, -3, 23, {}),
        state(250, 2, -1, {}),    state(250, 2, DataUseGMgr::kMaxPosition, {}),
        state(250, 2, 23, {-20}),
    };
    for (const auto& r : refused) {
        ASSERT_TRUE(reply_fixtures::deliver(r));
        EXPECT_EQ(mgr->spentG, 250);
        EXPECT_EQ(mgr->position, 23);
        // Four of the refused states list no landings, so a count still at 2 shows that the old
        // landings were not cleared before the check.
        EXPECT_EQ(mgr->receivedCounts[3], 2);
    }
    // A count of landings the body does not hold.
    Body lying;
    // The count promises 1000 landings and none follow. Its first value, 1, would show up in
    // spentG if fields were stored while the body is still being read.
    lying.intv(1).intv(1).intv(1).intv(1000);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::SPENDING_GIFT_INFO, 0, lying)));
    EXPECT_EQ(mgr->spentG, 250);
}

TEST_F(SpendGBoard, ARollReachesTheBoardOnlyWhenItIsADieValue) {
    Rolls rolls;
    EventsView::install(&rolls);
    // A die shows 1 to 6, so 0, 7 and -1 are dropped and the later 6 still arrives.
    for (int value : {3, 0, 7, -1, 6}) {
        Body b;
        b.intv(value);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::ROLL_GIFT_DICE, 0, b)));
    }
    EXPECT_EQ(rolls.values, (std::vector<int>{3, 6}));
    // The view is a local object, so it is uninstalled before it goes out of scope.
    EventsView::install(nullptr);
}

TEST_F(SpendGBoard, TheDayResetAndTheClosedBoardsMark) {
    mgr->diceCount = 1;
    // Closing the board takes the mark down just when no die is left; with one in hand it stays
    // up.
    mgr->boardClosed();
    EXPECT_EQ(badges.cleared, 0);
    mgr->resetDay();
    EXPECT_EQ(mgr->diceCount, 0);
    EXPECT_EQ(mgr->spentG, 0);
    EXPECT_EQ(mgr->position, 0);
    EXPECT_EQ(mgr->countRemain(), DataUseGMgr::kSlotCount);
    mgr->boardClosed();
    EXPECT_EQ(badges.cleared, 1);
}

TEST_F(SpendGBoard, ABoardWithoutTwentySlotsHasNone) {
    rapidjson::Document doc;
    // The gift list has one slot instead of twenty, so loading fails and landings pay nothing. The
    // thresholds are still replaced: "x" and "-5" are skipped and 300 remains.
    doc.Parse(R"({"round": [1], "money": {"x": 1, "-5": 1, "300": 1}, "gift": [{"1": {"1": 1}}]})");
    EXPECT_FALSE(mgr->loadConfig(doc));
    EXPECT_FALSE(mgr->hasSlots());
    EXPECT_TRUE(mgr->receiveAt(3).empty());
    EXPECT_EQ(mgr->thresholds, (std::vector<long long>{300}));
}

} // namespace

// ---- the board window ----------------------------------------------------------------------

#include "Game/City/CityMgr.h"
#include "Game/GUIs/Event/GitfForUseGGUI.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/DialogStage.h"
#include "support/SentPackets.h"

namespace {

// Runs the real window over the same manager. The configuration is stored before the first
// opening, and the server's part is played by the state() and roll() replies below.
class SpendGWindow : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        engine::UserDefault::getInstance()->setStringForKey("SpentG.json", configuration());
        GameDataMgr::getInstance()->myInfo.userId = 11;
        CityMgr::getInstance();
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    GitfForUseGGUI* open() {
        GitfForUseGGUI* board = GitfForUseGGUI::getInstance();
        board->startDialog();
        step(1.f / 60);
        return board;
    }
    // The amount spent is fixed at 120 and no landings are listed, so each slot still counts as
    // not visited.
    static std::vector<char> state(int dice, int position) {
        Body b;
        b.intv(120).intv(dice).intv(position).intv(0);
        return wire_bytes::reply(player_cmd::SPENDING_GIFT_INFO, 0, b);
    }
    static std::vector<char> roll(int value) {
        Body b;
        b.intv(value);
        return wire_bytes::reply(player_cmd::ROLL_GIFT_DICE, 0, b);
    }
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(SpendGWindow, ARollWalksOneSlotAtATimeAndPaysWhereItStops) {
    GitfForUseGGUI* board = open();
    // Opening the window sends the request for the state by itself.
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::SPENDING_GIFT_INFO), 1);
    // No throw before the state.
    board->accept();
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::ROLL_GIFT_DICE), 0);
    ASSERT_TRUE(reply_fixtures::deliver(state(1, 18)));
    EXPECT_FALSE(board->isBusy());
    board->accept();
    board->accept(); // a second tap while the die is out
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::ROLL_GIFT_DICE), 1);
    // The die is taken when the throw is sent, before the roll comes back.
    EXPECT_EQ(DataUseGMgr::getInstance()->diceCount, 0);
    ASSERT_TRUE(reply_fixtures::deliver(roll(3)));
    // Stops in the middle of the walk from 18 to 21, where the position must be 19 or 20; the
    // further 2 seconds below let it finish.
    runFor(1.7);
    EXPECT_GT(DataUseGMgr::getInstance()->position, 18);
    EXPECT_LT(DataUseGMgr::getInstance()->position, 21) << "one step at a time";
    runFor(2.0);
    DataUseGMgr* mgr = DataUseGMgr::getInstance();
    EXPECT_EQ(mgr->position, 21);
    // 21 is slot 1 of lap 1, so the selection follows the slot and not the full position.
    EXPECT_EQ(board->getSelectedSlot(), 1);
    EXPECT_EQ(mgr->receivedCounts[1], 1);
    ReceiveItemGUI* pop = ReceiveItemGUI::getCurInstance();
    ASSERT_NE(pop, nullptr);
}

TEST_F(SpendGWindow, ARollForAClosedBoardDropsTheBoard) {
    GitfForUseGGUI* board = open();
    ASSERT_TRUE(reply_fixtures::deliver(state(1, 0)));
    board->remove();
    step(1.f / 60);
    // The roll comes after the window was removed. It must not move the position from 0 to 2, and
    // no instance may remain.
    ASSERT_TRUE(reply_fixtures::deliver(roll(2)));
    EXPECT_EQ(GitfForUseGGUI::getCurInstance(), nullptr);
    EXPECT_EQ(DataUseGMgr::getInstance()->position, 0);
    // The next opening asks for the state again.
    sent.clear();
    open();
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::SPENDING_GIFT_INFO), 1);
}

TEST_F(SpendGWindow, NoDieNoThrow) {
    GitfForUseGGUI* board = open();
    ASSERT_TRUE(reply_fixtures::deliver(state(0, 4)));
    // The state has arrived, so it is the lack of a die that stops this throw; the player gets a
    // box instead of a packet.
    board->accept();
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::ROLL_GIFT_DICE), 0);
    EXPECT_TRUE(CustomDialog::isShowing());
}

} // namespace
