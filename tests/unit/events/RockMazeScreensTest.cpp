// The rock maze's screens on stage: a throw, the marked cells, a tap that sends the path and the
// walk to a chest; the exit without the key; the die given back after a refused throw; the
// challenge's and another run's prices; the battle's package shop.
#include "RockMazeStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/Battle/BattleShopTroop.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/RockMaze/KingMini.h"
#include "Game/GUIs/RockMaze/RockMazeEnd.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"
#include "Game/GUIs/RockMaze/RockMazeScreens.h"
#include "Game/Data/GameState.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// A board of path cells with a camp at (1, 9), a chest at (0, 8) and the exit at (14, 0).
std::string configJson() {
    // The board has ten rows of fifteen cells and is written row by row, so a cell is found by row
    // first and column second. The tests and the packets name cells the other way round, as column
    // and row.
    std::string rows;
    for (int r = 0; r < 10; ++r) {
        rows += std::string(r ? "," : "") + "[";
        for (int c = 0; c < 15; ++c) {
            int kind = 0;
            if (r == 9 && c == 1) kind = 1;
            if (r == 8 && c == 0) kind = 3;
            if (r == 0 && c == 14) kind = 4;
            rows += std::string(c ? "," : "") + std::to_string(kind);
        }
        rows += "]";
    }
    // The map sits inside one more array, which makes it a list holding a single board. The price
    // lists have different lengths, six for fighting again and three for another run, and the
    // tests ask beyond the end of both.
    return R"({"map": [[)" + rows + R"(]],
 "config": {"numDiceFree": 3, "rebattleCost": [0, 10, 20, 30, 40, 50], "quickFinishCost": [100, 200, 300]},
 "diceCost": [{"num": 1, "cost": 10}],
 "playCost": {"5": [0, 50, 100]},
 "troopCost": {"5": [{"type": "ARM_1", "level": 1, "cost": 20}]},
 "troopFree": {"5": [[{"type": "ARM_1", "level": 1, "num": 5}]]},
 "troopPackageSale": {"5": [{"type": "ARM_1", "level": 1, "num": 5, "cost": 10},
                            {"type": "ARM_2", "level": 1, "num": 4, "cost": 20},
                            {"type": "ARM_3", "level": 1, "num": 2, "cost": 30}]},
 "troopPackageDetail": {"5": [[{"type": "ARM_1", "level": 1, "num": 4}]]},
 "chestGift": {"5": [[{"id": 5, "level": 1, "num": 10}]]},
 "chestGiftRandom": [], "quickFinishGift": {"5": []}, "attackGift": {"5": []}})";
}

// The fields go in the order they are read. The 4 after the column and row is the number of dice,
// which the board shows as x4, and the last number of that row is a throw not yet walked. Two
// cells of seven numbers each follow, beginning with kind, column and row: the camp at (1, 9) and
// the chest at (0, 8).
Body state(int col, int row, bool key, int pending = 0) {
    Body b;
    b.intv(0).intv(0).intv(col).intv(row).intv(4).intv(5).intv(pending);
    b.boolean(key).boolean(true).boolean(false).boolean(true);
    b.intv(0).intv(0);
    b.intv(2);
    b.intv(1).intv(1).intv(9).intv(0).intv(0).intv(0).intv(0);
    b.intv(3).intv(0).intv(8).intv(0).intv(0).intv(0).intv(0);
    return b;
}

// The fixture has the same name as the game's class of screens. Inside it the bare name means the
// fixture, so the member at the end needs the leading colons to reach the other one.
class RockMazeScreens : public rock_maze_testing::RockMazeStage {
protected:
    void SetUp() override {
        // The base of the stage is set up directly and the maze is started by hand, because this
        // suite brings its own board and its own screens.
        DialogStage::SetUp();
        startMaze(configJson(), &screens);
    }
    void TearDown() override {
        // Both dialogs are singletons that would outlast the test. They go before the stage they
        // were shown on, and the next test starts with new ones.
        RockMazeGUI::destroyInstance();
        RockMazeRetry::destroyInstance();
        RockMazeStage::TearDown();
    }
    // One frame is run after the dialog starts, so the tests look at a board that has been through
    // an update.
    RockMazeGUI* open() {
        RockMazeGUI* board = RockMazeGUI::getInstance();
        board->startDialog();
        step(1.f / 60);
        return board;
    }
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& p : sent) out.push_back(p.command);
        return out;
    }
    // A cell without a button counts as unmarked.
    bool dotted(RockMazeGUI* board, int col, int row) const {
        fr::Button* b = board->cellButton(col, row);
        return b && b->getChildByTag(RockMazeGUI::kDotTag) != nullptr;
    }

    ::RockMazeScreens screens;
};

