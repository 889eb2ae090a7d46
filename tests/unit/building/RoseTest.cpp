// The rose: its kind by type number, planting from seeds, growing on exact times, the harvest
// against the storage's room, the chest of the server's answer, holy water, the finish now, its
// death into remains, the tap on its collect icon, and the refusals of its requests bringing the
// city back.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/Fingers.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Map/CityMap.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::SentPacket;
using wire_bytes::Body;

// A fixed clock, so that each expected moment can be written as kNow plus a number of seconds.
constexpr long long kNow = 1700000000;
// kGrow and kLife repeat the buildTime and harvestTime of kRoses below. Changing one side alone
// shifts every step that is timed against them.
constexpr int kGrow = 60;
constexpr int kLife = 3600;
// Gold, elixir and dark elixir roses, and a gold one that never dies.
constexpr const char* kRoses = R"({
    "ROS_1": {"buildTime": 60, "harvestTime": 3600, "capacity": 300, "width": 1, "height": 1,
              "removalTime": 20, "removalCostElixir": 50},
    "ROS_2": {"buildTime": 60, "harvestTime": 3600, "capacity": 300, "width": 1, "height": 1},
    "ROS_3": {"buildTime": 60, "harvestTime": 3600, "capacity": 500, "width": 1, "height": 1},
    "ROS_4": {"buildTime": 60, "harvestTime": 0, "capacity": 300, "width": 1, "height": 1}})";
// The id of the item entry, which is separate from its type. The holy water request carries this
// id, while the stock is counted by type.
constexpr int kHolyWaterId = 77;

// Reads a whole resource file of the source tree. A file that can't be opened gives an empty
// string, not an error, so a wrong path shows up only as missing texts later.
std::string sampleText(const std::string& relative) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own city at kNow with known money, storage capacities and rose records.
// Requests are collected in `sent` instead of being checked at a server, so a test calls the rose,
// reads `sent`, and delivers a server answer by hand when it needs one. Time moves only when a
// test sets it and ticks an object.
class RoseStage : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        testing_support::useConfig({{"Rose.json", kRoses}});
        // These bounds drive the harvest cases: gold is full at 10000 and dark elixir at 1000.
        testing_support::giveCapacities(10000, 5000, 1000);
        data()->setMoney({{"gold", 1000}, {"elixir", 1000}, {"darkElixir", 0}, {"coin", 0}});
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        GameDataMgr::currentTheme = 0;
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        ASSERT_NE(map, nullptr);
        hud = CityGUIRight::create();
        screen->addChild(hud);
        CityMgr::getInstance(); // the code under test reaches the panels through it
        // The panels are registered only after the head-up display stands on the screen, and
        // TearDown withdraws them before the base class takes the stage down.
        CityScreens::getInstance()->setCityGuiParts(nullptr, hud, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // The observer feeds `sent`, a member of this fixture, so it must be gone before the
        // fixture is destroyed. Otherwise a later packet would be written into a dead vector.
        ServerCommunication::sendObserver = nullptr;
        CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, nullptr, nullptr, nullptr);
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // A rose of the city as its description gives it: planted at kNow, growing.
    static Rose* rose(const std::string& code, int id = 33, int x = 12, int y = 12) {
        // Type, start time and cell are set before the record and picture are loaded and before
        // the rose joins the city, since those steps work from them. By default every rose has id
        // 33 and stands on cell 12, 12, so a loop that makes several has to take each away before
        // the next.
        auto* r = testing_support::addObject<Rose>(id, code, MapObject::kStateBuilding);
        r->setType(code);
        r->startTime = kNow;
        r->posX = x;
        r->posY = y;
        r->canShowInfo = false;
        r->loadConfigData();
        r->loadAvatar();
        r->addToCity();
        return r;
    }
    // Its tick at kNow + seconds.
    static void tickAt(MapObject* o, long long seconds) {
        // The clock is set first because the tick reads it. The seconds count from kNow, not from
        // the previous tick, so tickAt(r, 61) means the same moment however often it is called.
        Utility::setCurTime(static_cast<long>(kNow + seconds));
        o->loop();
    }
    // A rose grown at kNow + kGrow + 1.
    static Rose* grown(const std::string& code, int id = 33) {
        Rose* r = rose(code, id);
        tickAt(r, kGrow + 1);
        return r;
    }
    // The stock is looked up by type through getNumOfItem, and the id is what a request names.
    // Entries add up over a test, so loops clear itemList before giving items again.
    static void giveItem(int id, int type, int count) { data()->itemList.push_back({id, type, 0, count}); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // Null when no such packet was sent, which the tests use to prove that a request was held
    // back.
    const SentPacket* last(int command) const { return testing_support::lastOf(sent, command); }
    // The pack's localised texts with those keys given by the test (the first definition is read).
    void useTexts(const std::vector<std::string>& keys, const std::string& lines) {
        // The test gets a resource folder of its own first, so the table written below replaces a
        // copy and not the shared sample.
        useOwnResources();
        for (const char* part : {"common", "tarn_gui"}) copySampleResource(part);
        std::string table;
        std::istringstream sample(sampleText("common/localization_en"));
        for (std::string line; std::getline(sample, line);) {
            bool replaced = false;
            // A line counts as the key's definition only if it starts with the key in quotes. The
            // closing quote keeps a longer key with the same beginning: LIFE_TIME doesn't drop a
            // line for LIFE_TIME_2. The old line must go, because a first definition would win
            // over the one appended at the end.
            for (const std::string& key : keys) replaced = replaced || line.rfind("\"" + key + "\"", 0) == 0;
            if (!replaced) table += line + "\n";
        }
        writeResource("common/localization_en", table + lines);
        // The language goes away from English and back only after the table is on disk, so that
        // the new texts are the ones in use.
        LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    }
    // Whether the head-up display shows the chest on its way (over the game screen).
    bool chestFlies() const { return screen->getChildByName("kho_do/ITEM_21_1.png") != nullptr; }

    CityMap* map = nullptr;
    CityGUIRight* hud = nullptr;
    std::vector<SentPacket> sent;
};

