// The requests of the daily quests, the goblin shop, the events and the achievements: exact
// bytes, command and packet class of each; and the rock-maze path, whose walk ends on every maze.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/RockMazePath.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/RequestRecording.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Adds nothing to the recording fixture and only gives this suite its name. The tests use what the
// fixture provides: a session to send through, the list of packets sent and the captured log.
class QuestEventRequests : public testing_support::RequestRecording {};

// The capacities the table expects of a packet, which tell its class apart. Most requests use
// 10000; 7059, 7060 and 7067 with short texts use 1000.
constexpr int kGeneric = 10000;
constexpr int kClass = 1000;

// One row of the request table: send makes a single call on the session, and the other values are
// compared with the packet that call leaves behind. A plain Body() stands for a request that
// carries no arguments.
struct Encoding {
    const char* name;
    std::function<void(ServerCommunication*)> send;
    int command;
    int capacity;
    Body body;
};

// Builds the whole table anew on every call and returns it by value. A row's lambda therefore must
// not refer to a local of this function; the long-text row captures its string by copy for that
// reason.
std::vector<Encoding> encodings() {
    using S = ServerCommunication;
    // 1500 characters, so the text alone exceeds the 1000 of the class packet. The row's expected
    // capacity is then 6 + 1500 + 2 = 1508 instead of 1000.
    const std::string longText(1500, 'x');
    return {
        {"6003", [](S* s) { s->sendGetDailyQuestInfo(); }, 6003, kGeneric, Body()},
        {"6004", [](S* s) { s->getRewardDailyQuest(); }, 6004, kGeneric, Body()},
        {"6006", [](S* s) { s->sendQuickFinishDailyQuest(); }, 6006, kGeneric, Body()},
        {"6007", [](S* s) { s->sendResetQuest(); }, 6007, kGeneric, Body()},
        {"6008", [](S* s) { s->sendGetGoblinStore(); }, 6008, kGeneric, Body()},
        {"6009", [](S* s) { s->sendBuyGoblinShop(70001); }, 6009, kGeneric, Body().intv(70001)},
        {"6010", [](S* s) { s->sendResetShop(); }, 6010, kGeneric, Body()},
        {"7005", [](S* s) { s->sendReceiveDailyBonus(6); }, 7005, kGeneric, Body().byte(6)},
        {"7006", [](S* s) { s->sendReceiveTHGift(); }, 7006, kGeneric, Body()},
        {"7007", [](S* s) { s->sendShareFB(); }, 7007, kGeneric, Body()},
        {"7008", [](S* s) { s->sendGetTownhallEvent(); }, 7008, kGeneric, Body()},
        {"7009", [](S* s) { s->sendSharePhotoFBEvent(); }, 7009, kGeneric, Body()},
        {"7011", [](S* s) { s->sendGetGiftCode("SPRING-26"); }, 7011, kGeneric, Body().str("SPRING-26")},
        {"7012", [](S* s) { s->sendGetEventConfig(); }, 7012, kGeneric, Body()},
        {"7013", [](S* s) { s->sendGetRoseEvent(); }, 7013, kGeneric, Body()},
        {"7014", [](S* s) { s->sendBuySeedVIP(); }, 7014, kGeneric, Body()},
        {"7015 first opening", [](S* s) { s->sendOpenChest(901, true); }, 7015, kGeneric, Body().intv(901).byte(1)},
        {"7015 later opening", [](S* s) { s->sendOpenChest(901, false); }, 7015, kGeneric, Body().intv(901).byte(0)},
        {"7016", [](S* s) { s->sendFinishOpenChest(); }, 7016, kGeneric, Body()},
        {"7017 for a decoration", [](S* s) { s->sendExchangeMedal(902, true); }, 7017, kGeneric,
         Body().intv(902).byte(1)},
        {"7017 for a random gift", [](S* s) { s->sendExchangeMedal(902, false); }, 7017, kGeneric,
         Body().intv(902).byte(0)},
        {"7020", [](S* s) { s->sendGetVicStarInfo(); }, 7020, kGeneric, Body()},
        {"7021", [](S* s) { s->sendQuickRewardVicStar(3); }, 7021, kGeneric, Body().byte(3)},
        {"7022", [](S* s) { s->sendGetRewardVicStar(2); }, 7022, kGeneric, Body().byte(2)},
        {"7024", [](S* s) { s->sendReceiveGiftCardDaily(); }, 7024, kGeneric, Body()},
        {"7025", [](S* s) { s->sendGetCardEventInfo(); }, 7025, kGeneric, Body()},
        {"7026", [](S* s) { s->sendGetMonthGiftInfo(); }, 7026, kGeneric, Body()},
        {"7027 writes no argument", [](S* s) { s->sendGetMonthGift(17); }, 7027, kGeneric, Body()},
        {"7028", [](S* s) { s->sendReceiveAddGBonus(44); }, 7028, kGeneric, Body().intv(44)},
        {"7029", [](S* s) { s->sendGetGoatEventInfo(4242); }, 7029, kGeneric, Body().intv(4242)},
        {"7030", [](S* s) { s->sendGetGoatEventFree(); }, 7030, kGeneric, Body()},
        {"7031", [](S* s) { s->sendBuyGoat(2); }, 7031, kGeneric, Body().intv(2)},
        {"7032", [](S* s) { s->sendBuyFood(1); }, 7032, kGeneric, Body().intv(1)},
        {"7033", [](S* s) { s->sendDropGoat(77); }, 7033, kGeneric, Body().intv(77)},
        {"7035", [](S* s) { s->sendOpenLuckyItem(); }, 7035, kGeneric, Body()},
        {"7036", [](S* s) { s->sendUpgradeGoat(5, 1); }, 7036, kGeneric, Body().intv(5).intv(1)},
        {"7037", [](S* s) { s->sendHarvestGoat(6); }, 7037, kGeneric, Body().intv(6)},
        {"7038", [](S* s) { s->sendUpgradeStable(); }, 7038, kGeneric, Body()},
        {"7039", [](S* s) { s->sendGetRankGoat(); }, 7039, kGeneric, Body()},
        {"7040", [](S* s) { s->sendGetRockMazeEventInfo(); }, 7040, kGeneric, Body()},
        {"7041", [](S* s) { s->sendRollDice(); }, 7041, kGeneric, Body()},
        {"7043", [](S* s) { s->sendBuyDice(3); }, 7043, kGeneric, Body().intv(3)},
        {"7044", [](S* s) { s->sendBuyTroopRockMaze(4); }, 7044, kGeneric, Body().intv(4)},
        {"7045", [](S* s) { s->sendBuyPackageTroopRockMaze(5); }, 7045, kGeneric, Body().intv(5)},
        {"7051", [](S* s) { s->sendCustomMessage(event_cmd::ROCK_MAZE_OUT); }, 7051, kGeneric, Body()},
        {"7054", [](S* s) { s->sendGetRandomInRockMaze(); }, 7054, kGeneric, Body()},
        {"7056", [](S* s) { s->sendQuickFinishRockMaze(); }, 7056, kGeneric, Body()},
        {"7059", [](S* s) { s->sendOlympusReset(); }, 7059, kClass, Body()},
        {"7060", [](S* s) { s->sendOlympusReceiveGift(8); }, 7060, kClass, Body().byte(8)},
        {"7062", [](S* s) { s->sendGetGratefulGift(); }, 7062, kGeneric, Body()},
        {"7067", [](S* s) { s->sendRegisterTopClanGift("Ada", "0901", "Main St"); }, 7067, kClass,
         Body().str("Ada").str("0901").str("Main St")},
        // A form longer than the class holds is sent whole.
        {"7067 long texts", [longText](S* s) { s->sendRegisterTopClanGift(longText, "b", "c"); }, 7067,
         static_cast<int>(6 + longText.size() + 2), Body().str(longText).str("b").str("c")},
        {"8001", [](S* s) { s->sendGetRewardAchievement(12); }, 8001, kGeneric, Body().byte(12)},
        {"8002", [](S* s) { s->sendGetAchievementInfo(); }, 8002, kGeneric, Body()},
        {"7058", [](S* s) { s->sendOlympusBuyDice(2); }, 7058, kGeneric, Body().intv(2)},
        {"7061 one spin", [](S* s) { s->sendSlotMachineSpin(1); }, 7061, kGeneric, Body().byte(1)},
        {"7061 ten spins", [](S* s) { s->sendSlotMachineSpin(10); }, 7061, kGeneric, Body().byte(10)},
        {"7064", [](S* s) { s->sendBuyIslandTicket(3); }, 7064, kGeneric, Body().byte(3)},
        {"7065", [](S* s) { s->sendBuyAresSword(1); }, 7065, kGeneric, Body().byte(1)},
    };
}

