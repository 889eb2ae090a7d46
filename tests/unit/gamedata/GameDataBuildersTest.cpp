// The player state's builders, army and placement of new objects.
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "support/AppFixture.h"
#include "support/CityData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the player state kept by GameDataMgr: which builder hut works on what, how troops and
// spells are counted, who may attack, how much can be stored, and which cell a new object is
// offered. Objects are put into the city with add() and the shared manager is then questioned, so
// loops over several cases reset the city between rounds. The clock is fixed at this value, and
// end times are written relative to it. The placement cases also need the city map, which sees an
// object only after addToMapLogic() or a cell set by hand.
constexpr long kNow = 1700000000;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// Adds an object to the player's city and returns it for further changes. In these cases state 2
// is an object standing finished, 1 one under construction and 3 one being upgraded.
template <class T> T* add(int id, const std::string& code, int state = 2, int level = 1) {
    return testing_support::addObject<T>(id, code, state, level);
}

class GameDataBuilders : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Utility::curTime = kNow;
    }
};

TEST_F(GameDataBuilders, TakenFreedAndRefreshed) {
    BuilderHutObject* first = add<BuilderHutObject>(1, "BDH_1");
    BuilderHutObject* second = add<BuilderHutObject>(2, "BDH_1");
    MapObject* cannon = add<MapObject>(10, "DEF_1", 3);
    MapObject* mortar = add<MapObject>(11, "DEF_3", 1);
    // Returns the index of the first free hut, so 0 means the first hut and -1 means none. The
    // number of free huts comes from getTotalFreeBuilder().
    EXPECT_EQ(data()->getFreeBuilder(), 0);
    EXPECT_EQ(data()->getTotalFreeBuilder(), 2);

    // The first argument is the hut's index in the list, not its object id; the last is the time
    // at which the job ends.
    data()->takeBuilder(0, cannon->id, cannon->type, kNow + 600);
    EXPECT_EQ(data()->getFreeBuilder(), 1);
    data()->takeBuilder(1, mortar->id, mortar->type, kNow + 300);
    EXPECT_EQ(data()->getFreeBuilder(), -1);
    EXPECT_EQ(data()->getTotalFreeBuilder(), 0);
    // The mortar ends after 300 seconds and the cannon after 600. The result is the object being
    // worked on, not the hut.
    EXPECT_EQ(data()->getBuildingSortestTime(), mortar);

    // The cannon's upgrade was finished early (a quick finish): its hut is free on the next look.
    cannon->state = 2;
    // Asking for a free builder also tidies the huts. The cannon's job had 600 seconds left, yet
    // its hut is cleared because the object is no longer in a working state.
    EXPECT_EQ(data()->getFreeBuilder(), 0);
    EXPECT_EQ(first->workTargetId, 0);
    EXPECT_EQ(first->busyUntil, 0);
    EXPECT_EQ(second->workTargetId, mortar->id) << "the other job goes on";

    // Frees by the id of the object worked on, unlike takeBuilder, which goes by hut index.
    data()->freeBuilder(mortar->id);
    EXPECT_EQ(data()->getTotalFreeBuilder(), 2);
    data()->takeBuilder(5, mortar->id, mortar->type, kNow + 1); // no such hut: nothing taken
    EXPECT_TRUE(log->contains("no builder hut 5 of 2"));
    EXPECT_EQ(data()->getTotalFreeBuilder(), 2);
}

