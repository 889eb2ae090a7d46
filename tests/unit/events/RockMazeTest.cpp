// The rock maze below its dialogs: the state 7040 and the replies that change it, the run's troop
// and reward lists, the reach marks and the path the king walks, the prices, the battle shop's
// draw and countdown, and what a refusal or a missing answer gives back.
#include "RockMazeStage.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Events/RockMazePath.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/RockMazeView.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using rock_maze::Board;
using rock_maze::Cell;
using wire_bytes::Body;

using rock_maze_testing::kNow;

// A board of path cells with the given rows replaced (each a string of 15 kind digits).
std::string mapJson() {
    // Builds ten rows of 15 digits, each row a bracketed list. The leading comma is skipped at
    // index 0, so no list has an empty first or trailing entry. Row 9 comes out as [0,1,0,...],
    // which puts the camp at column 1, right of the corner (0, 9).
    std::string rows;
    for (int r = 0; r < 10; ++r) {
        rows += r ? "," : "";
        rows += "[";
        for (int c = 0; c < 15; ++c) {
            int kind = 0;
            if (r == 9 && c == 1) kind = 1; // a camp next to the start
            if (r == 8 && c == 0) kind = 3; // a chest above it
            if (r == 0 && c == 14) kind = 4;
            rows += std::string(c ? "," : "") + std::to_string(kind);
        }
        rows += "]";
    }
    // Each row already has its own brackets, so the two added here make a list of boards that
    // holds a single board of ten rows.
    return "[[" + rows + "]]";
}

// The per-level tables have the key "5" only, so a lookup finds something only when the level
// resolves to 5. Some entries are there to be turned down: the troop type "../up", and the chest
// gift whose num is 0. The tests below repeat these numbers, so changing a price, count or entry
// order here means changing their expected values too.
std::string configJson() {
    return R"({"map": )" + mapJson() + R"(,
 "config": {"numDiceFree": 3, "rebattleCost": [0, 10, 20, 30, 40, 50, 60], "quickFinishCost": [100, 200, 300]},
 "diceCost": [{"num": 1, "cost": 10}, {"num": 5, "cost": 45}, {"num": 10, "cost": 80}],
 "playCost": {"5": [0, 50, 100]},
 "troopCost": {"5": [{"type": "ARM_1", "level": 3, "cost": 20}, {"type": "../up", "level": 1, "cost": 1}]},
 "troopFree": {"5": [[{"type": "ARM_1", "level": 1, "num": 5}], [{"type": "ARM_2", "level": 2, "num": 3}]]},
 "troopPackageSale": {"5": [{"type": "ARM_1", "level": 1, "num": 5, "cost": 10},
                            {"type": "ARM_2", "level": 1, "num": 4, "cost": 20},
                            {"type": "SPE_1", "level": 2, "num": 1, "cost": 30},
                            {"type": "ARM_3", "level": 1, "num": 2, "cost": 40}]},
 "troopPackageDetail": {"5": [[{"type": "ARM_1", "level": 1, "num": 4}, {"type": "ARM_1", "level": 2, "num": 1}]]},
 "chestGift": {"5": [[{"id": 5, "level": 1, "num": 10}, {"id": 5, "level": 2, "num": 0}]]},
 "chestGiftRandom": [{"id": 6, "level": 1, "num": 1}],
 "quickFinishGift": {"5": [{"id": 5, "level": 1, "num": 2}]},
 "attackGift": {"5": [{"id": 5, "level": 1, "num": 1}, {"id": 6, "level": 1, "num": 2}]}})";
}

// What the manager told the dialogs.
struct RecordingView : RockMazeView {
    // A test sets this to choose what boardRunning() answers; a state reply leads to a reload when
    // it is true.
    bool running = false;
    // Calls in the order they came, each as one short text. Tests compare the whole list, so an
    // extra or repeated call fails as surely as a missing one. Clear it before the step under
    // test.
    std::vector<std::string> told;
    bool boardRunning() override { return running; }
    void openBoard() override { told.push_back("open"); }
    void reloadBoard() override { told.push_back("reload"); }
    void walk(int kind) override { told.push_back("walk " + std::to_string(kind)); }
    void moveRefused() override { told.push_back("move refused"); }
    void diceRolled(int v) override { told.push_back("rolled " + std::to_string(v)); }
    void rollRefused() override { told.push_back("roll refused"); }
    void diceBought(int pack) override { told.push_back("dice " + std::to_string(pack)); }
    void showFinish() override { told.push_back("finish"); }
    void quickFinished(bool ok) override { told.push_back(ok ? "quick finished" : "quick refused"); }
};