TEST_F(RockMazeScreens, AThrowATapAndTheWalkReachAChest) {
    // The king starts in the bottom left corner, so a throw of 1 can reach two cells: the chest
    // above at (0, 8) and the camp to the right at (1, 9).
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false));
    RockMazeGUI* board = open();
    ASSERT_NE(board->cellButton(0, 9), nullptr);
    EXPECT_EQ(labelText(board->getRoot(), "num_dice"), "x4");

    sent.clear();
    board->rollDice();
    EXPECT_EQ(commands(), (std::vector<int>{event_cmd::ROLL_DICE}));
    // The die is taken when the throw is sent, before any answer. The button is hidden along with
    // it, so a second throw cannot be started by a tap meanwhile.
    EXPECT_EQ(maze->numDice, 3);
    EXPECT_FALSE(board->getDiceButton()->isVisible());
    deliver(event_cmd::ROLL_DICE, 0, Body().intv(1));
    EXPECT_FALSE(dotted(board, 0, 8)) << "the cells wait for the die to stop";
    // The answer is known already, but the marks and the button come when the die has finished
    // rolling, which this step covers.
    step(1.1f);
    EXPECT_TRUE(board->getDiceButton()->isVisible());
    EXPECT_TRUE(dotted(board, 0, 8));
    EXPECT_TRUE(dotted(board, 1, 9));
    EXPECT_FALSE(dotted(board, 0, 9)) << "the king's own cell";

    sent.clear();
    board->selectSlot(board->cellButton(0, 8));
    ASSERT_EQ(commands(), (std::vector<int>{event_cmd::SELECT_SLOT}));
    // The path to a neighbour is one cell long: the body is a 1 followed by column 0 and row 8.
    EXPECT_EQ(sent[0].body, Body().intv(1).intv(0).intv(8).bytes());
    EXPECT_FALSE(dotted(board, 1, 9)) << "the marks go";
    EXPECT_EQ(maze->pendingDice, 1) << "the throw stands until the move is answered";

    // The answer names the cell reached, then one gift with id 5, level 1 and a count of 10, and
    // last that the key was found. The two rewards checked at the end fit this: the gift comes
    // first, with its count of 10.
    deliver(event_cmd::ROCK_MAZE_MOVE_CHEST, 0, Body().intv(0).intv(8).intv(1).intv(5).intv(1).intv(10).boolean(true));
    ASSERT_TRUE(board->getKing()->isMoving());
    // The walk is driven by the manager's own loop. The limit of 300 ticks keeps a king that never
    // arrives from hanging the test; the check after the loop then fails.
    for (int tick = 0; tick < 300 && board->getKing()->isMoving(); ++tick) maze->loop();
    EXPECT_FALSE(board->getKing()->isMoving());
    EXPECT_EQ(maze->curCol, 0);
    EXPECT_EQ(maze->curRow, 8);
    EXPECT_EQ(maze->pendingDice, 0);
    EXPECT_EQ(board->getBoard().kindAt({0, 8}), rock_maze::kChestOpened);
    EXPECT_TRUE(maze->hasKey) << "the chest held the key";
    ASSERT_EQ(maze->rewards.size(), 2u);
    EXPECT_EQ(maze->rewards[0].count, 10);
}

TEST_F(RockMazeScreens, TheExitWithoutTheKeySendsNothing) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(14, 0, false));
    // The packets are cleared after the state has arrived and before the board opens, so the empty
    // list at the end speaks for the opening alone. The king already stands on the exit, and
    // opening the board is enough to bring up the box about the key.
    sent.clear();
    open();
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getText().find(localizedText("DONT_HAVE_MAZE_KEY")), std::string::npos);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RockMazeScreens, ARefusedThrowGivesTheDieAndTheButtonBack) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false));
    RockMazeGUI* board = open();
    board->rollDice();
    ASSERT_EQ(maze->numDice, 3);
    // The refusal comes while the die is still rolling. The count goes from 3 back to 4 and the
    // button returns at once, with no time stepped in between.
    deliver(event_cmd::ROLL_DICE, 5);
    EXPECT_EQ(maze->numDice, 4);
    EXPECT_TRUE(board->getDiceButton()->isVisible());
    EXPECT_TRUE(board->isArrowOnDice());
    EXPECT_EQ(labelText(board->getRoot(), "num_dice"), "x4");
    sent.clear();
    board->rollDice();
    EXPECT_EQ(commands(), (std::vector<int>{event_cmd::ROLL_DICE})) << "the die can be thrown again";
}

