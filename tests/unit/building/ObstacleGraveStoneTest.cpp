// Obstacles and grave stones: the removal's price, analytics, builder and bar, its finish on
// the tick after its time (also after the game was closed), the finish now, the server's reward
// and the obstacle leaving the city; cleaning the grave stones against the elixir room; and the
// refusals of these requests bringing the city back.
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Map/CityMap.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// The fixture sets the clock to this second, and start times, bookings and ticks in the obstacle
// tests are offsets from it, so no result depends on the real time.
constexpr long long kNow = 1700000000;
// Each obstacle costs a single resource, so a removal must leave the other one as it was. The
// times of 10 and 30 s return as the builder's booking, and the 3 exp of "OBS_1" as the experience
// in the reward test.
constexpr const char* kObstacles = R"({
    "OBS_1": {"1": {"width": 2, "height": 2, "buildTime": 10, "gold": 100, "elixir": 0, "exp": 3}},
    "OBS_2": {"1": {"width": 1, "height": 1, "buildTime": 30, "gold": 0, "elixir": 200, "exp": 0}}})";
// Price and time for clearing a dead rose come from here: 900 elixir less 50 leaves 850, and the
// builder is booked for 20 s.
constexpr const char* kRoses = R"({"ROS_1": {"removalTime": 20, "removalCostElixir": 50, "width": 1, "height": 1}})";