// The fields stand in the order state() writes them to the reply. Column comes before row: {1, 1,
// 9, 0, 0, 0, 0} is a camp at column 1, row 9.
struct Node {
    int kind, col, row, used, index, opponent, attempts;
};

// Builds the body of a ROCK_MAZE_INFO reply. The fields carry no names on the wire, so the order
// of the calls is the format: numbers, flags, troops, rewards, nodes, with each list preceded by
// its length. By default there are 4 dice, no pending throw and no nodes.
Body state(int level, bool key, const std::vector<std::array<int, 3>>& rewards, const std::vector<Node>& nodes = {},
           int pending = 0, int dice = 4) {
    Body b;
    b.intv(1).intv(0).intv(0).intv(9).intv(dice).intv(level).intv(pending);
    b.boolean(key).boolean(true).boolean(false).boolean(true);
    // Two troops, each sent as type, level, count. They share type and level on purpose: a manager
    // that merged them would end up with one entry of 5 instead of entries of 3 and 2.
    b.intv(2).str("ARM_1").intv(1).intv(3).str("ARM_1").intv(1).intv(2);
    b.intv(static_cast<int>(rewards.size()));
    for (const auto& r : rewards) b.intv(r[0]).intv(r[1]).intv(r[2]);
    b.intv(static_cast<int>(nodes.size()));
    for (const Node& n : nodes)
        b.intv(n.kind).intv(n.col).intv(n.row).intv(n.used).intv(n.index).intv(n.opponent).intv(n.attempts);
    return b;
}

// Starts every test with a fresh maze that reports to the recording view. The view is a member of
// the fixture, and the stage's TearDown uninstalls it before the fixture is destroyed, so the
// manager isn't left with a dangling pointer.
class RockMaze : public rock_maze_testing::RockMazeStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        startMaze(configJson(), &view);
    }
    // Tests set the balance through myInfo.coin and read it back through getMoney, the accessor.
    long long coins() const { return data->getMoney("coin"); }

    RecordingView view;
};

using Rewards = std::vector<std::array<int, 3>>;

// Flattens items to type, level, count, so that whole lists compare with == and order counts as
// well.
Rewards rewardsOf(const std::vector<DataInventoryItem>& items) {
    Rewards out;
    for (const DataInventoryItem& i : items) out.push_back({i.type, i.level, i.count});
    return out;
}

// ---- the state -----------------------------------------------------------------------------------

