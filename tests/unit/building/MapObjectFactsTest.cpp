// What the button bar reads of the map objects and the game data: hero health, wall-row costs,
// the clan castle's request wait, decoration activity, free cells, the traps' repair bill, the
// layout editor's ignore rule, decoration discounts, item counts and goat food.
#include "Engine/Utility/Utility.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "support/CityData.h"
#include "support/AppFixture.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Every test's timestamps are set relative to this moment, so the elapsed seconds in a case are
// exact and do not depend on the real clock.
constexpr long long kNow = 500000;

template <class T> engine::RefPtr<T> make(const std::string& type, int state) {
    // The handle takes its own reference next to the one the new object starts with. The release
    // below drops that first one, so the handle alone keeps the object alive and the object goes
    // when the test's handle does.
    engine::RefPtr<T> object(new T());
    object->release();
    object->type = type;
    object->state = state;
    return object;
}

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// The city holds these (one reference each).
void cityOf(const std::vector<MapObject*>& objects) {
    // The handles in the tests drop their references when they go out of scope, so the city needs
    // one of its own for each object it is given.
    for (MapObject* o : objects) o->retain();
    testing_support::setCity(std::vector<MapObject*>(objects));
}

class MapObjectFactsTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Set after the base set-up and again for each test, because the discount test moves the
        // clock.
        Utility::curTime = kNow;
    }
};