using RoseTest = RoseStage;

// The resource repeats every three numbers, so ROS_4 gives RES_1 like ROS_1. The seed item changes
// from 6 to 20 after ROS_3, but the planting code already changes after ROS_2: ROS_3 grows from
// item 6 and is still planted as SEE_2. The three answers therefore can't be derived from one
// another.
TEST_F(RoseTest, TheTypeNumberGivesTheResourceTheSeedItemAndThePlantingCode) {
    const struct {
        const char* code;
        const char* resource;
        int seedItem;
        const char* plantingCode;
    } cases[] = {
        {"ROS_1", "RES_1", 6, "SEE_1"},  {"ROS_2", "RES_2", 6, "SEE_1"},  {"ROS_3", "RES_3", 6, "SEE_2"},
        {"ROS_4", "RES_1", 20, "SEE_2"}, {"ROS_5", "RES_2", 20, "SEE_2"}, {"ROS_6", "RES_3", 20, "SEE_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Rose r;
        r.setType(c.code);
        EXPECT_EQ(r.getResourceKind(), c.resource);
        EXPECT_EQ(r.getSeedItemType(), c.seedItem);
        EXPECT_EQ(Rose::seedCodeOf(c.code), c.plantingCode);
    }
}

// Planted at kNow: grown on the tick after its grow time, dead on the tick after its life time.
TEST_F(RoseTest, ItGrowsAfterItsGrowTimeAndDiesIntoRemainsAfterItsLifeTime) {
    // Both limits are exclusive. At 60 seconds the rose is still planted and at 61 it is grown.
    // The life time runs from the end of growing, not from planting, so it is alive at 60 + 3600 =
    // 3660 and dead at 3661.
    const struct {
        long long at;
        int stage; // -9: dead
        bool iconShown;
    } steps[] = {
        {1, Rose::kStagePlanted, false},      {kGrow, Rose::kStagePlanted, false},
        {kGrow + 1, Rose::kStageGrown, true}, {kGrow + kLife, Rose::kStageGrown, true},
        {kGrow + kLife + 1, -9, false},
    };
    // A cell other than the default one, so that the checks below prove the remains took over the
    // rose's own position.
    Rose* r = rose("ROS_1", 33, 14, 15);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // The object is looked up by id for each tick, because death puts another object under the
        // same id. After that step `r` must not be used any more, hence the break below.
        tickAt(data()->getBuilding(33), s.at);
        auto* now = dynamic_cast<Rose*>(data()->getBuilding(33));
        if (s.stage == -9) {
            EXPECT_EQ(now, nullptr);
            break;
        }
        ASSERT_EQ(now, r);
        EXPECT_EQ(r->getStage(), s.stage);
        EXPECT_EQ(r->state, s.stage == Rose::kStageGrown ? MapObject::kStateNormal : MapObject::kStateBuilding);
        ASSERT_NE(r->getCollectIcon(), nullptr);
        EXPECT_EQ(r->getCollectIcon()->isVisible(), s.iconShown);
    }
    auto* remains = dynamic_cast<ObstacleObject*>(data()->getBuilding(33));
    ASSERT_NE(remains, nullptr);
    EXPECT_EQ(remains->type, "OBS_ROS");
    EXPECT_TRUE(remains->roseRemains);
    EXPECT_EQ(remains->roseType, "ROS_1");
    EXPECT_EQ(remains->posX, 14);
    EXPECT_EQ(remains->posY, 15);
    EXPECT_EQ(remains->startTime, -1);
    ASSERT_NE(remains->getDisplayNodeIfMade(), nullptr);
    EXPECT_EQ(remains->getDisplayNodeIfMade()->getName(), "OBS_ROS#33");
    // The 50 is removalCostElixir from the ROS_1 record; the remains are priced by the rose they
    // came from, which they keep in roseType.
    EXPECT_EQ(remains->record.elixir, 50) << "removed at the rose's price";
    ASSERT_NE(remains->avatar, nullptr);
    EXPECT_EQ(remains->avatar->getAction(), Avatar::DEAD);
    EXPECT_EQ(map->getIsoObj(14, 15), remains) << "the remains stand on its cell";
    EXPECT_TRUE(sent.empty()) << "growing and dying ask nothing";
}