TEST_F(RockMaze, StateRaisesLowLevelsAndListsTheKeyLast) {
    struct Case {
        const char* name;
        int level;
        bool key;
        int wantLevel;
        const char* wantKey;
        Rewards want;
    };
    // Type 25 is the key. It isn't among the rewards sent; the key flag alone makes the manager
    // add {25, 1, 1} behind them. Level 3 is raised to 5, the only level with tables, while 9 is
    // kept as it is.
    const std::vector<Case> cases = {
        {"level 3 reads the tables of 5", 3, false, 5, "5", {{5, 1, 10}, {6, 2, 1}}},
        {"level 9 stays", 9, false, 9, "9", {{5, 1, 10}, {6, 2, 1}}},
        {"the key after two rewards", 5, true, 5, "5", {{5, 1, 10}, {6, 2, 1}, {25, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(event_cmd::ROCK_MAZE_INFO, 0, state(c.level, c.key, {{5, 1, 10}, {6, 2, 1}}));
        EXPECT_EQ(maze->level, c.wantLevel);
        EXPECT_EQ(maze->levelKey, c.wantKey);
        EXPECT_EQ(rewardsOf(maze->rewards), c.want);
        EXPECT_EQ(maze->hasKey, c.key);
    }
    // These checks see the reply of the last case, since each delivery replaces the state before
    // it. The 4 is the default number of dice in state().
    EXPECT_EQ(maze->numDice, 4);
    EXPECT_EQ(maze->curRow, 9);
    EXPECT_TRUE(maze->freeTroopTaken);
    EXPECT_FALSE(maze->isFinished);
    // The state's own troops are taken as they come.
    ASSERT_EQ(maze->troops.size(), 2u);
    // TroopStruct takes type, count, level, whereas the wire sends level before count: "ARM_1", 1,
    // 3 becomes three troops of level 1.
    EXPECT_EQ(maze->troops[0], TroopStruct("ARM_1", 3, 1));
    // Only a range is checked: the end of the day lies after kNow and at most 86400 seconds later.
    EXPECT_GT(maze->dayEnd, kNow);
    EXPECT_LE(maze->dayEnd, kNow + 24 * 3600);
}

TEST_F(RockMaze, StateOpensTheBoardOnlyWhereItShould) {
    view.running = true;
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    EXPECT_EQ(view.told, (std::vector<std::string>{"reload"}));
    view.running = false;
    view.told.clear();
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    EXPECT_TRUE(view.told.empty()) << "no maze battle before";
    // The refusal has an empty body, so the dice can stay at 4 only if the code is checked before
    // the body is used to change the state.
    deliver(event_cmd::ROCK_MAZE_INFO, 4, Body());
    EXPECT_EQ(maze->numDice, 4) << "a refused state changes nothing";
}

// ---- the lists -----------------------------------------------------------------------------------

TEST_F(RockMaze, TroopsMergeByTypeAndLevel) {
    // Entries are type, count, level. The first two share level 1 and become one entry of 2 + 3 =
    // 5; the third has level 2 and stays apart although its type is the same.
    maze->troops.clear();
    maze->addToListTroop({"ARM_1", 2, 1});
    maze->addToListTroop({"ARM_1", 3, 1});
    maze->addToListTroop({"ARM_1", 1, 2});
    EXPECT_EQ(maze->troops, (std::vector<TroopStruct>{{"ARM_1", 5, 1}, {"ARM_1", 1, 2}}));
}

TEST_F(RockMaze, ChestRewardsMergeByTypeAndLevelAndTheKeyIsHeld) {
    maze->rewards.clear();
    // Only the same type and level merge: 10 + 1 = 11 for level 1, while level 2 keeps its own 3.
    // The key, type 25, is listed like any other reward and also sets hasKey.
    for (const auto& r : Rewards{{5, 1, 10}, {5, 2, 3}, {5, 1, 1}, {25, 1, 1}}) {
        DataInventoryItem item;
        item.type = r[0];
        item.level = r[1];
        item.count = r[2];
        maze->addReward(item);
    }
    EXPECT_EQ(rewardsOf(maze->rewards), (Rewards{{5, 1, 11}, {5, 2, 3}, {25, 1, 1}}));
    EXPECT_TRUE(maze->hasKey);
}

TEST_F(RockMaze, LookUpsOfCampsChestsAndPackages) {
    // Three nodes: a camp at (1, 9), a chest at (0, 8) and a chest at (5, 5) whose index 7 lies
    // past the single chest entry for level 5.
    deliver(event_cmd::ROCK_MAZE_INFO, 0,
            state(5, false, {}, {{1, 1, 9, 0, 0, 0, 0}, {3, 0, 8, 0, 0, 0, 0}, {3, 5, 5, 0, 7, 0, 0}}));
    // The answer is the position in the node list, so the chest sent second is 1. A cell without a
    // node gives -1, which callers must check before indexing.
    EXPECT_EQ(maze->getIndex(0, 8), 1);
    EXPECT_EQ(maze->getIndex(4, 4), -1);
    // The camp's index 0 selects the first list in troopPackageDetail: four of level 1 and one of
    // level 2.
    EXPECT_EQ(maze->getTroop(1, 9), (std::vector<TroopStruct>{{"ARM_1", 4, 1}, {"ARM_1", 1, 2}}));
    EXPECT_TRUE(maze->getTroop(0, 8).empty()) << "a chest holds no troops";
    EXPECT_EQ(rewardsOf(maze->getGift(0, 8)), (Rewards{{5, 1, 10}})) << "a count of 0 is no item";
    EXPECT_TRUE(maze->getGift(5, 5).empty()) << "a chest index past the table";
    // The configuration lists only item 6. The key is added behind it, so the result is one longer
    // than the table.
    EXPECT_EQ(rewardsOf(maze->getRandomGift()), (Rewards{{6, 1, 1}, {25, 1, 1}}));
    RockMazeMgr::TroopOffer offer;
    // With false, the offers come from troopCost. Entry 0 has no number of its own and counts as
    // one troop of level 3; index 2 is past the table's two entries.
    EXPECT_TRUE(maze->troopOffer(false, 0, offer));
    EXPECT_EQ(offer.troop, TroopStruct("ARM_1", 1, 3));
    EXPECT_FALSE(maze->troopOffer(false, 1, offer)) << "a type that is no code names no picture";
    EXPECT_FALSE(maze->troopOffer(false, 2, offer));
    // A type code becomes part of a picture's name, so a code with path characters has to be
    // turned down as a whole, even when it starts like a valid one. Numbers of two digits are
    // accepted.
    EXPECT_FALSE(rock_maze::isTypeCode("ARM_1/../x"));
    EXPECT_TRUE(rock_maze::isTypeCode("SPE_12"));
}

// ---- replies that change the run ---------------------------------------------------------------

TEST_F(RockMaze, DonatedDieAddsOneAndBattleRewardIsChecked) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    // The body names 7, yet the dice go from 4 to 5.
    deliver(mail_cmd::DICE_FROM_DONATE, 0, Body().intv(7).str("Bo"));
    EXPECT_EQ(maze->numDice, 5) << "one die whatever the number";
    // The reply counts rewards from 1 and the manager stores them from 0, so 1 becomes 0 and 2
    // becomes 1. attackGift has two entries for level 5, which makes 0, 3 and -5 invalid; they
    // leave the last good index in place.
    deliver(battle_cmd::ROCK_MAZE_ATTACK, 0, Body().intv(1));
    EXPECT_EQ(maze->attackGiftIndex, 0);
    deliver(battle_cmd::ROCK_MAZE_ATTACK, 0, Body().intv(2));
    EXPECT_EQ(maze->attackGiftIndex, 1);
    for (int bad : {0, 3, -5}) {
        deliver(battle_cmd::ROCK_MAZE_ATTACK, 0, Body().intv(bad));
        EXPECT_EQ(maze->attackGiftIndex, 1) << bad;
    }
    // Unlike the battle reward, this index already counts from 0: 1 is the second free package,
    // three ARM_2 of level 2.
    deliver(event_cmd::ROCK_MAZE_FREE_TROOP, 0, Body().intv(1));
    EXPECT_EQ(maze->freeTroopIndex, 1);
    deliver(event_cmd::ROCK_MAZE_FREE_TROOP, 0, Body().intv(9));
    EXPECT_EQ(maze->freeTroopIndex, 1) << "no such package";
    EXPECT_EQ(maze->getFreeTroops(), (std::vector<TroopStruct>{{"ARM_2", 3, 2}}));
}

TEST_F(RockMaze, MovesTellTheBoardToWalkAndBattlePointsTakeTheirOpponent) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}, {{2, 3, 3, 0, 0, 0, 0}}));
    view.running = true;
    view.told.clear();
    deliver(event_cmd::ROCK_MAZE_UPDATE_POS, 0);
    deliver(event_cmd::ROCK_MAZE_MOVE_CAMP, 0);
    // Column, row, opponent. The first reply matches the node at (3, 3) and gives it opponent 77.
    // The next names (9, 9), where there is no node: the board still gets its walk, and the 77
    // must stay.
    deliver(event_cmd::ROCK_MAZE_MOVE_BATTLE, 0, Body().intv(3).intv(3).intv(77));
    deliver(event_cmd::ROCK_MAZE_MOVE_BATTLE, 0, Body().intv(9).intv(9).intv(88));
    // The chest at column 0, row 8, then a list of one gift: type 5, level 1, count 4.
    // lastChestGift comes from this reply, not from the configured chest table, which would give
    // 10.
    deliver(event_cmd::ROCK_MAZE_MOVE_CHEST, 0, Body().intv(0).intv(8).intv(1).intv(5).intv(1).intv(4).boolean(false));
    EXPECT_EQ(view.told, (std::vector<std::string>{"walk 0", "walk 1", "walk 2", "walk 2", "walk 3"}));
    EXPECT_EQ(maze->nodes[0].opponentId, 77);
    EXPECT_EQ(rewardsOf(maze->lastChestGift), (Rewards{{5, 1, 4}}));
}