TEST_F(RockMazeScreens, AStateWithAPendingThrowMarksItsCellsAgain) {
    // The last argument is a throw of 1 made before the state was asked for. The marks appear with
    // the board, without rolling the die again.
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false, 1));
    RockMazeGUI* board = open();
    EXPECT_TRUE(dotted(board, 0, 8));
    EXPECT_TRUE(dotted(board, 1, 9));
}

TEST_F(RockMazeScreens, TheChallengeOffersTheAttackAtItsPrice) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false));
    struct Case {
        int attempts;
        bool first;
        int price;
    };
    // The attempts pick a price from the list 0, 10, 20, 30, 40, 50. Seven is past its end and
    // pays the last one, 50. The first attempt is free and shows the plain attack button; later
    // ones offer to quit and show the cost.
    for (const Case& c : std::vector<Case>{{0, true, 0}, {1, false, 10}, {7, false, 50}}) {
        SCOPED_TRACE(c.attempts);
        BatteChallengeGUI* challenge = BatteChallengeGUI::create();
        ASSERT_NE(challenge, nullptr);
        challenge->showChallenge(42, c.attempts);
        EXPECT_EQ(hostedButton(challenge->getRoot(), "buttonAttack")->isVisible(), c.first);
        EXPECT_EQ(hostedButton(challenge->getRoot(), "buttonQuit")->isVisible(), !c.first);
        EXPECT_EQ(challenge->getPrice(), c.price);
        if (!c.first) EXPECT_EQ(labelText(challenge->getRoot(), "cost"), std::to_string(c.price));
        challenge->remove();
    }
}

TEST_F(RockMazeScreens, ARefusedMazeBattleGoesBackToTheBoardWithItsPrice) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false));
    RockMazeGUI* board = open();
    // The state before the battle is kept because a refusal has to lead back to exactly this one,
    // whatever it was.
    const int before = GameDataMgr::gameState;
    BatteChallengeGUI* challenge = BatteChallengeGUI::create();
    ASSERT_NE(challenge, nullptr);
    challenge->showChallenge(42, 1);
    sent.clear();
    // One earlier attempt makes the price 10, so the G falls from 1000 to 990. The packet is
    // looked for after two seconds of stage time, since the attack does not have to send it in the
    // same frame.
    challenge->attack();
    step(2.f);
    ASSERT_EQ(commands(), (std::vector<int>{battle_cmd::ROCK_MAZE_BATTLE}));
    EXPECT_EQ(sent[0].body, Body().intv(ServerCommunication::scaleFlag()).bytes());
    EXPECT_EQ(data->getMoney("coin"), 990);
    EXPECT_EQ(GameDataMgr::gameState, GameState::kRockMaze);
    deliver(battle_cmd::ROCK_MAZE_BATTLE, 3);
    EXPECT_EQ(data->getMoney("coin"), 1000);
    EXPECT_EQ(GameDataMgr::gameState, before);
    EXPECT_TRUE(board->isRunning()) << "back on the board";
    EXPECT_EQ(labelText(board->getRoot(), "num_dice"), "x4") << "the same run";
}

TEST_F(RockMazeScreens, AnotherRunCostsByTheRunsPlayed) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false));
    // The runs played choose from 0, 50, 100. A third run played still shows the last price, 100,
    // but the button is off because all three runs of the day are used.
    for (const auto& c : std::vector<std::pair<int, int>>{{0, 0}, {1, 50}, {2, 100}, {3, 100}}) {
        SCOPED_TRACE(c.first);
        maze->playsToday = c.first;
        RockMazeRetry* retry = RockMazeRetry::getInstance();
        retry->startDialog();
        EXPECT_EQ(retry->getPrice(), c.second);
        EXPECT_EQ(hostedButton(retry->getRoot(), "buttonRetry")->isEnabled(), c.first < 3);
        const std::string num = labelText(retry->getRoot(), "labelNum");
        // Comparing the last three characters, such as 1/3, leaves the wording before the numbers
        // free.
        EXPECT_EQ(num.substr(num.size() - 3), std::to_string(c.first) + "/3");
        retry->remove();
    }
}