// A missing record leaves the duration at 0. The first tick then grows the rose with no second
// passed, whereas a rose of 60 seconds needs the 61st.
TEST_F(RoseTest, ARoseWithoutAGrowTimeIsGrownOnItsFirstTick) {
    Rose* r = rose("ROS_5"); // no record
    ASSERT_EQ(r->duration, 0);
    tickAt(r, 0);
    EXPECT_EQ(r->getStage(), Rose::kStageGrown);
    EXPECT_EQ(r->state, MapObject::kStateNormal);
}

// A harvestTime of 0 means no life time at all, not a life that ends at once. Ten years are
// 315360000 seconds, and added to kNow they still fit a 32-bit long.
TEST_F(RoseTest, ARoseWithoutALifeTimeNeverDies) {
    Rose* r = grown("ROS_4");
    tickAt(r, 10LL * 365 * 24 * 3600);
    EXPECT_EQ(data()->getBuilding(33), r);
    EXPECT_EQ(r->getStage(), Rose::kStageGrown);
}

// Selecting a grown rose harvests it, at once while the storage has room for all of it, else
// after the box is accepted; dark elixir is cut to the room left.
TEST_F(RoseTest, TheHarvestBooksTheAmountOrAsksFirstWhenTheStorageLacksRoom) {
    // The question comes as soon as the harvest would fill the storage, not only when it would
    // overflow: 9700 + 300 reaches exactly 10000 and is asked. From 9800 only 200 of the 300 are
    // booked. Dark elixir at 900 takes 100 of its 500, and at 1200, above the capacity of 1000, it
    // keeps what it has and isn't cut down.
    const struct {
        const char* name;
        const char* code;
        const char* key;
        long long held;
        bool asks;
        long long after;
    } cases[] = {
        {"gold with room", "ROS_1", "gold", 1000, false, 1300},
        {"gold to the last unit of room is asked", "ROS_1", "gold", 9700, true, 10000},
        {"gold with less room", "ROS_1", "gold", 9800, true, 10000},
        {"elixir with room", "ROS_2", "elixir", 100, false, 400},
        {"dark elixir cut to its room", "ROS_3", "darkElixir", 900, true, 1000},
        {"dark elixir above its capacity gets nothing", "ROS_3", "darkElixir", 1200, true, 1200},
        {"dark elixir with room", "ROS_3", "darkElixir", 100, false, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the box of the case before, which would otherwise be found below and pass for
        // a question of this one.
        CustomDialog::destroyInstance();
        Rose* r = grown(c.code);
        data()->setMoney(c.key, c.held);
        sent.clear();
        // Selecting through the map, not on the rose alone, also lets the test see that the
        // harvest clears the map's selection.
        map->setSelectedBuilding(r);
        CustomDialog* box = CustomDialog::getCurInstance();
        EXPECT_EQ(box != nullptr && box->isShowing(), c.asks);
        if (c.asks) {
            // Until the box is accepted nothing is sent and nothing is booked.
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(data()->getMoney(c.key), c.held);
            ASSERT_NE(box, nullptr);
            box->accept(nullptr, 0);
            step(0.2f); // the box closes, then its action runs
            step(0.2f);
        }
        EXPECT_EQ(data()->getMoney(c.key), c.after);
        const SentPacket* harvest = last(city_cmd::HARVEST_ROSE);
        ASSERT_NE(harvest, nullptr);
        EXPECT_EQ(harvest->body, Body().intv(33).bytes());
        // The request only disables the rose. It stays in the city until the server's answer
        // removes it, and the disabled flag is what marks it as already harvested meanwhile.
        EXPECT_FALSE(r->isEnabled);
        EXPECT_EQ(map->getSelectedBuilding(), nullptr);
        // Both ways into the harvest are tried again, the selection and the direct call; neither
        // may send a second packet or book the amount twice.
        r->setSelected(true);
        r->collectRose(); // a box's late accept
        EXPECT_EQ(sentCount(city_cmd::HARVEST_ROSE), 1) << "once";
        EXPECT_EQ(data()->getMoney(c.key), c.after);
        // Frees cell 12, 12 and id 33 for the rose of the next case, as no server answer does it
        // here.
        r->RemoveFromMapLogic();
        r->destroy();
        data()->removeBuilding(r);
    }
}

TEST_F(RoseTest, TheStorageQuestionNamesTheResourceByReplacementNotAsAFormat) {
    // The text carries format marks on purpose. Only %s may be replaced; used as a printf format,
    // %n would write through an argument that was never given and %d would read one. With 9999
    // gold a harvest of 300 doesn't fit, so the question is sure to come.
    useTexts({"OVER_LIMIT_STORAGE"}, "\"OVER_LIMIT_STORAGE\" = \"%s%n %d full\";\n");
    Rose* r = grown("ROS_1");
    data()->setMoney("gold", 9999);
    r->setSelected(true);
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "gold%n %d full");
}

