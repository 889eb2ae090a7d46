// The goat of the goat event in the city, on exact logic ticks: where it stands beside a building
// (by scripted draws), eating and running on, feeding with the food held or bought for G, its
// gifts, the harvest request and the harvest reply.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/LogCapture.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/ScriptedDraws.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Event/GoatInfo.h"
#include "Game/GUIs/Event/ListGoatGUI.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Avatar/Avatar.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/WalkerStop.h"
#include "Game/Network/Event/EventCommands.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::fineCellOf;
using testing_support::placeFootprint;
using testing_support::ScriptedDraws;
using Ranges = std::vector<std::pair<int, int>>;

// Food to reach level 2 is 12, level 3 is 20; five food cost 10 G; level 1 gives nine gifts in
// the file, of which a goat shows eight.
constexpr const char* kGoatConfig = R"({
  "config": {"requireFood": [0, 0, 12, 20]},
  "foodShop": [{"money": 10, "num": 5}],
  "goatBonus": [[],
    [{"id": 1, "level": 1, "num": 3}, {"id": 2, "level": 2, "num": 1}, {"id": 3, "level": 1, "num": 5},
     {"id": 4, "level": 1, "num": 2}, {"id": 5, "level": 3, "num": 1}, {"id": 6, "level": 1, "num": 7},
     {"id": 7, "level": 2, "num": 4}, {"id": 1001, "level": 1, "num": 9}, {"id": 8, "level": 1, "num": 1}],
    [{"id": 2, "level": 1, "num": 1}]]
})";

// Fixture for the goat tests. It swaps in a small GoatEvent.json, records each packet sent and
// lets a test script the random draws. Goats made through the manager advance one logic tick per
// goats()->loop(). Tests that wait for dialogs or timers use runFor with seconds.
class GoatTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::useSampleCityMap();
        // The replacement config has to be in place before loadConfig below, since the prices,
        // food needs and gifts that the tests expect come from it.
        testing_support::useConfig({{"GoatEvent.json", kGoatConfig}});
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        GoatEventMgr::getInstance()->loadConfig();
        // A fixed seed keeps draws that no test scripts the same from run to run.
        Utility::seedRandom(5);
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The draw source and the send observer reach into draws and sent, which are members of
        // this fixture. Both are cleared first, so that nothing called during the rest of the
        // teardown, or by a later test, uses objects that are gone.
        Utility::setDrawSource(nullptr);
        ServerCommunication::sendObserver = nullptr;
        // Goats and dialogs go while the stage still stands; the base class takes the stage down
        // last.
        GoatEventMgr::getInstance()->removeAllGoat();
        ListGoatGUI::destroyInstance();
        GoatInfo::destroyInstance();
        UpgradeTHGiftDialog::destroyInstance();
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static GoatEventMgr* goats() { return GoatEventMgr::getInstance(); }
    static BattleMap* fine() { return BattleMap::current(); }
    // Copies the bodies of one command in the order they were sent. Comparing the whole result
    // with a list therefore also catches a packet too many.
    std::vector<std::vector<char>> bodiesOf(int command) const {
        std::vector<std::vector<char>> out;
        for (const testing_support::SentPacket& s : sent)
            if (s.command == command) out.push_back(s.body);
        return out;
    }
    // Builds an expected body of plain ints. For a feeding, ints({3, 1}) is goat 3 followed by 1
    // for bought food; food already held sends 0 there.
    static std::vector<char> ints(std::initializer_list<int> values) {
        wire_bytes::Body b;
        for (int v : values) b.intv(v);
        return b.bytes();
    }
    // The texts of every label under a node.
    static void labelsUnder(engine::Node* node, std::vector<std::string>& out) {
        // A null node ends the recursion, so a caller may pass a button that was not found. The
        // node itself is looked at before its children.
        if (!node) return;
        if (auto* label = dynamic_cast<LabelBM*>(node)) out.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) labelsUnder(child, out);
    }
    ScriptedDraws draws;
    std::vector<testing_support::SentPacket> sent;
};