// One stage for both groups of tests: a city map, a single builder hut and recorders for sent
// commands and analytics. With one hut, booking it leaves the city without a free builder.
class PeripheryStage : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        testing_support::recordCommands(sent);
        Utility::setCurTime(kNow);
        // The configs have to be in place before obstacle() runs, as it calls loadConfigData() on
        // the new object.
        testing_support::useConfig({{"Obstacle.json", kObstacles}, {"Rose.json", kRoses}});
        // The grave stone tests count on the 1000 of elixir room given here.
        testing_support::giveCapacities(10000, 1000, 1000);
        data()->setMoney({{"gold", 1000}, {"elixir", 900}, {"darkElixir", 0}, {"coin", 0}});
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        GameDataMgr::currentTheme = 0;
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        // A fatal failure in SetUp() keeps the test body from running, so the tests use the map
        // without checking it again.
        ASSERT_NE(map, nullptr);
        hut = testing_support::addObject<BuilderHutObject>(50, "BDH_1");
    }
    void TearDown() override {
        // The observer is static and outlives the fixture, while the list it fills is a member. It
        // is taken off here so that a later packet does not write into a destroyed vector.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // An obstacle of the city on the map; "remains" are those of a dead "ROS_1", as the rose
    // leaves them.
    static ObstacleObject* obstacle(const std::string& code, int id = 20) {
        // Remains get the code "OBS_ROS", which has no entry in kObstacles; roseType leads to the
        // "ROS_1" entry of kRoses instead. Both rose fields are set before the config is loaded.
        const bool remains = code == "remains";
        auto* o = testing_support::addObject<ObstacleObject>(id, remains ? "OBS_ROS" : code);
        if (remains) {
            o->roseRemains = true;
            o->roseType = "ROS_1";
        }
        o->canShowInfo = false;
        // The reward test looks at this same cell, (12, 12), to see that the ground is free again.
        o->posX = o->posY = 12;
        o->loadConfigData();
        o->loadAvatar();
        o->addToCity();
        return o;
    }
    // The obstacle leaves the map and the city.
    static void leave(ObstacleObject* o) {
        // The object is still needed for the first two steps and as the argument of the third, so
        // removeBuilding() comes last. Callers must not use the pointer afterwards. Tests that
        // loop over cases call this so that the next row can add an obstacle under id 20 again.
        o->RemoveFromMapLogic();
        o->destroy();
        data()->removeBuilding(o);
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The seconds count from kNow, not from the obstacle's startTime, and loop() runs just once.
    // Skipped seconds are not played through, so a jump from 12 to 60 is a single tick.
    void tickAt(ObstacleObject* o, long long seconds) {
        Utility::setCurTime(kNow + seconds);
        o->loop();
    }

    testing_support::AnalyticsRecorder* analytics = nullptr;
    CityMap* map = nullptr;
    // Points to the hut of the current city; a test that resets the city has to add a new hut and
    // set this again.
    BuilderHutObject* hut = nullptr;
    // Command ids in the order they were sent. Tests clear it after their setup, so that the
    // removal's own command is not counted with what follows.
    std::vector<int> sent;
};

using Obstacle = PeripheryStage;
using GraveStones = PeripheryStage;

// Each row starts with 1000 gold and 900 elixir and a free builder, then checks everything one
// removal changes. For "OBS_1" that is 1000 - 100 = 900 gold, elixir untouched, and the hut busy
// until kNow + 10.
TEST_F(Obstacle, TheRemovalPaysBooksABuilderAndReportsEachPrice) {
    const struct {
        const char* code;
        int removeCommand;
        long long gold;
        long long elixir;
        long long busyUntil;
        // The whole list is compared, so an extra event for the resource that costs nothing would
        // fail the row. The number inside the text is the price paid.
        std::vector<std::string> events;
    } cases[] = {
        {"OBS_1",
         city_cmd::REMOVE_OBSTACLE,
         900,
         900,
         kNow + 10,
         {"RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_USE|ACTION_CLEAR_MAP|100|AREA_TH_LEVEL_"}},
        {"OBS_2",
         city_cmd::REMOVE_OBSTACLE,
         1000,
         700,
         kNow + 30,
         {"RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_USE|ACTION_CLEAR_MAP|200|AREA_TH_LEVEL_"}},
        {"remains",
         city_cmd::REMOVE_ROSE,
         1000,
         850,
         kNow + 20,
         {"RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_USE|ACTION_CLEAR_MAP|50|AREA_TH_LEVEL_"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        data()->setMoney({{"gold", 1000}, {"elixir", 900}});
        hut->workTargetId = 0;
        hut->busyUntil = 0;
        sent.clear();
        analytics->designEvents.clear();
        ObstacleObject* o = obstacle(c.code);
        o->remove(nullptr, 0);
        EXPECT_EQ(sent, std::vector<int>{c.removeCommand});
        EXPECT_EQ(analytics->designEvents, c.events);
        EXPECT_EQ(data()->getMoney("gold"), c.gold);
        EXPECT_EQ(data()->getMoney("elixir"), c.elixir);
        EXPECT_EQ(hut->workTargetId, o->id);
        EXPECT_EQ(hut->busyUntil, c.busyUntil);
        EXPECT_EQ(o->startTime, kNow);
        EXPECT_TRUE(o->isRemoving());
        ASSERT_NE(o->getProgressBar(), nullptr);
        EXPECT_EQ(data()->getFreeBuilder(), -1) << "the builder stays booked";
        // The obstacle is already being removed, so a second press must not send or charge again;
        // the list still holds the one command from before.
        o->remove(nullptr, 0);
        EXPECT_EQ(sent.size(), 1u) << "once";
        // Emptying the city lets the next row use id 20 again, but the hut goes with it. A new one
        // is added at once, because the next row writes to its fields first.
        data()->resetDataCity();
        hut = testing_support::addObject<BuilderHutObject>(50, "BDH_1");
    }
}

// Two reasons to refuse, told apart by the purchase offer: a busy builder brings none, while 60
// gold against a price of 100 offers the missing 40. In both cases no command goes out and the
// gold stays.
TEST_F(Obstacle, NothingIsRemovedWithoutABuilderOrTheGold) {
    const struct {
        const char* name;
        long long gold;
        bool hutBusy;
        int shortGold; // offered to buy; -1 when no offer
    } cases[] = {{"the only builder is busy", 1000, true, -1}, {"40 gold short", 60, false, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The dialog is a single shared instance, so one left from an earlier row or test would be
        // read as this row's offer.
        BuyResDialog::destroyInstance();
        data()->setMoney("gold", c.gold);
        hut->workTargetId = c.hutBusy ? 99 : 0;
        hut->busyUntil = c.hutBusy ? kNow + 600 : 0;
        // This is the building that the busy hut's workTargetId of 99 refers to. It stands in both
        // rows and is taken out at the end, so that the id is free for the next one.
        auto* job = testing_support::addObject<MapObject>(99, "DEF_1", MapObject::kStateUpgrading);
        ObstacleObject* o = obstacle("OBS_1");
        o->remove(nullptr, 0);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(data()->getMoney("gold"), c.gold);
        EXPECT_FALSE(o->isRemoving());
        BuyResDialog* offer = BuyResDialog::getCurInstance();
        EXPECT_EQ(offer ? offer->getShortGold() : -1, c.shortGold);
        leave(o);
        data()->removeBuilding(job);
    }
}

// A removal of 10 s from kNow: no finish at 10 s, one at 11 s, and not again while it is
// answered; its builder walks home.
TEST_F(Obstacle, TheFinishGoesOnTheTickAfterTheTime) {
    ObstacleObject* o = obstacle("OBS_1");
    o->remove(nullptr, 0);
    sent.clear();
    tickAt(o, 4);
    // 4 of the 10 seconds have passed, hence 40 percent.
    EXPECT_FLOAT_EQ(o->getProgressBar()->getPercent(), 40.f);
    tickAt(o, 10);
    EXPECT_TRUE(sent.empty());
    tickAt(o, 11);
    EXPECT_EQ(sent, std::vector<int>{city_cmd::FINISH});
    // Sending the finish moves the start: kNow + 11 less 10 s gives kNow + 1. The later ticks at
    // 12 and 60 s must not take that for another removal that has run out.
    EXPECT_EQ(o->startTime, kNow + 1) << "now less the removal time";
    tickAt(o, 12);
    tickAt(o, 60);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(o->isRemoving());
}

TEST_F(Obstacle, ARemovalThatEndedWhileTheGameWasClosedFinishesOnTheFirstLoop) {
    const struct {
        const char* code;
        int finishCommand;
    } cases[] = {{"OBS_1", city_cmd::FINISH}, {"remains", city_cmd::FINISH_REMOVE_ROSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        sent.clear();
        // As the city gives it: a start time an hour ago, the builder's booking long over.
        ObstacleObject* o = obstacle(c.code);
        // The start is written directly and remove() is not called, so no builder is booked and no
        // price is paid. An hour is well past both removal times, 10 s and 20 s.
        o->startTime = kNow - 3600;
        tickAt(o, 0);
        EXPECT_EQ(sent, std::vector<int>{c.finishCommand});
        tickAt(o, 1);
        EXPECT_EQ(sent.size(), 1u);
        leave(o);
    }
}

TEST_F(Obstacle, NoRemovalStepsAwayFromTheOwnCity) {
    auto* o = testing_support::addObject<ObstacleObject>(20, "OBS_1");
    o->startTime = kNow - 3600;
    o->loadConfigData();
    // State 2 is a visit to another city. The same start time an hour ago leads to a finish in
    // state 0, so the silence here comes from the state alone.
    GameDataMgr::gameState = 2;
    tickAt(o, 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(Obstacle, TheFinishNowIsPaidInGAndFreesTheBuilder) {
    const struct {
        const char* code;
        int command;
    } cases[] = {{"OBS_1", city_cmd::QUICK_FINISH}, {"remains", city_cmd::FINISH_REMOVE_ROSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // No reply is delivered in this loop, so the answer to the previous row's finish is
        // reported by hand before the next one is requested.
        ServerCommunication::getInstance()->onObstacleFinishAnswered();
        data()->setMoney({{"gold", 1000}, {"elixir", 900}, {"coin", 100}});
        hut->workTargetId = 0;
        hut->busyUntil = 0;
        ObstacleObject* o = obstacle(c.code);
        o->remove(nullptr, 0);
        sent.clear();
        analytics->designEvents.clear();
        Utility::setCurTime(kNow + 4);
        // The price is worked out before quickFinish() changes the removal, from the time left
        // after 4 s: 6 s for "OBS_1", 16 s for the remains. It must be above zero, or the coin
        // check below would pass without any payment.
        const int price = Utility::getCostToBuyTime(static_cast<int>(o->getRemovalTimeLeft())).amount;
        ASSERT_GT(price, 0);
        o->quickFinish(nullptr, 0);
        EXPECT_EQ(sent, std::vector<int>{c.command});
        EXPECT_EQ(data()->getMoney("coin"), 100 - price);
        EXPECT_EQ(analytics->designEvents,
                  std::vector<std::string>{"RESOURCE|RESOURCE_G|EVENT_RESOURCE_USE|ACTION_BUY_QUICKFINISH|" +
                                           std::to_string(price) + "|AREA_TH_LEVEL_"});
        EXPECT_EQ(hut->busyUntil, 0);
        // 40 s is past both removal times, so a finish still waiting for its time would show up
        // here as a second command.
        tickAt(o, 40);
        EXPECT_EQ(sent.size(), 1u) << "no finish after the finish now";
        leave(o);
    }
}

// SetUp() gives 0 coin, so the finish now cannot be paid. The removal has to go on as before, with
// its builder still booked.
TEST_F(Obstacle, TheFinishNowWithoutTheGChangesNothing) {
    ObstacleObject* o = obstacle("OBS_1");
    o->remove(nullptr, 0);
    sent.clear();
    o->quickFinish(nullptr, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(o->isRemoving());
    EXPECT_EQ(hut->workTargetId, o->id);
}

TEST_F(Obstacle, TheRewardThenTheObstacleLeavesTheCity) {
    const struct {
        const char* name;
        int coin;
        int dice;
        std::vector<std::string> events;
    } cases[] = {
        {"G and dice", 3, 2, {"RESOURCE|RESOURCE_G|EVENT_RESOURCE_GET|ACTION_CLEAR_MAP|3|AREA_TH_LEVEL_"}},
        {"experience only", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->myInfo.coin = 0;
        data()->myInfo.exp = 0;
        // Starting from 1 shows that the dice are added and not set: 1 + 2 = 3 in the first row,
        // and still 1 in the second.
        RockMazeMgr::getInstance()->numDice = 1;
        ObstacleObject* o = obstacle("OBS_1");
        o->remove(nullptr, 0);
        // The obstacle is selected so that the test can see the map let go of it when it leaves.
        map->setSelectedBuilding(o);
        analytics->designEvents.clear();
        // The reply carries the obstacle's id, the coins as one byte and the dice. The experience
        // is not in it: the 3 expected below comes from the obstacle's config. After this call the
        // obstacle is out of the city, so o is not used again.
        ASSERT_TRUE(reply_fixtures::deliver(
            wire_bytes::reply(city_cmd::FINISH_REMOVE_OBSTACLE, 0, Body().intv(20).byte(c.coin).intv(c.dice))));
        EXPECT_EQ(data()->myInfo.coin, c.coin);
        EXPECT_EQ(data()->myInfo.exp, 3);
        EXPECT_EQ(RockMazeMgr::getInstance()->numDice, 1 + c.dice);
        EXPECT_EQ(analytics->designEvents, c.events);
        EXPECT_EQ(data()->getBuilding(20), nullptr);
        EXPECT_EQ(map->getSelectedBuilding(), nullptr);
        EXPECT_EQ(map->getIsoType(12, 12), BaseMap::CAN_BUILD) << "its cells are free";
        EXPECT_EQ(hut->busyUntil, 0);
        // The reply's effect on the booking is checked through busyUntil; the target is cleared by
        // hand so that the next row's removal finds the builder free.
        hut->workTargetId = 0;
    }
}

// ---- grave stones ----

// Five stones take 100 elixir: with 1000 of room, 900 held is the most that lets them go.
TEST_F(GraveStones, FiveStonesNeedRoomForAHundredElixir) {
    const struct {
        // 900 + 100 = 1000 just fits, while 901 + 100 = 1001 is one too many and nothing is
        // cleaned, not even the stones that would fit.
        long long elixir;
        bool cleaned;
    } cases[] = {{900, true}, {901, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elixir);
        sent.clear();
        // The flag belongs to the shared CityMgr and stays set after a successful row, where it
        // would block the next one.
        CityMgr::getInstance()->cleaningGraveStones = false;
        std::vector<RIPStoneObject*> stones;
        for (int i = 0; i < 5; ++i) stones.push_back(new RIPStoneObject());
        testing_support::setGraveStones(stones);
        data()->setMoney("elixir", c.elixir);
        // Selecting any stone starts the cleaning of them all: one in the middle is tapped, one
        // command is sent, and all five are marked.
        stones[2]->setSelected(true);
        EXPECT_EQ(sentCount(city_cmd::CLEAN_GRAVE_STONES), c.cleaned ? 1 : 0);
        EXPECT_EQ(CityMgr::getInstance()->cleaningGraveStones, c.cleaned);
        for (RIPStoneObject* s : stones) EXPECT_EQ(s->cleaning, c.cleaned);
    }
}

// The first tap sets the flag in CityMgr, so a tap on a different stone is stopped as well, not
// just one on the same stone.
TEST_F(GraveStones, ASecondTapWhileCleaningDoesNothing) {
    testing_support::setGraveStones({new RIPStoneObject(), new RIPStoneObject()});
    data()->getGraveStones()[0]->setSelected(true);
    data()->getGraveStones()[1]->setSelected(true);
    EXPECT_EQ(sentCount(city_cmd::CLEAN_GRAVE_STONES), 1);
}

TEST_F(GraveStones, TheAnswerPaysTheElixirAndAnotherCleaningMayStart) {
    testing_support::setGraveStones({new RIPStoneObject(), new RIPStoneObject()});
    data()->getGraveStones()[0]->setSelected(true);
    // The reply's body is empty, so the amount is worked out on this side: two stones at 20 each
    // raise 900 to 940.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(city_cmd::CLEAN_GRAVE_STONES, 0, Body())));
    EXPECT_EQ(data()->getMoney("elixir"), 940);
    EXPECT_TRUE(data()->getGraveStones().empty());
    EXPECT_FALSE(CityMgr::getInstance()->cleaningGraveStones);
}

TEST_F(GraveStones, AStoneStandsOnItsCellAndFadesAwayWhenCleaned) {
    const struct {
        int kind;
        const char* picture;
    } cases[] = {{0, "rip_elixir.png"}, {1, "rip_darkElixir.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        auto* stone = new RIPStoneObject();
        // A cell number is x + y * 44, so 7 + 9 * 44 = 403 stands for column 7, row 9. Cell and
        // kind are set before addToCity(), and the position and picture are checked after it.
        stone->cell = 7 + 9 * 44;
        stone->kind = c.kind;
        stone->addToCity();
        testing_support::setGraveStones({stone});
        EXPECT_EQ(stone->type, "RIP");
        EXPECT_EQ(stone->posX, 7);
        EXPECT_EQ(stone->posY, 9);
        engine::Sprite* picture = stone->getPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getName(), c.picture);
        EXPECT_EQ(picture->getParent(), map);
        const engine::Vec2 at = map->isoToPoint(7, 9);
        EXPECT_FLOAT_EQ(picture->getPositionX(), at.x - 5);
        EXPECT_FLOAT_EQ(picture->getPositionY(), at.y + 5 + 10);
        stone->runCleanEffect();
        // At 0.5 s the picture must still be there; by 1.2 s in all it must be gone. The stone
        // itself remains and is asked for its picture after the fade.
        step(0.5f);
        EXPECT_NE(stone->getPicture(), nullptr) << "still fading";
        step(0.6f);
        step(0.1f);
        EXPECT_EQ(stone->getPicture(), nullptr);
    }
}

// ---- refusals ----

TEST_F(Obstacle, ARefusedRequestAsksForThePlayerAndTheCityAgain) {
    const struct {
        const char* name;
        int command;
    } cases[] = {
        {"star upgrade", city_cmd::UPGRADE},
        {"obstacle removal", city_cmd::REMOVE_OBSTACLE},
        {"removal finished", city_cmd::FINISH_REMOVE_OBSTACLE},
        {"grave stones", city_cmd::CLEAN_GRAVE_STONES},
        {"renew", city_cmd::RESET_DECORATION},
        {"rose removal", city_cmd::REMOVE_ROSE},
        {"rose removal finished", city_cmd::FINISH_REMOVE_ROSE},
        {"removal's finish", city_cmd::FINISH},
        {"removal's finish now", city_cmd::QUICK_FINISH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // Set in every row, but checked just for the grave stones: their refusal has to clear it,
        // or no further cleaning could start.
        CityMgr::getInstance()->cleaningGraveStones = true;
        // The 5 stands where successful replies in the other tests have 0, and that makes this a
        // refusal.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 5, Body())));
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), 1);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), 1);
        if (c.command == city_cmd::CLEAN_GRAVE_STONES) EXPECT_FALSE(CityMgr::getInstance()->cleaningGraveStones);
    }
}

} // namespace