TEST_F(GameDataBuilders, RefreshClearsTheHutsWhoseJobIsOver) {
    auto* obstacle = add<ObstacleObject>(20, "OBS_1", 2);
    obstacle->startTime = kNow - 5; // a removal running
    add<ObstacleObject>(21, "OBS_2", 2);
    add<MapObject>(22, "DEF_1", 1);
    add<MapObject>(23, "DEF_2", 3);
    const struct {
        const char* name;
        int target;
        long long end;
        // Whether the hut still holds its job after the refresh. A job ending exactly at the
        // current second is kept; one that ended a second earlier is dropped.
        bool kept;
    } cases[] = {
        {"a job running", 22, kNow + 60, true},
        {"an upgrade running", 23, kNow + 60, true},
        {"its time is over", 22, kNow - 1, false},
        {"ends this second", 22, kNow, true},
        {"no object id", 0, kNow + 60, false},
        {"the object is gone", 99, kNow + 60, false},
        {"an obstacle being removed", 20, kNow + 60, true},
        {"an obstacle standing", 21, kNow + 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the hut and the targets of the previous round, so they are all added again below.
        data()->resetDataCity();
        BuilderHutObject* hut = add<BuilderHutObject>(1, "BDH_1");
        auto* o20 = add<ObstacleObject>(20, "OBS_1", 2);
        // Both obstacles have state 2; the start time is what marks this one as being removed and
        // keeps its builder busy.
        o20->startTime = kNow - 5;
        add<ObstacleObject>(21, "OBS_2", 2);
        add<MapObject>(22, "DEF_1", 1);
        add<MapObject>(23, "DEF_2", 3);
        // Written straight into the hut, so that targets such as 0 or the absent 99 can be tried.
        hut->workTargetId = c.target;
        hut->busyUntil = c.end;
        data()->refreshBuilderList();
        // Target and end time must be cleared together, since a hut with just one of them would be
        // half busy.
        EXPECT_EQ(hut->workTargetId != 0, c.kept);
        EXPECT_EQ(hut->busyUntil != 0, c.kept);
    }
}

TEST_F(GameDataBuilders, NoHutsNoShortestJob) {
    // An upgrade is running, but no hut holds it. The shortest job is found through the huts, so
    // the result is null.
    add<MapObject>(10, "DEF_1", 3);
    EXPECT_EQ(data()->getFreeBuilder(), -1);
    EXPECT_EQ(data()->getBuildingSortestTime(), nullptr);
}

TEST_F(GameDataBuilders, HousingFromTheConfiguredSpaceAndTheCamps) {
    testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}, "ARM_3": {"housingSpace": 5}})"},
                                {"ArmyCamp.json", R"({"AMC_1": {"1": {"capacity": 20}, "2": {"capacity": 30}}})"}});
    EXPECT_EQ(data()->getCurrentHousingSpace(), 0) << "before the troops are known";
    // The capacity is copied from the record for the object's level, so the level has to be set
    // before loadConfigData().
    add<ArmyCampObject>(1, "AMC_1", 2, 1)->loadConfigData();
    add<ArmyCampObject>(2, "AMC_1", 3, 2)->loadConfigData();
    add<ArmyCampObject>(3, "AMC_1", 1, 2)->loadConfigData(); // under construction
    // 20 from the level 1 camp and 30 from the level 2 camp, which still counts while it is being
    // upgraded. The third camp adds nothing until it is built.
    EXPECT_EQ(data()->getTotalTroopCapacity(), 50);
    data()->setTroopList({TroopStruct("ARM_1", 7, 1), TroopStruct("ARM_3", 2, 1), TroopStruct("ARM_9", 4, 1)});
    // Seven ARM_1 at 1 space and two ARM_3 at 5 make 17; the four ARM_9 have no record.
    EXPECT_EQ(data()->getCurrentHousingSpace(), 7 + 10) << "an unconfigured troop takes no space";
    BarrackObject* barrack = add<BarrackObject>(4, "BAR_1");
    barrack->realQueue = {TroopStruct("ARM_3", 3, 1)};
    // Adds the barrack's queue to the army: three ARM_3 at 5 spaces are 15, so 32 in all.
    EXPECT_EQ(data()->getTotalTroopAfterTrain(), 17 + 15);
}