TEST_F(MapObjectFactsTest, HeroHitPointsRegenerateUpToTheMaximum) {
    struct Case {
        const char* name;
        float stored;
        int maximum;
        float rate;
        long long storedAgo;
        float expected;
    };
    // The value is stored + rate * elapsed, held between the stored value and the maximum. 100 + 2
    // * 50 gives 200, while 900 + 2 * 100 would be 1100 and stops at 1000. With a mark 50 seconds
    // ahead of the clock the elapsed time counts as zero, so 100 stays 100 instead of falling to
    // 0.
    const Case cases[] = {
        {"stored at the maximum", 1000, 1000, 2, 0, 1000},
        {"stored above the maximum", 1200, 1000, 2, 0, 1000},
        {"regenerating", 100, 1000, 2, 50, 200},
        {"regenerated past the maximum", 900, 1000, 2, 100, 1000},
        {"a clock behind the stored time", 100, 1000, 2, -50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = make<KQBarrack>("KQB_1", 2);
        hero->hitPointsAtMark = c.stored;
        hero->maxHitPoints = c.maximum;
        hero->regenPerSecond = c.rate;
        hero->markTime = kNow - c.storedAgo;
        EXPECT_FLOAT_EQ(hero->getCurHitPoition(), c.expected);
    }
}

TEST_F(MapObjectFactsTest, WallRowCostsAndElixirUpgrade) {
    struct WallSpec {
        int gold, elixir, dark;
        bool upgradeable;
    };
    struct Case {
        const char* name;
        std::vector<WallSpec> walls;
        int gold, elixir, dark;
        bool byElixir;
    };
    // In the first case gold is 100 + 100 + 200 = 400 and elixir 50 + 50 + 70 = 170. An elixir
    // upgrade needs an elixir cost on each upgradeable wall, so a single zero refuses it even
    // though the row's elixir sum is 50. An empty row refuses it too, and two walls of INT_MAX
    // gold give INT_MAX instead of wrapping to a negative price.
    const Case cases[] = {
        {"three walls", {{100, 50, 0, true}, {100, 50, 0, true}, {200, 70, 1, true}}, 400, 170, 1, true},
        {"a wall that cannot be upgraded counts nothing", {{100, 50, 0, true}, {900, 90, 9, false}}, 100, 50, 0, true},
        {"one wall without elixir cost: no elixir upgrade", {{100, 50, 0, true}, {100, 0, 0, true}}, 200, 50, 0, false},
        {"no walls", {}, 0, 0, 0, false},
        {"sums stop at the int range", {{INT_MAX, 0, 0, true}, {INT_MAX, 0, 0, true}}, INT_MAX, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = make<ListWall>("WAL_1", 2);
        row->costG = 7; // no premium part for a row
        // The row is handed bare pointers, so these handles keep the walls alive until the checks
        // are done.
        std::vector<engine::RefPtr<Wall>> walls;
        for (const WallSpec& w : c.walls) {
            auto wall = make<Wall>("WAL_1", 2);
            wall->costGold = w.gold;
            wall->costElixir = w.elixir;
            wall->costDarkElixir = w.dark;
            // A wall at its last level cannot be upgraded.
            wall->maxLevel = 3;
            wall->level = w.upgradeable ? 2 : 3;
            walls.push_back(wall);
            row->walls.push_back(wall.get());
        }
        // This call has to come before the field checks: besides returning the gold sum it writes
        // the row's cost fields, and it overwrites the 7 put into costG with 0.
        EXPECT_EQ(row->getCostToUpgradeAll(), c.gold);
        EXPECT_EQ(row->costGold, c.gold);
        EXPECT_EQ(row->costElixir, c.elixir);
        EXPECT_EQ(row->costDarkElixir, c.dark);
        EXPECT_EQ(row->costG, 0);
        EXPECT_EQ(row->canUpgradeByElixir(), c.byElixir);
    }
}

TEST_F(MapObjectFactsTest, ClanCastleRequestWaitsTwentyMinutesInclusive) {
    // Twenty minutes are 1200 seconds. At exactly 1200 the castle still counts as requesting, and
    // 1201 is the first second at which it does not.
    const struct {
        long long ago;
        bool requesting;
    } cases[] = {{0, true}, {1199, true}, {1200, true}, {1201, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        auto castle = make<ClanCastleObject>("CLC_1", 2);
        castle->lastRequestTime = kNow - c.ago;
        EXPECT_EQ(castle->isRequesting(), c.requesting);
    }
}

TEST_F(MapObjectFactsTest, DecorationActivity) {
    // State 255 marks an object that is not on the map. A duration of 0 means the effect has no
    // end, not that it is over at once. Unlike the castle's wait, the end is exclusive: 99 of 100
    // seconds is active, 100 of 100 is not.
    const struct {
        const char* name;
        int state;
        long long duration;
        long long startedAgo;
        bool active;
    } cases[] = {
        {"not placed", 255, 0, 0, false},
        {"lasting effect", 2, 0, 1000000, true},
        {"effect running", 2, 100, 99, true},
        {"effect just over", 2, 100, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto statue = make<DecorationObject>("DEC_1", c.state);
        statue->effectDuration = c.duration;
        statue->startTime = kNow - c.startedAgo;
        EXPECT_EQ(statue->isActive(), c.active);
    }
}

TEST_F(MapObjectFactsTest, AnObjectIsValidOnFreeCellsInsideTheBorder) {
    // This object covers cells 20 to 22 on both axes, which the touching and overlapping cases are
    // built around.
    auto other = make<TrapObject>("TRA_1", 2);
    other->posX = 20;
    other->posY = 20;
    other->width = other->height = 3;
    auto unplaced = make<TrapObject>("TRA_1", 255);
    unplaced->posX = 30;
    unplaced->posY = 30;
    unplaced->width = unplaced->height = 3;
    cityOf({other.get(), unplaced.get()});
    MapMgr::getInstance()->initMap();
    other->addToMapLogic();
    // The position is the footprint's lowest cell and the usable cells run from 2 to 41. Three
    // cells from 39 end at 41 and fit; from 40 they would reach 42. Starting at x 17 they cover 17
    // to 19 and just touch the other object, while from 18 they share cell 20 with it.
    const struct {
        const char* name;
        int x, y, footprint;
        bool valid;
    } cases[] = {
        {"free cells", 10, 10, 3, true},
        {"first cell inside the border", 2, 2, 1, true},
        {"on the border", 1, 10, 1, false},
        {"last cells inside the border", 39, 39, 3, true},
        {"one cell over the far border", 40, 39, 3, false},
        {"touching the other object's side", 17, 20, 3, true},
        {"overlapping the other object", 18, 21, 3, false},
        {"over an object not placed", 30, 30, 3, true},
        {"no footprint", 10, 10, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The probe is not put on the grid or into the city, so one case leaves no cells taken for
        // the next.
        auto object = make<TrapObject>("TRA_1", 2);
        object->posX = c.x;
        object->posY = c.y;
        object->width = object->height = c.footprint;
        EXPECT_EQ(object->checkValid(), c.valid);
    }
    // checkValid does not exempt the object's own cells, so code that moves a placed object must
    // take it off the grid before asking.
    EXPECT_FALSE(other->checkValid()) << "its own cells are taken while it stands on them";
    other->RemoveFromMapLogic();
    EXPECT_TRUE(other->checkValid()) << "lifted off the grid (dragged), it does not cover itself";
}

TEST_F(MapObjectFactsTest, RepairBillOfTheTrapsThatWentOff) {
    // Must run before the providers are installed, since it checks the answer without them.
    EXPECT_EQ(Utility::getCostToRepairAllTrap(), 0) << "no game registered";
    installGameProviders();
    // State 0 is a trap that went off and 2 an armed one. The first four give 300 + 450 = 750,
    // with the 1000 and the -20 left out. Adding the fifth would pass the int range, so the bill
    // stops at INT_MAX.
    const struct {
        int state;
        int cost;
    } traps[] = {{0, 300}, {2, 1000}, {0, 450}, {0, -20}, {0, INT_MAX}};
    std::vector<engine::RefPtr<TrapObject>> held;
    std::vector<MapObject*> city;
    for (const auto& t : traps) {
        auto trap = make<TrapObject>("TRA_1", t.state);
        trap->repairCost = t.cost;
        held.push_back(trap);
        city.push_back(trap.get());
    }
    cityOf({city[0], city[1], city[2], city[3]});
    EXPECT_EQ(Utility::getCostToRepairAllTrap(), 750) << "armed traps and negative costs count nothing";
    cityOf(city);
    EXPECT_EQ(Utility::getCostToRepairAllTrap(), INT_MAX);
}

TEST_F(MapObjectFactsTest, LayoutEditorIgnores) {
    // All the objects here are TrapObjects, so the editor's rule has to tell castles, obstacles
    // and roses apart by their type string and not by their class.
    auto mine = make<TrapObject>("RES_1", 2);
    mine->id = 1;
    auto ruin = make<TrapObject>("CLC_1", 0);
    ruin->id = 2;
    auto castle = make<TrapObject>("CLC_1", 2);
    castle->id = 3;
    auto stone = make<TrapObject>("OBS_1", 2);
    stone->id = 4;
    auto rose = make<TrapObject>("ROS_1", 2);
    rose->id = 5;
    cityOf({mine.get(), ruin.get(), castle.get(), stone.get(), rose.get()});
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    // The city must be filled before this, because the objects in it get their entries when the
    // mode starts. The stranger below is not in the city and so has none.
    editor->startSortMode(3);
    EXPECT_TRUE(GameDataMgr::isEditMode);
    EXPECT_EQ(editor->getMode(), 3);
    auto stranger = make<TrapObject>("RES_1", 2);
    stranger->id = 99;
    const struct {
        const char* name;
        MapObject* object;
        bool ignored;
    } cases[] = {
        {"a building with an entry", mine.get(), false},
        {"a clan castle in ruins", ruin.get(), true},
        {"a built clan castle", castle.get(), false},
        {"an obstacle", stone.get(), true},
        {"a rose", rose.get(), true},
        {"an object without an entry", stranger.get(), true},
        {"nothing", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor->isIgnore(c.object), c.ignored);
    }
    // The entry from the start of the mode is still there, but state 255 outweighs it.
    mine->state = 255;
    EXPECT_TRUE(editor->isIgnore(mine.get())) << "an object taken back off the map";

    castle->putToQueueEdit(nullptr, 32);
    castle->putToQueueEdit(nullptr, 32);
    EXPECT_EQ(editor->getQueue(), std::vector<int>{3}) << "queued once";
    editor->endSortMode();
    EXPECT_FALSE(GameDataMgr::isEditMode);
}

TEST_F(MapObjectFactsTest, DecorationDiscountOnlyWhileItsPeriodRuns) {
    JsonMgr* json = JsonMgr::getInstance();
    EventConfig::decoDiscountStart = static_cast<long long>(kNow);
    EventConfig::decoDiscountEnd = static_cast<long long>(kNow) + 10;
    EventConfig::decoDiscountConfig = std::make_unique<rapidjson::Document>();
    EventConfig::decoDiscountConfig->Parse("{\"DEC_2\": 25}");
    // Whole seconds of the synchronised clock; both ends belong to the window.
    const struct {
        const char* type;
        double now;
        int percent;
    } cases[] = {{"DEC_2", kNow - 1, 0},     {"DEC_2", kNow - 0.5, 0}, {"DEC_2", kNow, 25},
                 {"DEC_2", kNow + 10.9, 25}, {"DEC_2", kNow + 11, 0},  {"DEC_3", kNow, 0}};
    // The clock is cut to whole seconds before comparing. 499999.5 becomes 499999, one before the
    // start, and gives 0; 500010.9 becomes 500010, the last second of the window, and gives 25.
    // DEC_3 gets 0 inside the window because the config does not name it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        Utility::curTime = c.now;
        EXPECT_EQ(json->getDiscountDecoration(c.type), c.percent);
    }
}

TEST_F(MapObjectFactsTest, ItemCountsAndGoatFood) {
    data()->itemList = {{1, 4, 1, 9}, {2, 4, 0, 3}, {3, 31, 0, 6}};
    // The two stacks of type 4 are not added up: the answer is 9, not 9 + 3 = 12. A type with no
    // stack gives 0.
    EXPECT_EQ(data()->getNumOfItem(4), 9) << "the type's first stack, whatever its level";
    EXPECT_EQ(data()->getNumOfItem(31), 6);
    EXPECT_EQ(data()->getNumOfItem(10), 0);

    GoatEventMgr* goats = GoatEventMgr::getInstance();
    // The list is indexed by level, so level 2 reads 10 and level 3 reads 20. Indexes outside it,
    // 4 and -1 here, answer 0 instead of reading past the list.
    goats->setRequiredFood({0, 0, 10, 20});
    EXPECT_EQ(goats->getRequiredFood(2), 10);
    EXPECT_EQ(goats->getRequiredFood(3), 20);
    EXPECT_EQ(goats->getRequiredFood(4), 0);
    EXPECT_EQ(goats->getRequiredFood(-1), 0);
    // A level beyond the list is also logged, which tells it apart from a level whose requirement
    // really is 0.
    EXPECT_TRUE(log->contains("no food requirement for level 4"));
}

} // namespace