TEST_F(RoseTest, AGrowingRoseIsNotHarvestedAndNoRoseIsAwayFromTheOwnCity) {
    Rose* r = rose("ROS_1");
    r->setSelected(true);
    EXPECT_TRUE(sent.empty());
    // A growing rose stays selected like an ordinary building, while the one away from the own
    // city below refuses the selection altogether.
    EXPECT_TRUE(r->isSelected());
    r->setSelected(false);
    // Set before the second rose is made, because its grown look is decided while it is loaded: it
    // gets no tick and its start time is still kNow.
    GameDataMgr::gameState = 2;
    Rose* away = rose("ROS_2", 34);
    EXPECT_EQ(away->getStage(), Rose::kStageGrown) << "shown grown";
    EXPECT_EQ(away->state, MapObject::kStateNormal);
    away->setSelected(true);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(away->isSelected());
}

TEST_F(RoseTest, ATapOnTheCollectIconHarvests) {
    // The tap has to reach the map itself, so the game layer's touch is switched off and the map's
    // on.
    game->setTouchEnabled(false);
    map->setTouchEnabled(true);
    Rose* r = grown("ROS_1");
    // A picture of some height puts the icon above the rose's cell.
    ASSERT_NE(r->avatar, nullptr);
    r->avatar->setContentSize(engine::Size(40, 90));
    // Placing the rose again after its picture got a size lets the icon move up to the new height.
    r->setPosition(r->posX, r->posY);
    engine::Sprite* icon = r->getCollectIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->isVisible());
    // The icon's position is in the map's coordinates, while a finger touches in world
    // coordinates.
    const engine::Vec2 at = map->convertToWorldSpace(icon->getPosition());
    // If the icon lay over the rose's own cell, the tap could harvest by selecting the building
    // and the test would prove nothing about the icon.
    ASSERT_FALSE(r->isInside(map->pointToIso(icon->getPosition()))) << "above its cell";
    ASSERT_TRUE(r->checkTouchIcon(icon->getPosition()));
    testing_support::Fingers fingers;
    fingers.up(fingers.down(at.x, at.y), at.x, at.y);
    EXPECT_EQ(sentCount(city_cmd::HARVEST_ROSE), 1);
    EXPECT_FALSE(r->checkTouchIcon(icon->getPosition())) << "harvested: the icon takes no more taps";
}