TEST_F(GameDataBuilders, TroopCountsAndLevels) {
    // ARM_1 is listed twice to show how duplicates behave. Reading takes the first entry, 3 and
    // not 7, while updating writes to both, and an update to 0 erases both.
    data()->setTroopList({TroopStruct("ARM_1", 3, 1), TroopStruct("ARM_2", 2, 1), TroopStruct("ARM_1", 4, 1)});
    EXPECT_EQ(data()->getTroopNumber("ARM_1"), 3);
    data()->updateTroopNumber("ARM_1", 6);
    EXPECT_EQ(data()->troopList, (std::vector<TroopStruct>{{"ARM_1", 6, 1}, {"ARM_2", 2, 1}, {"ARM_1", 6, 1}}));
    data()->updateTroopNumber("ARM_1", 0);
    EXPECT_EQ(data()->troopList, (std::vector<TroopStruct>{{"ARM_2", 2, 1}}));
    // Each call takes one troop away, so the count goes from 2 to 0. The entry itself remains,
    // unlike after updateTroopNumber with 0.
    data()->removeTroop("ARM_2");
    data()->removeTroop("ARM_2");
    EXPECT_EQ(data()->troopList, (std::vector<TroopStruct>{{"ARM_2", 0, 1}})) << "lowered, not removed";

    EXPECT_EQ(data()->getTroopLevel("ARM_2"), 1) << "not researched";
    data()->upgradeTroop("ARM_2");
    EXPECT_EQ(data()->getTroopLevel("ARM_2"), 2);
    data()->upgradeTroop("ARM_2");
    EXPECT_EQ(data()->getTroopLevel("ARM_2"), 3);
    EXPECT_EQ(data()->troopList[0].level, 3) << "the army takes the new level";
    BarrackObject* barrack = add<BarrackObject>(1, "BAR_1");
    // Both queued levels are wrong on purpose. ARM_2 is raised from 1 to its researched 3, and
    // ARM_4, never researched, falls from 7 to 1.
    barrack->realQueue = {TroopStruct("ARM_2", 1, 1), TroopStruct("ARM_4", 1, 7)};
    data()->updateTroopLevelInBarracks();
    EXPECT_EQ(barrack->realQueue[0].level, 3);
    EXPECT_EQ(barrack->realQueue[1].level, 1);
}

TEST_F(GameDataBuilders, SpellsTakeTheirLevelAndLeaveAtZero) {
    DataSpell lightning;
    lightning.type = "SPE_1";
    lightning.count = 3;
    DataSpell heal;
    heal.type = "SPE_2";
    heal.count = 1;
    data()->spellList = {lightning, heal};
    // Spells go through the same upgrade call as troops, told apart by their code.
    data()->upgradeTroop("SPE_1");
    EXPECT_EQ(data()->spellList[0].level, 2);
    // Leaves 3 - 2 = 1, so the entry stays. The heal spell below reaches 0 and its entry is
    // erased, which a troop's is not by removeTroop.
    data()->removeSpell("SPE_1", 2);
    ASSERT_EQ(data()->spellList.size(), 2u);
    EXPECT_EQ(data()->spellList[0].count, 1);
    data()->removeSpell("SPE_2", 1);
    ASSERT_EQ(data()->spellList.size(), 1u);
    EXPECT_EQ(data()->spellList[0].type, "SPE_1");
}

TEST_F(GameDataBuilders, WhoCanAttack) {
    testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}})"}});
    struct Case {
        const char* name;
        int troops;
        const char* altar; // nullptr for none
        int clanId;
        const char* clanHero;
        float health, maxHealth;
        bool can;
    };
    // Any troop is enough, and so is a first or second altar, even with 0 health. The third altar
    // needs a clan, a chosen hero and full health together: 899 of 900 is refused.
    const Case cases[] = {
        {"nothing to send", 0, nullptr, 0, "", 0, 0, false},
        {"troops", 2, nullptr, 0, "", 0, 0, true},
        {"troops known but none left", 0, nullptr, 7, "ARM_13", 0, 0, false},
        {"the king", 0, "KQB_1", 0, "", 0, 0, true},
        {"the queen", 0, "KQB_2", 0, "", 0, 0, true},
        {"the clan hero healed", 0, "KQB_3", 7, "ARM_13", 900, 900, true},
        {"the clan hero hurt", 0, "KQB_3", 7, "ARM_13", 899, 900, false},
        {"the third altar without a clan", 0, "KQB_3", 0, "ARM_13", 900, 900, false},
        {"the third altar without a hero chosen", 0, "KQB_3", 7, "", 900, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->resetDataCity();
        // With a count of 0 the list still has an entry, so the rows without troops test the
        // number and not an empty list.
        data()->setTroopList({TroopStruct("ARM_1", c.troops, 1)});
        data()->myInfo.clan.id = c.clanId;
        data()->myInfo.clan.godName = c.clanHero;
        if (c.altar) {
            KQBarrack* altar = add<KQBarrack>(1, c.altar);
            altar->hitPointsAtMark = c.health;
            altar->maxHitPoints = static_cast<int>(c.maxHealth);
            // Marked at the current time, so no healing time has passed and the health stays
            // exactly as given; 899 would otherwise have a chance to grow to 900.
            altar->markTime = kNow;
        }
        EXPECT_EQ(data()->canAttack(), c.can);
    }
}