// ---- refusals and missing answers ----------------------------------------------------------------

TEST_F(RockMaze, RefusedOrUnansweredThrowGivesTheDieBack) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    // Four ways for a throw to fail, all with the same outcome. Code 0 alone isn't success: an
    // empty body and a 9, which is no face of a die, are handled like an error.
    const std::vector<Case> cases = {
        {"an error", [&] { deliver(event_cmd::ROLL_DICE, 3); }},
        {"a short body", [&] { deliver(event_cmd::ROLL_DICE, 0); }},
        {"no die face", [&] { deliver(event_cmd::ROLL_DICE, 0, Body().intv(9)); }},
        {"no answer in time", [&] { maze->checkAnswers(kNow + rock_maze::kAnswerSeconds); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.told.clear();
        // The die is taken off before rollSent, which doesn't change the count itself. That is why
        // 3 goes in and a refusal brings it back to 4.
        maze->numDice = 3; // one already spent on the throw
        maze->rollSent(kNow);
        // This check comes one second before the limit. The last case then checks at exactly kNow
        // + kAnswerSeconds, where the wait is already over.
        maze->checkAnswers(kNow + rock_maze::kAnswerSeconds - 1);
        c.answer();
        EXPECT_EQ(maze->numDice, 4);
        EXPECT_EQ(view.told, (std::vector<std::string>{"roll refused"}));
        EXPECT_FALSE(maze->isRollPending());
        EXPECT_EQ(maze->pendingDice, 0);
    }
    // The good answer stores the face as the pending throw and returns no die, so numDice keeps
    // the 4 left by the last case.
    maze->rollSent(kNow);
    deliver(event_cmd::ROLL_DICE, 0, Body().intv(4));
    EXPECT_EQ(maze->pendingDice, 4);
    EXPECT_EQ(maze->numDice, 4);
}

TEST_F(RockMaze, RefusedMoveKeepsTheThrow) {
    // The last argument gives the state a pending throw of 3. A refused move must leave it there,
    // so that the player can choose another cell without spending a second die.
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}, {}, 3));
    for (int command : {event_cmd::SELECT_SLOT, event_cmd::ROCK_MAZE_UPDATE_POS, event_cmd::ROCK_MAZE_MOVE_CHEST}) {
        SCOPED_TRACE(command);
        view.told.clear();
        maze->moveSent(kNow);
        deliver(command, 6);
        EXPECT_EQ(view.told, (std::vector<std::string>{"move refused"}));
        EXPECT_EQ(maze->pendingDice, 3);
    }
    // A move that gets no answer ends the same way as a refused one, once the full waiting time
    // has passed.
    view.told.clear();
    maze->moveSent(kNow);
    maze->checkAnswers(kNow + rock_maze::kAnswerSeconds);
    EXPECT_EQ(view.told, (std::vector<std::string>{"move refused"}));
}