TEST_F(RoseTest, TheHarvestAnswerTakesTheRoseAwayWithOrWithoutAChest) {
    // The chest comes first, so the second round has to show that an answer without one starts
    // none. Whatever still flies from the first round is removed before that.
    for (bool chest : {true, false}) {
        SCOPED_TRACE(chest);
        while (engine::Node* flying = screen->getChildByName("kho_do/ITEM_21_1.png")) flying->removeFromParent();
        Rose* r = grown("ROS_1");
        map->setSelectedBuilding(r);
        // The answer carries result 0, the rose's id, the amount and whether there is a chest. It
        // alone removes the rose and frees its cell, so this loop needs no cleaning up.
        ASSERT_TRUE(reply_fixtures::deliver(
            wire_bytes::reply(city_cmd::HARVEST_ROSE, 0, Body().intv(33).intv(300).boolean(chest))));
        EXPECT_EQ(data()->getBuilding(33), nullptr);
        EXPECT_EQ(chestFlies(), chest);
        EXPECT_EQ(map->getSelectedBuilding(), nullptr);
        EXPECT_EQ(map->getIsoType(12, 12), BaseMap::CAN_BUILD) << "its cell is free";
        EXPECT_EQ(map->getIsoObj(12, 12), nullptr);
    }
}

TEST_F(RoseTest, HolyWaterFinishesTheGrowingWithThreeItems) {
    // Three items are the price, whole or not at all: with 2 nothing is spent or sent, and 5 leave
    // 2.
    const struct {
        int water;
        bool finished;
        int left;
    } cases[] = {{2, false, 2}, {3, true, 0}, {5, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.water);
        data()->itemList.clear();
        giveItem(kHolyWaterId, Rose::kHolyWaterItem, c.water);
        sent.clear();
        Rose* r = rose("ROS_1");
        // Five seconds in, the rose is still far from its 60, so only the water can have grown it.
        Utility::setCurTime(kNow + 5);
        r->useHolyWater(nullptr, 0);
        // The rose is grown and the items are spent at once, without waiting for the server's
        // answer.
        EXPECT_EQ(r->getStage(), c.finished ? Rose::kStageGrown : Rose::kStagePlanted);
        EXPECT_EQ(data()->getNumOfItem(Rose::kHolyWaterItem), c.left);
        const SentPacket* use = last(player_cmd::USE_HOLY_WATER);
        ASSERT_EQ(use != nullptr, c.finished);
        if (use) EXPECT_EQ(use->body, Body().intv(kHolyWaterId).intv(33).bytes());
        EXPECT_EQ(sent.size(), c.finished ? 1u : 0u);
        r->RemoveFromMapLogic();
        r->destroy();
        data()->removeBuilding(r);
    }
}