TEST_F(GameDataBuilders, CapacitiesFromTheConfigurationRecords) {
    testing_support::useConfig({
        {"Storage.json", R"({"STO_1": {"2": {"capacity": 1500}}, "STO_3": {"1": {"capacity": 200}}})"},
        {"TownHall.json", R"({"TOW_1": {"3": {"capacity": 2500}}})"},
        {"KingQueenBuilding.json", R"({"KQB_3": {"1": {"maxCapUranium": 80}}})"},
    });
    add<StorageObject>(1, "STO_1", 2, 2)->loadConfigData();
    add<StorageObject>(2, "STO_3", 2, 1)->loadConfigData();
    add<StorageObject>(3, "STO_2", 2, 9)->loadConfigData(); // no record: holds nothing
    add<TownHallObject>(4, "TOW_1", 2, 3)->loadConfigData();
    add<KQBarrack>(5, "KQB_3", 2, 1)->loadConfigData();
    // Must follow the loadConfigData() calls, because the totals are built from the capacities
    // they set.
    data()->updateMaxCapacity();
    // Gold is the 1500 of STO_1 at level 2 plus 1000. Elixir gets that 1000 alone, as STO_2 has no
    // record at level 9. The town hall's own 2500 is not added, or gold would come to at least
    // 4000.
    EXPECT_EQ(data()->getMaxCapacity("gold"), 2500);
    EXPECT_EQ(data()->getMaxCapacity("elixir"), 1000);
    EXPECT_EQ(data()->getMaxCapacity("darkElixir"), 200);
    EXPECT_EQ(data()->getMaxCapacity("uranium"), 80);
    EXPECT_EQ(data()->getTownHall()->capacity, 2500);
}

// ---- where a new object goes --------------------------------------------------------------------

class Placement : public GameDataBuilders {
protected:
    void SetUp() override {
        GameDataBuilders::SetUp();
        MapMgr::getInstance()->initMap();
        map = MapMgr::getInstance()->getCityMap();
    }
    // Borrowed from MapMgr and fetched again for each test after initMap().
    BaseMap* map = nullptr;
};