TEST_F(RockMaze, RefusedPurchasesGiveTheirGBack) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    struct Case {
        const char* name;
        int command;
        int price;
        int code;
        Body body;
        long long coinsAfter;
        int diceAfter;
    };
    // Dice pack 1 is the second entry of diceCost, five dice for 45: 1000 - 45 = 955 G and 4 + 5 =
    // 9 dice. The refusals carry code 2 and bring the balance back to 1000. Pack 7 is none of the
    // three packs, so it adds no dice; its code is 0, so the payment isn't returned.
    const std::vector<Case> cases = {
        {"dice bought", event_cmd::BUY_DICE, 45, 0, Body().intv(1), 955, 9},
        {"dice refused", event_cmd::BUY_DICE, 45, 2, Body(), 1000, 4},
        {"troop refused", event_cmd::BUY_TROOP_ROCK_MAZE, 20, 2, Body(), 1000, 4},
        {"package refused", event_cmd::BUY_PACK_TROOP_ROCK_MAZE, 10, 2, Body(), 1000, 4},
        {"another run refused", event_cmd::ROCK_MAZE_RETRY, 50, 2, Body(), 1000, 4},
        {"dice pack out of range", event_cmd::BUY_DICE, 45, 0, Body().intv(7), 955, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.coin = 1000;
        maze->numDice = 4;
        // pay() takes the G before any answer arrives. A refusal has an empty body and names no
        // price, so the manager has to remember the amount until the reply to that command comes.
        ASSERT_TRUE(maze->pay(c.command, c.price));
        EXPECT_EQ(coins(), 1000 - c.price);
        deliver(c.command, c.code, c.body);
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(maze->numDice, c.diceAfter);
    }
    // A payment the balance can't cover returns false and takes nothing, so a caller must not send
    // its request then.
    data->myInfo.coin = 5;
    EXPECT_FALSE(maze->pay(event_cmd::BUY_DICE, 10)) << "too little G";
    EXPECT_EQ(coins(), 5);
}