// Enough water for one use is at hand, so it is the grown stage alone that stops the request.
TEST_F(RoseTest, HolyWaterOnAGrownRoseIsKept) {
    giveItem(kHolyWaterId, Rose::kHolyWaterItem, 3);
    Rose* r = grown("ROS_1");
    r->useHolyWater(nullptr, 0);
    EXPECT_EQ(data()->getNumOfItem(Rose::kHolyWaterItem), 3);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RoseTest, TheFinishNowIsPricedByTheTimeLeftAndPaidInG) {
    const struct {
        const char* name;
        long long coin;
        bool finished;
    } cases[] = {{"enough G", 100, true}, {"no G", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setMoney("coin", c.coin);
        sent.clear();
        Rose* r = rose("ROS_1");
        Utility::setCurTime(kNow + 20);
        // At 20 seconds 40 of the 60 are left, and only these are paid for. The price comes from
        // the same function the game uses, so the test holds if the rates change.
        const int price = Utility::getCostToBuyTime(kGrow - 20).amount;
        // With a price of 0 the case without G could finish too and would no longer test a
        // refusal.
        ASSERT_GT(price, 0);
        r->quickFinish(nullptr, 0);
        EXPECT_EQ(r->getStage(), c.finished ? Rose::kStageGrown : Rose::kStagePlanted);
        EXPECT_EQ(data()->getMoney("coin"), c.finished ? c.coin - price : c.coin);
        const SentPacket* finish = last(city_cmd::QUICK_FINISH);
        ASSERT_EQ(finish != nullptr, c.finished);
        if (finish) EXPECT_EQ(finish->body, Body().str("ROS_1").intv(33).bytes());
        r->RemoveFromMapLogic();
        r->destroy();
        data()->removeBuilding(r);
    }
}

// Two seeds: the first planted offers the second at once; the last one ends the series.
TEST_F(RoseTest, ASeedIsPlantedAndTheNextIsOfferedWhileSeedsRemain) {
    // One entry holding two seeds, not two entries.
    giveItem(5, Rose::kSeedItem, 2);
    // New objects count on from the last id, so the two roses get 41 and 42.
    data()->myInfo.lastObjectId = 40;
    DataInventoryItem::useItemOnMap(1, "ROS_1", nullptr);
    auto* first = dynamic_cast<Rose*>(map->getSelectedBuilding());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state, MapObject::kStateNotPlaced);
    EXPECT_EQ(first->id, 41);
    EXPECT_EQ(data()->repeatBuildType, "ROS_1");
    // Accepting sends the request, spends the seed, starts the growing at the present time and
    // then puts the next rose on the map. Because the selection has moved on by then, `first` is
    // kept from before.
    first->accept(nullptr, 0);
    const SentPacket* place = last(city_cmd::PLACE_BUILDING);
    ASSERT_NE(place, nullptr);
    // The request names the planting code, not the rose's type. The cell is read from the rose,
    // since the game chose it and the test did not.
    EXPECT_EQ(place->body, Body().str("SEE_1").byte(first->posX).byte(first->posY).intv(0).bytes());
    EXPECT_EQ(first->state, MapObject::kStateBuilding);
    EXPECT_EQ(first->getStage(), Rose::kStagePlanted);
    EXPECT_EQ(first->startTime, kNow);
    EXPECT_EQ(data()->getBuilding(41), first);
    EXPECT_EQ(data()->getNumOfItem(Rose::kSeedItem), 1);
    EXPECT_EQ(map->getIsoObj(first->posX, first->posY), first);

    auto* second = dynamic_cast<Rose*>(map->getSelectedBuilding());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->state, MapObject::kStateNotPlaced);
    EXPECT_EQ(second->id, 42);
    second->accept(nullptr, 0);
    EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 2);
    EXPECT_EQ(data()->getNumOfItem(Rose::kSeedItem), 0);
    EXPECT_TRUE(data()->repeatBuildType.empty()) << "the series is over";
    EXPECT_EQ(data()->getBuilding(42), second);
    // No third rose is offered, so the one just planted keeps the selection.
    EXPECT_EQ(map->getSelectedBuilding(), second);
}