// Runs every row through the same session. The trace carries the row's name, since the checks
// themselves are the same for all rows and a failure would not tell which request it belongs to.
TEST_F(QuestEventRequests, EachRequestSendsItsExactBytes) {
    for (const Encoding& e : encodings()) {
        SCOPED_TRACE(e.name);
        // The recording accumulates, so without this the second row would find two packets and its
        // index 0 would still be the first row's.
        sent.clear();
        e.send(session);
        // Must be an ASSERT because the lines below index the first packet. A failure here ends
        // the whole test, so the rows after it are not run.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, e.command);
        EXPECT_EQ(sent[0].controller, 1);
        EXPECT_EQ(sent[0].capacity, e.capacity);
        EXPECT_EQ(sent[0].body, e.body.bytes());
    }
}

// Sending the request has a side effect besides the packet: the code is stored in the shared
// GameDataMgr. The text differs from the table's "SPRING-26", so a value left there by the other
// test could not satisfy this one.
TEST_F(QuestEventRequests, GiftCodeIsKeptForItsAnswer) {
    session->sendGetGiftCode("ABC");
    EXPECT_EQ(GameDataMgr::getInstance()->giftCodeInUse, "ABC");
}

// ---- the rock-maze path ------------------------------------------------------------------------

using rock_maze::Cell;
using rock_maze::kColumns;

