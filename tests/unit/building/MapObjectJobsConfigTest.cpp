// Each kind reads its footprint and hit points from its level's record and prices its next job
// from the next record: the current one while new, under construction or at the top level.
// Figures are the sample resource pack's.
#include "support/AppFixture.h"
#include "support/CityData.h"

#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixture for the config tests. SetUp runs before each test, so each one starts from the
// configuration set here and not from what an earlier test left behind.
class MapObjectJobsConfig : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        testing_support::useConfig({});
    }
};

// Wraps the construction of a T, so the table can hold different kinds under one function type and
// an object exists only once its row runs. Each call returns a new object that the caller must
// release.
template <class T> std::function<MapObject*()> make() {
    return [] { return new T(); };
}

// The storage rows show the choice of record: at level 1 the next job costs 600 elixir and 120
// seconds, but 300 and 60 in states 1 and 255. At level 2, the maximum, the price is again 600 and
// 120 while the hit points rise from 400 to 800.
TEST_F(MapObjectJobsConfig, EachKindTakesItsRecordAndTheNextJobs) {
    const struct {
        const char* name;
        std::function<MapObject*()> create;
        const char* code;
        int level, state;
        int width, hitPoints, maxLevel;
        long long duration;
        int gold, elixir, darkElixir, g, townHall;
    } cases[] = {
        {"storage, next level", make<StorageObject>(), "STO_1", 1, 2, 3, 400, 2, 120, 0, 600, 0, 0, 2},
        {"storage under construction", make<StorageObject>(), "STO_1", 1, 1, 3, 400, 2, 60, 0, 300, 0, 0, 1},
        {"storage not placed", make<StorageObject>(), "STO_1", 1, 255, 3, 400, 2, 60, 0, 300, 0, 0, 1},
        {"storage at the top level", make<StorageObject>(), "STO_1", 2, 2, 3, 800, 2, 120, 0, 600, 0, 0, 2},
        {"barracks", make<BarrackObject>(), "BAR_1", 1, 2, 3, 250, 2, 120, 0, 400, 0, 0, 2},
        {"defence", make<DefenseObject>(), "DEF_1", 1, 2, 3, 420, 2, 120, 500, 0, 0, 0, 2},
        {"wall", make<Wall>(), "WAL_1", 1, 2, 1, 300, 2, 0, 1000, 1000, 0, 0, 2},
        {"town hall", make<TownHallObject>(), "TOW_1", 1, 2, 4, 1500, 2, 10, 1000, 0, 5, 0, 0},
        {"army camp", make<ArmyCampObject>(), "AMC_1", 1, 2, 5, 250, 2, 600, 0, 500, 0, 0, 2},
        {"producer: its record's gem is no price", make<ResourcesObject>(), "RES_1", 1, 2, 3, 400, 2, 120, 0, 300, 0, 0,
         1},
        {"trap", make<TrapObject>(), "TRA_1", 1, 2, 1, 0, 2, 0, 800, 0, 0, 0, 4},
        {"clan castle", make<ClanCastleObject>(), "CLC_1", 1, 2, 3, 1000, 2, 3600, 20000, 0, 0, 0, 4},
        {"laboratory", make<LaboratoryObject>(), "LAB_1", 1, 2, 4, 500, 2, 3600, 0, 50000, 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The deleter calls release() instead of delete, and runs at the end of each pass.
        std::unique_ptr<MapObject, void (*)(MapObject*)> o(c.create(), [](MapObject* p) { p->release(); });
        // Code, level and state go in before loadConfigData(), because they decide which records
        // it reads.
        o->type = c.code;
        o->level = c.level;
        o->state = c.state;
        o->loadConfigData();
        EXPECT_EQ(o->width, c.width);
        // The table has one footprint figure, so height is checked against the width: every kind
        // listed is square.
        EXPECT_EQ(o->height, c.width);
        EXPECT_EQ(o->hitPoints, c.hitPoints);
        EXPECT_EQ(o->maxLevel, c.maxLevel);
        EXPECT_EQ(o->duration, c.duration);
        EXPECT_EQ(o->costGold, c.gold);
        // The wall row expects 1000 here and 1000 gold as well: both prices are loaded, though a
        // wall is paid in only one.
        EXPECT_EQ(o->costElixir, c.elixir);
        EXPECT_EQ(o->costDarkElixir, c.darkElixir);
        EXPECT_EQ(o->costG, c.g);
        EXPECT_EQ(o->townHallLevelRequired, c.townHall);
    }
}

// A code without a record keeps its footprint: a 0-cell object would fall through the grids.
TEST_F(MapObjectJobsConfig, AMissingRecordKeepsTheFootprint) {
    StorageObject* o = new StorageObject();
    o->type = "STO_9";
    o->level = 1;
    // Two cells differs from the 3 of the STO_1 rows, so a footprint taken from that record would
    // show.
    o->width = o->height = 2;
    o->loadConfigData();
    EXPECT_EQ(o->width, 2);
    EXPECT_EQ(o->height, 2);
    EXPECT_EQ(o->duration, 0);
    // EXPECT checks don't leave the test when they fail, so this release is still reached.
    o->release();
}

} // namespace