TEST_F(RockMaze, ABoughtPackageJoinsTheBattlesArmy) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    BattleMgr* battle = BattleMgr::getInstance();
    ASSERT_TRUE(maze->pay(event_cmd::BUY_PACK_TROOP_ROCK_MAZE, 10));
    // Packages are counted from 0 here: 0 is the first entry of troopPackageSale, sold for 10,
    // hence 990 G at the end.
    deliver(event_cmd::BUY_PACK_TROOP_ROCK_MAZE, 0, Body().intv(0));
    // Level 5's first package: five barbarians of level 1.
    int barbarians = 0;
    // Adds up all matching entries, so the result doesn't depend on whether the army merges equal
    // troops or lists them separately.
    for (const TroopStruct& t : battle->getArmy())
        if (t.type == "ARM_1" && t.level == 1) barbarians += t.count;
    EXPECT_EQ(barbarians, 5);
    EXPECT_EQ(coins(), 990);
}

TEST_F(RockMaze, RefusedQuickFinishOrExitLeavesTheRunOpen) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(5, false, {}));
    // The price is paid first, so the refusal has 100 G to give back. The refused exit that
    // follows adds nothing to the list and neither finishes the run nor changes the number of
    // plays.
    ASSERT_TRUE(maze->pay(event_cmd::QUICK_FINISH_ROCK_MAZE, 100));
    view.told.clear();
    deliver(event_cmd::QUICK_FINISH_ROCK_MAZE, 8);
    deliver(event_cmd::ROCK_MAZE_OUT, 8);
    EXPECT_EQ(coins(), 1000);
    EXPECT_FALSE(maze->isFinished);
    EXPECT_EQ(maze->playsToday, 1);
    EXPECT_EQ(view.told, (std::vector<std::string>{"quick refused"}));
    // The same two commands again, now accepted. The 100 G stay spent, and the dialogs hear of the
    // quick finish before the final one.
    ASSERT_TRUE(maze->pay(event_cmd::QUICK_FINISH_ROCK_MAZE, 100));
    deliver(event_cmd::QUICK_FINISH_ROCK_MAZE, 0);
    deliver(event_cmd::ROCK_MAZE_OUT, 0);
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(view.told, (std::vector<std::string>{"quick refused", "quick finished", "finish"}));
}

// ---- prices --------------------------------------------------------------------------------------