TEST_F(RockMazeScreens, BattleShopCountsDownAndDisablesABoughtSlot) {
    deliver(event_cmd::ROCK_MAZE_INFO, 0, state(0, 9, false));
    BattleShopTroop* shop = BattleShopTroop::create();
    ASSERT_NE(shop, nullptr);
    // The shop closes itself when its time is up. The extra reference keeps it and its widgets
    // alive for the checks after that, and the release at the end gives it back.
    shop->retain();
    shop->showShop();
    EXPECT_EQ(labelText(shop->getRoot(), "countdown"), Utility::timeToShortString(10));
    // Thirty loops are one second, so the countdown goes from 10 to 9.
    for (int i = 0; i < 30; ++i) shop->loop();
    EXPECT_EQ(labelText(shop->getRoot(), "countdown"), Utility::timeToShortString(9));
    const auto offered = shop->getOffered();
    // The configuration has exactly three packages, so three different ones mean that each is
    // offered once. Their order is not fixed, which is why the purchase below names whatever the
    // middle slot holds and then expects the second button to be off.
    EXPECT_NE(offered[0], offered[1]);
    EXPECT_NE(offered[1], offered[2]);
    EXPECT_NE(offered[0], offered[2]);
    shop->alreadyBuyPackTroop(offered[1]);
    CustomExt::UIWidget* root = shop->getRoot();
    EXPECT_TRUE(hostedButton(layout_widgets::find(root, "TROOP_1"), "button")->isEnabled());
    EXPECT_FALSE(hostedButton(layout_widgets::find(root, "TROOP_2"), "button")->isEnabled());
    EXPECT_TRUE(hostedButton(layout_widgets::find(root, "TROOP_3"), "button")->isEnabled());
    // The count goes on from the 30 loops above to 300 in all, the full ten seconds, after which
    // the shop must have closed itself.
    for (int i = 30; i < 300; ++i) shop->loop();
    EXPECT_FALSE(shop->isOpen());
    EXPECT_FALSE(isShown(root, "panel_shop"));
    shop->release();
}

} // namespace

namespace {

TEST(RockMazeKing, WalksStraightRunsAsOneSegmentAndTheLastCellAlone) {
    // The token gets its pixel positions from this function, so it can be tested without a board.
    // Cells are 60 wide and 40 high, which makes the lengths of a walk easy to work out.
    const auto centre = [](rock_maze::Cell c, double& x, double& y) {
        x = c.column * 60.0;
        y = c.row * 40.0;
    };
    struct Case {
        const char* name;
        std::vector<rock_maze::Cell> path;
        std::vector<rock_maze::Cell> segmentEnds; // the token's cell as each segment starts
    };
    // Both walks start at (5, 5). In the first, the three steps left join into one segment ending
    // at (2, 5), and the step up is the last cell. In the second the whole walk is straight, yet
    // it is split at (3, 5) because the last cell is always walked alone.
    const std::vector<Case> cases = {
        {"three left then one up", {{4, 5}, {3, 5}, {2, 5}, {2, 4}}, {{2, 5}, {2, 4}}},
        {"three left alone", {{4, 5}, {3, 5}, {2, 5}}, {{3, 5}, {2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseMovingRockMaze token(centre);
        token.setCurCel(5, 5);
        std::vector<rock_maze::Cell> path = c.path;
        token.moveTo(&path, 100);
        // The token takes the end of a segment as its cell when the segment starts, so the first
        // end can be read right after moveTo, before any tick. The loop then notes each change of
        // cell.
        std::vector<rock_maze::Cell> ends = {token.getCurCel()};
        for (int tick = 0; tick < 1000 && token.moving; ++tick) {
            token.updateLogic();
            if (!(token.getCurCel() == ends.back())) ends.push_back(token.getCurCel());
        }
        EXPECT_FALSE(token.moving);
        EXPECT_TRUE(ends == c.segmentEnds);
        EXPECT_NEAR(token.x, c.path.back().column * 60.0, 1e-6);
        EXPECT_NEAR(token.y, c.path.back().row * 40.0, 1e-6);
    }
    // 120 pixels at 100 a second is 36 ticks.
    BaseMovingRockMaze token(centre);
    token.setCurCel(5, 5);
    // The turn after (3, 5) ends the first segment there. From column 5 to column 3 is two cells
    // of 60 pixels, the 120 pixels meant above, and at 30 ticks a second their 1.2 seconds are 36
    // ticks. The steps cover this segment and not the whole path.
    std::vector<rock_maze::Cell> two = {{4, 5}, {3, 5}, {3, 4}};
    token.moveTo(&two, 100);
    EXPECT_EQ(token.steps, 36);
    EXPECT_EQ(token.direction, 7);
}

} // namespace