// A grid of `rows` rows, all codes 0 but the given ones (column, row, code).
std::vector<int> maze(int rows, const std::vector<std::array<int, 3>>& codes) {
    // Cells are stored row after row, so (column, row) sits at row * kColumns + column. With 15
    // columns, the entry {3, 1, -1} puts -1 at index 1 * 15 + 3 = 18.
    std::vector<int> grid(static_cast<size_t>(rows * kColumns), 0);
    for (const auto& c : codes) grid[static_cast<size_t>(c[1] * kColumns + c[0])] = c[2];
    return grid;
}

// A cell's code says where the walk goes next: 1 right, -1 left, 2 down, -2 up, 3 diagonally down
// and right, 0 stop. The walk starts at the chosen cell, while the path is sent the other way
// round, ending with the chosen cell. The cell that holds 0 is not part of it.
TEST_F(QuestEventRequests, RockMazePathIsSentInWalkingOrderAndBecomesTheWalk) {
    struct Case {
        const char* name;
        std::vector<int> grid;
        Cell chosen;
        std::vector<Cell> path; // as sent: from the first step to the chosen cell
    };
    const std::vector<Case> cases = {
        {"the chosen cell ends the path", maze(3, {}), {4, 1}, {}},
        // (3,1) -1 -> (2,1) -2 -> (2,0), which ends.
        {"left then up", maze(3, {{3, 1, -1}, {2, 1, -2}}), {3, 1}, {{2, 1}, {3, 1}}},
        // (0,0) 3 -> (1,1) 2 -> (1,2) 1 -> (2,2), which ends.
        {"diagonal, down, right", maze(3, {{0, 0, 3}, {1, 1, 2}, {1, 2, 1}}), {0, 0}, {{1, 2}, {1, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // A placeholder that belongs to no expected path. It matters most for the empty path,
        // where the walk must be cleared and not merely left alone.
        std::vector<Cell> walked = {{9, 9}};
        // An empty path is a success too: the request still goes out, with a count of 0 and no
        // cells.
        EXPECT_TRUE(rock_maze::sendPath(c.grid, c.chosen, walked));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, event_cmd::SELECT_SLOT);
        Body want;
        // The body is the number of steps followed by column and row of each. "left then up" gives
        // 2, 2, 1, 3, 1, which is five ints or 20 bytes.
        want.intv(static_cast<int>(c.path.size()));
        for (const Cell& p : c.path) want.intv(p.column).intv(p.row);
        EXPECT_EQ(sent[0].body, want.bytes());
        // An earlier walk is replaced.
        EXPECT_TRUE(walked == c.path);
    }
}

// Refusals must leave no trace but a log line: no packet is sent and the caller's earlier walk
// stays.
TEST_F(QuestEventRequests, RockMazeWalkThatNeverEndsOrLeavesTheGridSendsNothing) {
    struct Case {
        const char* name;
        std::vector<int> grid;
        Cell chosen;
        // A part of the message that must be logged; for most cases it includes the offending
        // cell.
        const char* logged;
    };
    // Two rows of 15 make 30 cells, which is the limit in the messages: a walk that visits no cell
    // twice cannot be longer, so one that goes on must be a loop. The loop of four runs (1,1),
    // (0,1), (0,0), (1,0) and back. The chosen cell itself is checked as well, so an empty grid
    // refuses even (0, 0).
    const std::vector<Case> cases = {
        {"two cells pointing at each other", maze(2, {{0, 0, 1}, {1, 0, -1}}), {0, 0}, "does not end within 30 cells"},
        {"a cell pointing at itself through a loop of four",
         maze(2, {{0, 0, 1}, {1, 0, 2}, {1, 1, -1}, {0, 1, -2}}),
         {1, 1},
         "does not end within 30 cells"},
        {"off the right edge", maze(2, {{14, 0, 1}}), {14, 0}, "leaves the grid at (15, 0)"},
        {"above the first row", maze(2, {{3, 0, -2}}), {3, 0}, "leaves the grid at (3, -1)"},
        {"a huge code", maze(2, {{3, 1, 2000000001}}), {3, 1}, "leaves the grid"},
        {"a chosen cell off the grid", maze(2, {}), {3, 7}, "leaves the grid at (3, 7)"},
        {"no grid", {}, {0, 0}, "leaves the grid at (0, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The first two cases expect the same text, so an old message would satisfy the second
        // one.
        log->clear();
        std::vector<Cell> walked = {{9, 9}};
        EXPECT_FALSE(rock_maze::sendPath(c.grid, c.chosen, walked));
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(walked.size(), 1u);
        EXPECT_TRUE(log->contains(c.logged)) << c.logged;
    }
}

TEST_F(QuestEventRequests, RockMazePathAsLongAsTheGridIsWhole) {
    // A snake over every cell of a 15 x 100 grid but the last: 1499 steps, more than a generic
    // packet holds.
    const int rows = 100;
    // 100 rows of 15 columns are 1500 cells, of which the path takes all but the one that stops
    // the walk.
    std::vector<int> grid(static_cast<size_t>(rows * kColumns), 0);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < kColumns; ++col) {
            // Even rows run right and odd rows left, so each row is entered at the column where
            // the one above it ended.
            const bool rightward = r % 2 == 0;
            const bool rowEnd = rightward ? col == kColumns - 1 : col == 0;
            // The last cell of a row leads down, the others along the row. This also gives the
            // final row a step off the grid, which the assignment after the loop replaces with a
            // stop.
            grid[static_cast<size_t>(r * kColumns + col)] = rowEnd ? 2 : (rightward ? 1 : -1);
        }
    // Row 99 runs leftwards: the path ends at its column 0.
    grid[static_cast<size_t>((rows - 1) * kColumns)] = 0;
    std::vector<Cell> cells;
    ASSERT_TRUE(rock_maze::walkBack(grid, {0, 0}, cells));
    ASSERT_EQ(cells.size(), static_cast<size_t>(rows * kColumns - 1));
    std::vector<Cell> walked;
    ASSERT_TRUE(rock_maze::sendPath(grid, {0, 0}, walked));
    ASSERT_EQ(sent.size(), 1u);
    // The count takes 4 bytes and each cell 8, so 1499 cells need 4 + 11992 = 11996 bytes, above
    // the generic 10000.
    EXPECT_EQ(sent[0].body.size(), 4u + 8u * cells.size());
    // walkBack lists the cells from the chosen one onwards and sendPath hands back the reverse, so
    // the front of one is the back of the other.
    EXPECT_TRUE(walked.front() == cells.back());
    EXPECT_TRUE(walked.back() == (Cell{0, 0}));
}

} // namespace