TEST_F(RockMaze, PricesOfTheChallengeTheQuickFinishAndAnotherRun) {
    // The number of earlier attempts picks the price from rebattleCost, with a ceiling: seven
    // attempts cost 50, the same as five, and not the 60 at the end of the table.
    for (const auto& c : std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {5, 50}, {7, 50}})
        EXPECT_EQ(maze->challengePrice(c.first), c.second) << c.first << " attempts";
    // quickFinishCost starts at level 5, so level 7 reads entry 7 - 5 = 2, which is 300. The level
    // is set directly here, without a state reply to raise it, and 3 still gets the price of 5.
    // Level 9 would need entry 4 of a table of three and gives -1.
    for (const auto& c : std::vector<std::pair<int, int>>{{5, 100}, {7, 300}, {3, 100}, {9, -1}}) {
        maze->level = c.first;
        EXPECT_EQ(maze->quickFinishPrice(), c.second) << "level " << c.first;
    }
    // Runs already played today pick the entry of playCost, and the last price, 100, holds from
    // then on. The level is still 9 from the loop above, yet the prices are those of the table for
    // 5.
    for (const auto& c : std::vector<std::pair<int, int>>{{0, 0}, {1, 50}, {2, 100}, {3, 100}}) {
        maze->playsToday = c.first;
        EXPECT_EQ(maze->retryPrice(), c.second) << c.first << " runs";
    }
    maze->level = 5;
    // -1 is what quickFinishPrice returns when there is no price. pay() has to refuse it, because
    // subtracting a negative amount would add G.
    EXPECT_FALSE(maze->pay(event_cmd::QUICK_FINISH_ROCK_MAZE, -1)) << "no price, nothing paid";
}

// ---- the board -----------------------------------------------------------------------------------

// A board of path cells, the given cells of other kinds.
Board board(const std::vector<std::array<int, 3>>& kinds, Cell at) {
    // Each entry is column, row, kind, and the board stores its cells row after row, so a cell's
    // place is row * kColumns + column. Kind 0 is plain path.
    std::vector<int> cells(Board::kCells, 0);
    for (const auto& k : kinds) cells[static_cast<size_t>(k[1] * Board::kColumns + k[0])] = k[2];
    Board b;
    b.load(cells);
    b.select(at);
    return b;
}

// Keeps where the marks are and drops their values, because the reach cases only ask which cells
// can be reached.
std::set<std::pair<int, int>> marked(const Board& b) {
    std::set<std::pair<int, int>> out;
    for (int r = 0; r < Board::kRows; ++r)
        for (int c = 0; c < Board::kColumns; ++c)
            if (b.markAt({c, r}) != 0) out.insert({c, r});
    return out;
}