// ---- where it stands -----------------------------------------------------------------------

TEST_F(GoatTest, BesideABuildingItStandsOnItsEdgeByTheDraws) {
    // draws holds the values handed out in order, cell the fine cell expected, and asked the
    // ranges that must be requested. A range is written as first value and size, so {0, 12} covers
    // the offsets 0 to 11.
    struct Case {
        const char* name;
        StopBuilding building;
        bool door;
        std::vector<int> draws;
        std::pair<int, int> cell;
        Ranges asked;
    };
    const StopBuilding hall{"TOW_1", 10, 10, 4, 4};   // fine area 30..41
    const StopBuilding barracks{"BAR_1", 6, 6, 3, 3}; // fine area 18..26, 9 x 9
    // The first two draws choose a column and a row inside the area. In the first case 5 and 7
    // give 30 + 5 = 35 and 30 + 7 = 37, an inner cell, so a third draw, the coin, moves it to
    // column 30 or 41. With 0 or 11 the column is on the edge already and no coin is asked for.
    // The barracks cell 18 + 4 = 22, 18 + 2 = 20 goes to the last column 26 or the last row 26. A
    // door needs no draws at all: one column past the area, at 18 + 9 = 27, halfway down at 18 + 4
    // = 22.
    const Case cases[] = {
        {"town hall, inner column to the first", hall, false, {5, 7, 0}, {30, 37}, {{0, 12}, {0, 12}, {0, 2}}},
        {"town hall, inner column to the last", hall, false, {5, 7, 1}, {41, 37}, {{0, 12}, {0, 12}, {0, 2}}},
        {"town hall, first column kept", hall, false, {0, 4}, {30, 34}, {{0, 12}, {0, 12}}},
        {"town hall, last column kept", hall, false, {11, 3}, {41, 33}, {{0, 12}, {0, 12}}},
        {"door building: before its door", barracks, true, {}, {27, 22}, {}},
        {"3 x 3: to the last column", barracks, false, {4, 2, 0}, {26, 20}, {{0, 9}, {0, 9}, {0, 2}}},
        {"3 x 3: to the last row", barracks, false, {4, 2, 1}, {22, 26}, {{0, 9}, {0, 9}, {0, 2}}},
        {"no cells: its corner, only the coin", {"DEC_1", 5, 5, 0, 0}, false, {1}, {15, 15}, {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalkerStop stop;
        stop.take(c.building, 0);
        // Set after take, so the value of the case is the one that counts, whatever take leaves in
        // the field.
        stop.door = c.door;
        // One ScriptedDraws serves all the cases, and asked is compared whole, so every case has
        // to start with a clean script and record.
        draws.use({});
        draws.values.assign(c.draws.begin(), c.draws.end());
        // Made right before the call, so that what it holds comes from randomCell.
        testing_support::LogCapture log;
        const engine::Vec2 at = stop.randomCell();
        EXPECT_EQ(std::make_pair(static_cast<int>(at.x), static_cast<int>(at.y)), c.cell);
        // The cell alone could come out right with a needless draw, which would shift every later
        // draw of a scripted sequence. The list of ranges rules that out.
        EXPECT_EQ(draws.asked, c.asked);
        EXPECT_FALSE(log.contains("randomBetween")) << "no draw over an empty range";
    }
}

// A city cell is three fine cells wide, so 6 and 7 become 18 and 21, and 3 x 2 becomes 9 x 6. The
// centre is the start plus half the size in whole numbers: 18 + 9 / 2 = 22 and 21 + 6 / 2 = 24.
// Width and height differ here so that swapping them would show.
TEST_F(GoatTest, TheStopTakesTheBuildingsFineAreaAndCentreCell) {
    WalkerStop stop;
    stop.take({"BAR_1", 6, 7, 3, 2}, 1);
    EXPECT_EQ(stop.type, "BAR_1");
    EXPECT_EQ(stop.homeX, 18);
    EXPECT_EQ(stop.homeY, 21);
    EXPECT_EQ(stop.areaWidth, 9);
    EXPECT_EQ(stop.areaHeight, 6);
    EXPECT_EQ(stop.homeMode, 1);
    EXPECT_EQ(stop.homeCell, fine()->isoToCell(22, 24));
}

TEST_F(GoatTest, AGoatOfACityWithoutBuildingsStaysWhereItIs) {
    testing_support::setCity({});
    testing_support::LogCapture log;
    GoatCity* goat = goats()->createGoat(3, 1, 0, "Ada");
    ASSERT_NE(goat, nullptr);
    const auto start = fineCellOf(goat);
    // 400 ticks outlast both the first idle time of 100 and the later one of 240, so a goat that
    // could find a building would have left by now.
    for (int t = 0; t < 400; ++t) goats()->loop();
    EXPECT_EQ(fineCellOf(goat), start);
    EXPECT_FALSE(goat->mover.moving);
    EXPECT_EQ(goat->getCurrentAction(), GoatCity::kEat);
    EXPECT_FALSE(log.contains("randomBetween")) << "an empty list draws nothing";
}

TEST_F(GoatTest, AGoatCarriesItsPictureArrowsAndNameOnTheFineMap) {
    placeFootprint(1, "TOW_1", 20, 20, 4, 4);
    GoatCity* goat = goats()->createGoat(3, 2, 9, "Ada");
    ASSERT_NE(goat, nullptr);
    EXPECT_EQ(goat->type, "GOA");
    EXPECT_EQ(goat->level, 2);
    EXPECT_EQ(goat->giverId, 9);
    ASSERT_NE(goat->avatar, nullptr);
    // The picture's name is made of the type and the level, so a goat that grows needs another
    // avatar.
    EXPECT_EQ(goat->avatar->getAvatarName(), "GOA_2");
    EXPECT_EQ(goat->avatar->getParent(), fine());
    EXPECT_EQ(goat->avatar->getZOrder(), GoatCity::kAvatarDepth);
    ASSERT_NE(goat->nameLabel, nullptr);
    EXPECT_EQ(goat->nameLabel->getString(), "Ada");
    EXPECT_EQ(goat->nameLabel->getParent(), fine());
    ASSERT_NE(goat->moveArrows, nullptr);
    EXPECT_FALSE(goat->moveArrows->isVisible());
    EXPECT_EQ(goat->moveArrows->getShaderProgramKey(), engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    // Taps find it by the city cell under it.
    const auto [x, y] = fineCellOf(goat);
    // Three fine cells make one city cell, and whole-number division drops the remainder: fine
    // column 62 lies in city column 20.
    EXPECT_EQ(goat->posX, x / 3);
    EXPECT_EQ(goat->posY, y / 3);
    // The manager lets go of the goat here, so the pointer must not be used after this line.
    goats()->removeGoat(3);
    EXPECT_TRUE(goats()->getGoats().empty());
}

// ---- eating and running on -------------------------------------------------------------------

TEST_F(GoatTest, ItEatsWhereItStopsAndRunsOnAfterItsIdleTicks) {
    // facesFive tells whether the goat must look in the fixed direction 5 or towards the centre
    // cell of its building.
    struct Case {
        const char* name;
        StopBuilding building;
        bool facesFive;
        std::vector<int> draws; // the building, then its cell
    };
    // The leading 0 picks the only building in the list. For the town hall, 0 and 5 are a cell of
    // the first column, which needs no coin. For the other, 4 and 2 are an inner cell and the last
    // 0 is the coin that moves it to the last column.
    const Case cases[] = {
        {"at the town hall it faces 5", {"TOW_1", 20, 20, 4, 4}, true, {0, 0, 5}},
        {"elsewhere it faces the centre", {"BAR_1", 8, 30, 3, 3}, false, {0, 4, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The city and the goats are emptied for each case. Otherwise the building of the case
        // before would still be in the list, and the first draw could mean either one.
        testing_support::setCity({});
        goats()->removeAllGoat();
        placeFootprint(1, c.building.type, c.building.x, c.building.y, c.building.width, c.building.height);
        draws.use({});
        // Made with create rather than through the manager's createGoat, so the test itself drives
        // every tick with goat->loop() and has to call destroy at the end.
        engine::RefPtr<GoatCity> goat(GoatCity::create(3, 1, 0, "Ada"));
        ASSERT_TRUE(goat);
        // The script is loaded after create and right before the start, so that a draw made while
        // creating the goat could not use up its values.
        draws.values.assign(c.draws.begin(), c.draws.end());
        goat->randomHouseStart();
        EXPECT_EQ(goat->stop.type, c.building.type) << "started beside the only building";
        EXPECT_EQ(goat->idleTicks, 100);

        // This is tick 1 of the 100.
        goat->loop();
        EXPECT_EQ(goat->getCurrentAction(), GoatCity::kEat) << "eats where it stands";
        const int facing = c.facesFive ? 5 : fine()->getDirToCell(goat->mover.getCurCel(), goat->stop.homeCell);
        EXPECT_EQ(goat->getFacing(), facing);
        if (!c.facesFive) {
            // Without this check the second case would also pass for a goat that faces 5
            // everywhere.
            EXPECT_NE(facing, 5) << "the case must tell the two apart";
        }

        // 100 eating ticks from the start, then off to a building.
        for (int t = 2; t < 100; ++t) goat->loop();
        EXPECT_EQ(goat->getCurrentAction(), GoatCity::kEat);
        goat->loop();
        EXPECT_EQ(goat->getCurrentAction(), GoatCity::kWalk) << "on its 100th tick";
        // The idle time of the next stop is set as the goat leaves, not when it arrives.
        EXPECT_EQ(goat->idleTicks, 240);

        // Walks, then eats for exactly 240 ticks.
        int t = 0;
        // The limit of 3000 turns a goat that never arrives into a failed test instead of an
        // endless one.
        while (goat->getCurrentAction() == GoatCity::kWalk && t < 3000) {
            goat->loop();
            ++t;
        }
        ASSERT_LT(t, 3000) << "arrives";
        // Starts at 1 because the tick that ended the walk already counts as eating. The tick on
        // which the goat leaves is counted too, just as the 100th was above.
        int eating = 1;
        while (goat->getCurrentAction() == GoatCity::kEat && eating < 1000) {
            goat->loop();
            ++eating;
        }
        EXPECT_EQ(eating, 240);
        goat->destroy();
    }
}

TEST_F(GoatTest, AGoatTakesNoGridCells) {
    MapObject* hall = placeFootprint(1, "TOW_1", 20, 20, 4, 4);
    (void)hall;
    GoatCity* goat = goats()->createGoat(3, 1, 0, "Ada");
    ASSERT_NE(goat, nullptr);
    // Read right before the calls, so the comparison below covers exactly what addToMapLogic does
    // to the cell under the goat.
    const int before = MapMgr::getInstance()->getCityMap()->getIsoType(goat->posX, goat->posY);
    goat->setMoveState(2);
    goat->addToMapLogic();
    EXPECT_EQ(goat->getMoveState(), 0);
    EXPECT_EQ(MapMgr::getInstance()->getCityMap()->getIsoType(goat->posX, goat->posY), before);
}

// ---- feeding ---------------------------------------------------------------------------------

TEST_F(GoatTest, FeedingSpendsTheFoodHeldOrOffersTheMissingFoodForG) {
    // food and coin are held before the feeding. accept is the player's answer and matters only
    // where a box is shown. The rest is the state afterwards.
    struct Case {
        const char* name;
        int food;
        long long coin;
        bool accept;
        // What follows.
        bool boxShown;
        std::vector<std::vector<char>> requests;
        int level;
        int foodLeft;
        long long coinLeft;
    };
    // Level 2 needs 12 food. With 15 held, 3 are left. With 2 held, 10 are missing, which is two
    // packs of five at 10 G each, so 100 G become 80 and the 2 held are spent as well. With 5 G
    // the purchase cannot be paid: nothing is sent, and food, G and level stay as they were.
    const Case cases[] = {
        {"exactly the food needed", 12, 100, false, false, {ints({3, 0})}, 2, 0, 100},
        {"more than needed", 15, 100, false, false, {ints({3, 0})}, 2, 3, 100},
        {"short, accepted: 10 food cost 20 G", 2, 100, true, true, {ints({3, 1})}, 2, 0, 80},
        {"short, closed", 2, 100, false, true, {}, 1, 2, 100},
        {"short, accepted without the G", 2, 5, true, true, {}, 1, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goats()->removeAllGoat();
        placeFootprint(1, "TOW_1", 20, 20, 4, 4);
        GameDataMgr::paymentOn = false;
        data()->setMoney({{"coin", c.coin}});
        // addNumOfItem adds to the count, so the difference is passed to land on the food of the
        // case. After the second case left 3, the third adds 2 - 3 = -1.
        data()->addNumOfItem(GoatEventMgr::kFoodItem, c.food - data()->getNumOfItem(GoatEventMgr::kFoodItem));
        GoatCity* goat = goats()->createGoat(3, 1, 0, "Ada");
        ASSERT_NE(goat, nullptr);
        // The list is opened before the feeding so that its refresh can be seen afterwards.
        ListGoatGUI::getInstance()->startDialog();
        // Drops what the setup and the earlier cases sent; the request list below must hold this
        // feeding's packets alone.
        sent.clear();

        goat->feedGoat(nullptr, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        runFor(0.5);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.boxShown);
        if (c.boxShown) {
            EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
            EXPECT_EQ(box.text, localizedText("BUY_LACK_FOOD"));
            EXPECT_NE(box.text, "BUY_LACK_FOOD") << "the text is in the table";
            // The goat keeps the missing amount and its price while the box is open.
            EXPECT_EQ(goat->missingFood, 10);
            EXPECT_EQ(goat->foodPrice, 20);
            // The price is searched for among all texts inside the button, so the test does not
            // depend on which label carries it.
            std::vector<std::string> labels;
            labelsUnder(CustomDialog::getCurInstance()->getAcceptButton(), labels);
            EXPECT_NE(std::find(labels.begin(), labels.end(), "20"), labels.end()) << "the price on the button";
            if (c.accept)
                ASSERT_TRUE(testing_support::tapMessageBoxAccept());
            else
                CustomDialog::getCurInstance()->close(nullptr, 0);
            runFor(0.5);
        }
        // No reply is delivered in this test. Level, food and G change as the request goes out,
        // not when the answer comes.
        EXPECT_EQ(bodiesOf(event_cmd::UPGRADE_GOAT), c.requests);
        EXPECT_EQ(goat->level, c.level);
        EXPECT_EQ(data()->getNumOfItem(GoatEventMgr::kFoodItem), c.foodLeft);
        EXPECT_EQ(data()->getMoney("coin"), c.coinLeft);
        ASSERT_NE(goat->avatar, nullptr);
        EXPECT_EQ(goat->avatar->getAvatarName(), c.level == 2 ? "GOA_2" : "GOA_1");
        if (c.level == 2) {
            EXPECT_EQ(ListGoatGUI::getInstance()->getShownGoats(), 1) << "the list refreshed";
        }
        // The next case opens the list anew instead of finding this one, which was refreshed
        // already.
        ListGoatGUI::destroyInstance();
    }
}

TEST_F(GoatTest, AGrownGoatKeepsItsActionAndFacingAndAnUnshownListIsLetGo) {
    placeFootprint(1, "TOW_1", 20, 20, 4, 4);
    // Enough for both steps up: 40 - 12 = 28 for level 2, then 28 - 20 = 8 for level 3.
    data()->addNumOfItem(GoatEventMgr::kFoodItem, 40);
    GoatCity* goat = goats()->createGoat(3, 1, 0, "Ada");
    ASSERT_NE(goat, nullptr);
    // An action and a facing that differ from a resting goat's, so that a grown goat falling back
    // to defaults would be noticed.
    goat->setAction(GoatCity::kWalk, 7);
    ListGoatGUI::getInstance(); // made, never shown
    goat->feedGoat(nullptr, 0);
    EXPECT_EQ(goat->level, 2);
    EXPECT_EQ(goat->getCurrentAction(), GoatCity::kWalk);
    EXPECT_EQ(goat->getFacing(), 7);
    // The goat's own fields and its avatar are checked separately. The avatar is read from the
    // goat again, because its picture changes with the level.
    EXPECT_EQ(goat->avatar->getAction(), GoatCity::kWalk);
    EXPECT_EQ(goat->avatar->getDirection(), 7);
    // A list that exists but is not shown is destroyed by the feeding rather than refreshed, and
    // getCurInstance reports it without making a new one.
    EXPECT_EQ(ListGoatGUI::getCurInstance(), nullptr);
    goat->feedGoat(nullptr, 0);
    EXPECT_EQ(goat->level, 3);
    EXPECT_EQ(data()->getNumOfItem(GoatEventMgr::kFoodItem), 8);
    goat->feedGoat(nullptr, 0);
    EXPECT_EQ(goat->level, 3) << "no level above the third";
    // Two requests for three calls: the feeding at level 3 sent nothing and, as checked above,
    // took no food.
    EXPECT_EQ(bodiesOf(event_cmd::UPGRADE_GOAT).size(), 2u);
}

TEST_F(GoatTest, ARefusedFeedingGivesTheFoodAndTheGBackAndTheLevelBefore) {
    struct Case {
        const char* name;
        int food;     // held before
        int error;    // of the answer
        int level;    // after the answer
        int foodLeft; // after the answer
        long long coinLeft;
    };
    // A refusal must undo exactly what this feeding took. In the last case 2 held food and 20 G
    // were spent, so food returns to 2 and G to 100; the 10 bought food are not kept. An accepted
    // answer changes nothing more.
    const Case cases[] = {
        {"held food, accepted", 12, 0, 2, 0, 100},
        {"held food, refused", 12, 4, 1, 12, 100},
        {"bought food, accepted", 2, 0, 2, 0, 80},
        {"bought food, refused", 2, 4, 1, 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goats()->removeAllGoat();
        placeFootprint(1, "TOW_1", 20, 20, 4, 4);
        data()->setMoney({{"coin", 100}});
        data()->addNumOfItem(GoatEventMgr::kFoodItem, c.food - data()->getNumOfItem(GoatEventMgr::kFoodItem));
        GoatCity* goat = goats()->createGoat(3, 1, 0, "Ada");
        ASSERT_NE(goat, nullptr);
        goat->feedGoat(nullptr, 0);
        // With less than 12 food the feeding waits for the message box, and accepting it sends the
        // request.
        if (c.food < 12) {
            runFor(0.5);
            ASSERT_TRUE(testing_support::tapMessageBoxAccept());
            runFor(0.5);
        }
        // The level has already risen and one feeding waits for its answer. That waiting entry is
        // what a refusal can be undone from.
        ASSERT_EQ(goat->level, 2);
        ASSERT_EQ(goats()->pendingFeeds(), 1u);
        // The body is empty and names no goat, so the answer has to be matched with the feeding
        // that waits.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::UPGRADE_GOAT, c.error, wire_bytes::Body())));
        EXPECT_EQ(goats()->pendingFeeds(), 0u);
        EXPECT_EQ(goat->level, c.level);
        EXPECT_EQ(goat->avatar->getAvatarName(), c.level == 2 ? "GOA_2" : "GOA_1");
        EXPECT_EQ(data()->getNumOfItem(GoatEventMgr::kFoodItem), c.foodLeft);
        EXPECT_EQ(data()->getMoney("coin"), c.coinLeft);
    }
    // An answer with no feeding waiting changes nothing.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::UPGRADE_GOAT, 4, wire_bytes::Body())));
    // The last case ended with 100 G. A refund paid without a waiting feeding would raise that.
    EXPECT_EQ(data()->getMoney("coin"), 100);
}

// A part pack is charged whole, so missing food never comes for nothing.
TEST_F(GoatTest, FoodIsPricedInWholePacks) {
    // Five food cost 10 G. So 4 and 5 are one pack, 7 rounds up to two packs for 20, and 11 to
    // three for 30. Zero or a negative amount costs nothing.
    const struct {
        int amount;
        int price;
    } cases[] = {{0, 0}, {4, 10}, {5, 10}, {7, 20}, {10, 20}, {11, 30}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(goats()->getMoneyToBuyFood(c.amount), c.price);
    }
    // A pack without food prices nothing rather than dividing by it.
    testing_support::useConfig({{"GoatEvent.json", R"({"foodShop": [{"money": 10, "num": 0}]})"}});
    // The new file takes effect only when loadConfig reads it. The next test gets the usual one
    // back from SetUp.
    goats()->loadConfig();
    EXPECT_EQ(goats()->getMoneyToBuyFood(7), 0);
}

// ---- gifts, harvest --------------------------------------------------------------------------

TEST_F(GoatTest, AGoatsGiftsAreTheFirstEightOfItsLevel) {
    GoatCity* goat = goats()->createGoat(3, 1, 0, "Ada");
    ASSERT_NE(goat, nullptr);
    const std::vector<DataInventoryItem> gifts = goat->getListGift();
    // Type, level and count in the order of the file. Level 1 has nine entries, and the ninth, of
    // type 8, is cut off.
    const std::vector<std::vector<int>> expected = {{1, 1, 3}, {2, 2, 1}, {3, 1, 5}, {4, 1, 2},
                                                    {5, 3, 1}, {6, 1, 7}, {7, 2, 4}, {1001, 1, 9}};
    std::vector<std::vector<int>> got;
    for (const DataInventoryItem& g : gifts) got.push_back({g.type, g.level, g.count});
    EXPECT_EQ(got, expected);
    // The level is set directly, with no feeding, to show that the gifts are looked up from the
    // current level on each call.
    goat->level = 2;
    EXPECT_EQ(goat->getListGift().size(), 1u);
    goat->level = 3;
    EXPECT_TRUE(goat->getListGift().empty()) << "a level the file lacks has none";
}

TEST_F(GoatTest, TheSendButtonAsksForTheHarvestAndTheInfoButtonOpensTheGoat) {
    GoatCity* goat = goats()->createGoat(44, 1, 0, "Ada");
    ASSERT_NE(goat, nullptr);
    goat->harvestGoat(nullptr, 0);
    // The body is the goat's id alone.
    EXPECT_EQ(bodiesOf(event_cmd::HARVEST_GOAT), std::vector<std::vector<char>>({ints({44})}));
    goat->infoBuilding(nullptr, 0);
    EXPECT_TRUE(GoatInfo::getInstance()->isShowing());
    EXPECT_EQ(GoatInfo::getInstance()->getGoatId(), 44);
}

TEST_F(GoatTest, TheHarvestReplyRemovesTheGoatAndShowsItsRewards) {
    // handled tells whether the reply takes effect as a whole: the goat goes, the medals are added
    // and the rewards are shown, or none of it happens.
    struct Case {
        const char* name;
        int error;
        int goatId;
        std::vector<std::vector<int>> rewards; // type, level, count
        int lie;                               // added to the count sent
        bool handled;
        int medals;
    };
    // Type 1001 counts as medals, so 4 + 6 = 10 while the type 2 entry adds none. The two false
    // counts claim 2 and 201 rewards with one in the body. The one reward that could be read must
    // not be taken either. 201 fits in the count's byte but would be -55 if read as signed, so
    // both readings have to be refused.
    const Case cases[] = {
        {"two medal entries add up", 0, 5, {{1001, 1, 4}, {2, 1, 3}, {1001, 1, 6}}, 0, true, 10},
        {"no rewards", 0, 5, {}, 0, true, 0},
        {"an unknown goat still shows its rewards", 0, 77, {{2, 1, 1}}, 0, true, 0},
        {"refused", 9, 5, {{1001, 1, 4}}, 0, false, 0},
        {"a count beyond the body", 0, 5, {{1001, 1, 4}}, 1, false, 0},
        {"a huge count", 0, 5, {{1001, 1, 4}}, 200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goats()->removeAllGoat();
        // Medals and score add up in the manager, so they start from zero in each case.
        goats()->medals = goats()->score = 0;
        // A dialog left from the case before would look as if this reply had shown it.
        UpgradeTHGiftDialog::destroyInstance();
        goats()->createGoat(5, 1, 0, "Ada");
        goats()->createGoat(6, 2, 0, "Bo");
        wire_bytes::Body b;
        // The layout is the goat's id as an int, the number of rewards as a byte, then type as a
        // short, level as a byte and count as a short for each.
        b.intv(c.goatId).byte(static_cast<int>(c.rewards.size()) + c.lie);
        for (const auto& r : c.rewards) b.shortv(r[0]).byte(r[1]).shortv(r[2]);
        testing_support::LogCapture log;
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::HARVEST_GOAT, c.error, b)));
        std::vector<int> left;
        for (const GoatCity* g : goats()->getGoats()) left.push_back(g->id);
        // Goat 6 is there to show that the goat is removed by its id. For the unknown goat 77 both
        // stay, although its rewards are shown.
        const bool removed = c.handled && c.goatId == 5;
        EXPECT_EQ(left, (removed ? std::vector<int>{6} : std::vector<int>{5, 6}));
        EXPECT_EQ(goats()->medals, c.medals);
        EXPECT_EQ(goats()->score, c.medals);
        const UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::getCurInstance();
        // Where the reply was not handled there may be no dialog at all, so the pointer is tested
        // first.
        EXPECT_EQ(dialog && dialog->isShowing(), c.handled);
        if (c.handled) {
            std::vector<std::vector<int>> shown;
            for (const DataInventoryItem& i : dialog->getItems()) shown.push_back({i.type, i.level, i.count});
            // The dialog lists the entries as they came: the two medal entries are summed for the
            // counter but not merged here.
            EXPECT_EQ(shown, c.rewards);
        }
        if (c.lie) {
            EXPECT_EQ(log.count("CmdReceiveHarvestGoat"), 1) << "a lying body is logged once";
        }
    }
}

TEST_F(GoatTest, AGoatShownWithGiftsStandsThereAndShowsThemTwoSecondsLater) {
    GoatCity* goat = goats()->createGoat(10000, 1, 0, "Ada");
    ASSERT_NE(goat, nullptr);
    const std::vector<DataInventoryItem> gifts = goat->getListGift();
    goat->setStartPoint(engine::Vec2(60, 70), gifts);
    EXPECT_EQ(fineCellOf(goat), std::make_pair(60, 70));
    // 1.5 seconds are short of the two-second delay, and the second wait brings the total to 2.5.
    runFor(1.5);
    EXPECT_FALSE(UpgradeTHGiftDialog::getInstance()->isShowing());
    runFor(1.0);
    EXPECT_TRUE(UpgradeTHGiftDialog::getInstance()->isShowing());
    EXPECT_EQ(UpgradeTHGiftDialog::getInstance()->getItems().size(), 8u);
}

} // namespace