TEST_F(Placement, BesideAWallOrATrapByTheNeighboursCells) {
    // Short names keep the table readable: a free cell, one taken by a house and one taken by a
    // wall.
    constexpr int F = BaseMap::CAN_BUILD, T = BaseMap::IS_HOUSE, W = BaseMap::IS_WALL;
    struct Case {
        const char* name;
        const char* near;
        int left, right, up, down;
        // Expected step from the neighbour's cell to the offered one; dy is -1 for up and 1 for
        // down.
        int dx, dy;
    };
    // The new piece continues a line: with one neighbour taken, the opposite cell is offered. A
    // wall at the side outweighs a taken cell above or below. With all four cells free the left
    // one is chosen. With all four taken the right one is still returned, so a result does not
    // prove that the cell is free.
    const Case cases[] = {
        {"only the right taken", "WAL_1", F, T, F, F, -1, 0},
        {"only up taken", "WAL_1", F, F, T, F, 0, 1},
        {"only the left taken", "WAL_1", T, F, F, F, 1, 0},
        {"left a wall, up taken", "WAL_1", W, F, T, F, 1, 0},
        {"left a house, up taken: fall-backs", "WAL_1", T, F, T, F, 1, 0},
        {"left a house, down taken: fall-backs", "WAL_1", T, F, F, T, 1, 0},
        {"only down taken", "TRA_1", F, F, F, T, 0, -1},
        {"right a wall, down taken", "WAL_1", F, W, F, T, -1, 0},
        {"all free", "WAL_1", F, F, F, F, -1, 0},
        {"up free, down a wall, sides taken", "WAL_1", T, T, F, W, 0, -1},
        {"down free, up a wall, sides taken", "WAL_1", T, T, W, F, 0, 1},
        {"only up free", "TRA_2", T, T, F, T, 0, -1},
        {"all taken", "WAL_1", T, T, T, T, 1, 0},
        {"only down free", "WAL_1", T, T, T, F, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->clearMap();
        const int x = 20, y = 20;
        map->setIsoType(x - 1, y, c.left);
        map->setIsoType(x + 1, y, c.right);
        map->setIsoType(x, y - 1, c.up);
        map->setIsoType(x, y + 1, c.down);
        engine::RefPtr<MapObject> near(new MapObject());
        near->release();
        near->type = c.near;
        near->posX = x;
        near->posY = y;
        engine::RefPtr<MapObject> object(new MapObject());
        object->release();
        // The object has the neighbour's kind and is not entered on the map, so it cannot block a
        // cell itself.
        object->type = c.near;
        EXPECT_EQ(data()->getAvaiablePositionOnMap(object.get(), near.get()), (GridPos{x + c.dx, y + c.dy}));
    }
}

TEST_F(Placement, AroundTheStartCellInTheEightDirections) {
    MapObject* hall = add<MapObject>(1, "TOW_1");
    hall->posX = 20;
    hall->posY = 20;
    // The hall covers columns and rows 20 to 23. A 2 by 2 object at (18, 22) uses columns 18 and
    // 19, and one at (24, 22) uses 24 and 25, so both just miss it.
    hall->width = hall->height = 4;
    // Marks the hall's cells as taken; without this the search would offer a cell at distance 1.
    hall->addToMapLogic();
    engine::RefPtr<MapObject> object(new MapObject());
    object->release();
    object->type = "DEF_1";
    object->width = object->height = 2;
    object->state = 255;
    // Every cell at distance 1 overlaps the hall; at distance 2, (22, 20), (22, 22) and (20, 22)
    // still do and (18, 22) is the first free one.
    EXPECT_EQ(data()->getAvaiablePositionOnMap(object.get(), hall), (GridPos{18, 22}));
    EXPECT_EQ(object->posX, 0) << "the object stays where it was";
    // Without a neighbour the search starts from the middle of the city, (22, 22).
    EXPECT_EQ(data()->getAvaiablePositionOnMap(object.get(), nullptr), (GridPos{24, 22}));
}

TEST_F(Placement, BesideABuildingAlongEachSidesOwnLength) {
    // A building 1 wide and 3 high: its right side runs three cells down.
    MapObject* tower = add<MapObject>(1, "DEF_1");
    tower->posX = 20;
    tower->posY = 20;
    tower->width = 1;
    tower->height = 3;
    tower->addToMapLogic();
    // Blockers on the first cells of the right side.
    for (int i = 0; i < 2; ++i) {
        MapObject* b = add<MapObject>(10 + i, "WAL_1");
        // The tower stands in column 20 and is 1 wide, and one cell is left free beside it, so its
        // right side is tried in column 22. Rows 20 and 21 are blocked, which leaves row 22.
        b->posX = 22;
        b->posY = 20 + i;
        b->addToMapLogic();
    }
    engine::RefPtr<MapObject> object(new MapObject());
    object->release();
    object->state = 255;
    object->width = object->height = 1;
    EXPECT_EQ(data()->getAvaiablePositionNearlyObject(object.get(), tower), (GridPos{22, 22}))
        << "the third cell of the right side";

    // An object 1 wide and 2 high against the top and left sides.
    MapObject* block = add<MapObject>(2, "DEF_2");
    block->posX = 30;
    block->posY = 30;
    block->width = 2;
    block->height = 2;
    block->addToMapLogic();
    engine::RefPtr<MapObject> tall(new MapObject());
    tall->release();
    tall->state = 255;
    tall->width = 1;
    tall->height = 2;
    // Closes the right side in column 33 and the bottom side in row 33, each one cell away from
    // the 2 by 2 block, and then the first cell shared by the top and left sides. The tall object
    // at (29, 29) covers rows 29 and 30 and so clears the blocker at (29, 28).
    for (const GridPos p : {GridPos{33, 30}, GridPos{33, 31}, GridPos{30, 33}, GridPos{31, 33}, GridPos{29, 28}}) {
        // The id is built from the cell, such as 3430 for (33, 30), so it is unique and clear of
        // the small ids used above.
        MapObject* b = add<MapObject>(100 + p.x * 100 + p.y, "WAL_1");
        b->posX = p.x;
        b->posY = p.y;
        b->addToMapLogic();
    }
    // Top side tried at (29, 28) only (one cell for a 1-wide object); left side over its height:
    // (29, 28) then (29, 29).
    EXPECT_EQ(data()->getAvaiablePositionNearlyObject(tall.get(), block), (GridPos{29, 29}));
    // Without a neighbour this search gives (0, 0), whereas getAvaiablePositionOnMap() starts from
    // the middle of the city.
    EXPECT_EQ(data()->getAvaiablePositionNearlyObject(tall.get(), nullptr), (GridPos{0, 0}));
}

} // namespace