TEST_F(RockMaze, ReachMarks) {
    struct Case {
        const char* name;
        Board b;
        int steps;
        std::set<std::pair<int, int>> want;
    };
    // In the battle case the other three neighbours are kind 5, no cell, so the only way leads
    // through (4, 5). Three steps would reach (3, 5) and beyond, but the walk ends at the battle
    // point. In the last case two steps from the corner could lead back to (0, 9), which still
    // gets no mark.
    const std::vector<Case> cases = {
        {"one step marks the four neighbours", board({}, {5, 5}), 1, {{4, 5}, {6, 5}, {5, 4}, {5, 6}}},
        {"no cell and the edge are never marked", board({{1, 9, 5}}, {0, 9}), 1, {{0, 8}}},
        {"a battle point stops the walk", board({{4, 5, 2}, {6, 5, 5}, {5, 4, 5}, {5, 6, 5}}, {5, 5}), 3, {{4, 5}}},
        {"the selected cell is never marked", board({}, {0, 9}), 2, {{1, 9}, {2, 9}, {0, 8}, {0, 7}, {1, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // markReach changes the board and the cases are const, so it works on a copy.
        Board b = c.b;
        b.markReach(c.steps);
        EXPECT_EQ(marked(b), c.want);
        EXPECT_EQ(b.markAt(b.selected()), 0);
    }
}

TEST_F(RockMaze, PathIsSentInWalkingOrderAndWalkedInStraightSegments) {
    struct Case {
        const char* name;
        Cell chosen;
        // Without walls several ways of four steps lead from (5, 5) to (2, 4). Closing (5, 4), (4,
        // 4) and (3, 4) leaves column 2 as the only place to go up, so there is exactly one right
        // answer.
        std::vector<std::array<int, 3>> walls; // cells of kind 5 that shape the way
        std::vector<Cell> path;
        std::vector<Cell> segments;
    };
    const std::vector<Case> cases = {
        {"three left then one up",
         {2, 4},
         {{4, 4, 5}, {3, 4, 5}, {5, 3, 5}, {5, 4, 5}, {6, 4, 5}},
         {{4, 5}, {3, 5}, {2, 5}, {2, 4}},
         {{2, 5}, {2, 4}}},
        {"three left alone", {2, 5}, {}, {{4, 5}, {3, 5}, {2, 5}}, {{3, 5}, {2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b = board(c.walls, {5, 5});
        b.markReach(4);
        // The path leaves out the starting cell and ends with the chosen one. Marking four steps
        // is enough for both cases, whose paths are four and three cells long.
        const std::vector<Cell> path = b.pathTo(c.chosen);
        EXPECT_TRUE(path == c.path);
        // The last cell is a segment of its own even on a straight line: three steps left give (3,
        // 5) and then (2, 5), not (2, 5) alone.
        EXPECT_TRUE(rock_maze::segmentEnds({5, 5}, path) == c.segments);
        sent.clear();
        // Starts with a leftover cell, so the final comparison holds only if sendPath replaces the
        // list instead of adding to it.
        std::vector<Cell> walk = {{9, 9}};
        ASSERT_TRUE(rock_maze::sendPath(b.marks(), c.chosen, walk));
        ASSERT_EQ(sent.size(), 1u);
        Body want;
        // The request is the number of steps followed by column and row of each, in walking order.
        // The first case sends 4, then 4 5, 3 5, 2 5, 2 4.
        want.intv(static_cast<int>(c.path.size()));
        for (const Cell& p : c.path) want.intv(p.column).intv(p.row);
        EXPECT_EQ(sent[0].body, want.bytes());
        EXPECT_TRUE(walk == c.path);
    }
    // Directions run clockwise in odd numbers: 1 up, 3 right, 5 down, 7 left. Rows grow downwards,
    // so going from row 3 to row 2 is up.
    EXPECT_EQ(rock_maze::direction({3, 3}, {2, 3}), 7);
    EXPECT_EQ(rock_maze::direction({3, 3}, {4, 3}), 3);
    EXPECT_EQ(rock_maze::direction({3, 3}, {3, 2}), 1);
    EXPECT_EQ(rock_maze::direction({3, 3}, {3, 4}), 5);
    // markReach wasn't called on this board, so there are no marks to follow and the path is
    // empty.
    EXPECT_TRUE(board({}, {5, 5}).pathTo({9, 9}).empty()) << "an unmarked cell has no path";
}

// ---- the battle's package shop -------------------------------------------------------------------

int drawFirst(int lo, int) { return lo; }
// The upper bound is exclusive, so the highest valid draw is hi - 1.
int drawLast(int, int hi) { return hi - 1; }
// Breaks the range on purpose; drawThree must still return indices that exist.
int drawWild(int, int hi) { return hi + 40; }

TEST_F(RockMaze, BattleShopDrawsThreeDifferentPackages) {
    for (auto draw : {drawFirst, drawLast, drawWild}) {
        const std::vector<int> got = rock_maze::drawThree(4, draw);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), 3u);
        for (int i : got) EXPECT_TRUE(i >= 0 && i < 4) << i;
    }
    // The result fits a pool whose last entry fills each gap. From 0 1 2 3 it takes 0 and moves 3
    // to the front, then takes 3 and moves 2 there, then takes 2.
    EXPECT_EQ(rock_maze::drawThree(4, drawFirst), (std::vector<int>{0, 3, 2}));
    EXPECT_TRUE(rock_maze::drawThree(2, drawFirst).empty()) << "fewer than three draw none";
}

TEST_F(RockMaze, BattleShopCountsDownFromTicks) {
    // Arguments are the length in seconds, the starting tick and the current tick. After 30 ticks
    // one second is gone, and after 300 all ten are. At tick 900 the plain difference would be
    // negative, so the result is held at 0.
    EXPECT_EQ(rock_maze::secondsLeft(10, 100, 100), 10);
    EXPECT_EQ(rock_maze::secondsLeft(10, 100, 130), 9);
    EXPECT_EQ(rock_maze::secondsLeft(10, 100, 400), 0);
    EXPECT_EQ(rock_maze::secondsLeft(10, 100, 900), 0);
}

} // namespace