TEST_F(RoseTest, ASeedLetGoUnplantedEndsTheSeries) {
    // Both ways of letting go must clear repeatBuildType; if it stayed set, the series would count
    // as still running. The seed is spent on accepting, not on offering, so both remain.
    const struct {
        const char* name;
        void (*letGo)(CityMap*, MapObject*);
    } cases[] = {
        {"a tap elsewhere", [](CityMap* map, MapObject*) { map->deselectBuilding(); }},
        {"the cancel button", [](CityMap*, MapObject* o) { o->cancel(nullptr, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves its two seeds unspent, and without this the count would be 4.
        data()->itemList.clear();
        giveItem(5, Rose::kSeedItem, 2);
        DataInventoryItem::useItemOnMap(1, "ROS_1", nullptr);
        MapObject* offered = map->getSelectedBuilding();
        ASSERT_NE(offered, nullptr);
        ASSERT_EQ(data()->repeatBuildType, "ROS_1");
        c.letGo(map, offered);
        EXPECT_TRUE(data()->repeatBuildType.empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(data()->getNumOfItem(Rose::kSeedItem), 2);
    }
}

TEST_F(RoseTest, TheInformationShowsTheLifeAndGrowTimesByConcatenation) {
    useTexts({"LIFE_TIME", "GROW_TIME"}, "\"LIFE_TIME\" = \"%s%n %d\";\n\"GROW_TIME\" = \"Grow\";\n");
    Rose* r = rose("ROS_1");
    // The panel must know its building before addInfo, which puts its rows into that panel.
    BuildingInfoGUI::getInstance()->setBuilding(r, 0);
    r->addInfo();
    const auto& rows = BuildingInfoGUI::getInstance()->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].icon, "TIME");
    // The label keeps its %s, %n and %d untouched and the time is joined on behind a colon. The
    // life time comes before the grow time.
    EXPECT_EQ(rows[0].title, "%s%n %d: " + Utility::timeToShortString(kLife));
    EXPECT_EQ(rows[1].icon, "TIME");
    EXPECT_EQ(rows[1].title, "Grow: " + Utility::timeToShortString(kGrow));
}

// ---- refusals ----

TEST_F(RoseTest, ARefusedRoseRequestAsksForTheCityAgain) {
    // The game books its changes before the server answers, so a refusal means the local state
    // can't be relied on, and player and buildings are asked for again. Holy water and planting
    // also spend items, so these two ask for the item list as well; a harvest spends none.
    const struct {
        const char* name;
        int command;
        bool items;
    } cases[] = {
        {"harvest", city_cmd::HARVEST_ROSE, false},
        {"holy water", player_cmd::USE_HOLY_WATER, true},
        {"planting", city_cmd::PLACE_BUILDING, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rose* r = grown("ROS_1");
        sent.clear();
        // Any result but 0 is a refusal here; 5 stands for one, and its body is empty, so no rose
        // can be named by it.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 5, Body())));
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), 1);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), 1);
        EXPECT_EQ(sentCount(player_cmd::GET_ITEM_INFO), c.items ? 1 : 0);
        EXPECT_EQ(data()->getBuilding(33), r) << "the rose stays till the city comes";
        r->RemoveFromMapLogic();
        r->destroy();
        data()->removeBuilding(r);
    }
}

} // namespace
