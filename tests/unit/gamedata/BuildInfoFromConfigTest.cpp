// The build information of the player's own city: figures from the configuration records, counts
// from the building list, limits from the town hall at its level; and a battle building's drop
// cells from where it stands.
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/Utility.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GameProviders.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/BuildInfoExpect.h"
#include "support/CityData.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Only what the cases read.
const struct {
    // Serves as the key under which the text is stored, and is the configuration file's name.
    const char* file;
    const char* text;
} kConfiguration[] = {
    {"TownHall.json", R"({"TOW_1": {
        "2": {"gold": 4000, "buildTime": 3600, "darkElixir": 0, "hitpoints": 1500,
              "DEF_6": 1, "DEF_7": 3, "DEF_9": 2, "TRA_1": 4, "TRA_6": 2, "STO_1": 2, "KQB_1": 1},
        "3": {"gold": 9000, "buildTime": 7200, "darkElixir": 50, "DEF_7": 5}}})"},
    {"Defence.json", R"({"DEF_6": {"1": {"gold": 500, "buildTime": 600, "townHallLevelRequired": 2}},
        "DEF_7": {"2": {"gold": 900, "buildTime": 1200, "townHallLevelRequired": 3, "darkElixir": 10}},
        "DEF_10": {"1": {"gold": 700, "buildTime": 900, "townHallLevelRequired": 2}}})"},
    {"Storage.json", R"({"STO_1": {"2": {"gold": 0, "elixir": 750, "darkElixir": 0, "buildTime": 1800,
        "townHallLevelRequired": 2, "capacity": 5000}}})"},
    {"BuilderHut.json", R"({"BDH_1": {"1": {"coin": 0}, "2": {"coin": 250}, "3": {"coin": 500},
        "4": {"coin": 1000}, "5": {"coin": 2000}, "6": {"coin": 9999}}})"},
    {"Trap.json", R"({"TRA_1": {"1": {"gold": 400, "buildTime": 60, "townHallLevelRequired": 3},
        "2": {"gold": 800, "townHallLevelRequired": 4}},
        "TRA_7": {"1": {"gold": 1500, "townHallLevelRequired": 5}}})"},
    {"KingQueenBuilding.json", R"({"KQB_1": {"1": {"darkElixir": 10000, "buildTime": 7200,
        "townHallLevelRequired": 7}, "4": {"darkElixir": 1}}})"},
    {"Decoration.json", R"({"DEC_2": {"1": {"coin": 30, "buildTime": 5}, "3": {"coin": 99}}})"},
    {"Theme.json", R"({"3": {"g": 150, "buff": 2, "typeBuff": "gold"}, "0": {"g": 77}})"},
};

// Makes an object with just its id, code and level set; it is not part of the city until setCity
// receives it.
template <class Object> Object* placed(int id, const char* code, int level) {
    auto* o = new Object();
    o->id = id;
    o->type = code;
    o->level = level;
    return o;
}

// Fixture that replaces the configuration with the small records above and connects the game's
// providers, through which Utility::getInfoToBuild reaches the city. The order in set-up matters:
// the texts are stored first, JsonMgr loads them next, and the providers come last. Cases then
// build a city and compare the answer field by field.
class BuildInfoFromConfig : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        for (const auto& f : kConfiguration) engine::UserDefault::getInstance()->setStringForKey(f.file, f.text);
        JsonMgr::getInstance()->init();
        installGameProviders();
    }
    void TearDown() override {
        // The installed provider is shared by the whole process, so it is taken out before the
        // application fixture goes away.
        GameFacts::install(nullptr);
        AppFixture::TearDown();
    }
    // A town hall at level 2 (unless left out), a defence of each of the paired kinds 6 and 7,
    // five huts and one trap.
    static void buildCity(bool withTownHall) {
        std::vector<MapObject*> city = {placed<DefenseObject>(2, "DEF_6", 1), placed<DefenseObject>(3, "DEF_7", 2),
                                        placed<TrapObject>(4, "TRA_1", 1)};
        // Ids 10 to 14 stay clear of the 1 to 4 used by the other objects.
        for (int i = 0; i < 5; ++i) city.push_back(placed<BuilderHutObject>(10 + i, "BDH_1", 1));
        if (withTownHall) city.push_back(placed<TownHallObject>(1, "TOW_1", 2));
        testing_support::setCity(city);
    }
};

TEST_F(BuildInfoFromConfig, TheOwnCityPricesEachCodeFromItsRecordAndLimitsItByTheTownHall) {
    struct Case {
        const char* name;
        const char* code;
        int level;
        bool townHall;
        BuildInfoStruct expected; // time, gold, elixir, dark, coin, count, max, text, required
    };
    // The rows are chosen so that a wrong lookup gives a different number. DEF_6 counts one of
    // each paired kind, 2 in all, and takes the limit 3 of DEF_7, not its own 1. With five huts
    // the price is 2000 from record 5, not the 9999 of record 6. TRA_1 asked at level 2 still
    // costs the 400 of level 1, and its recorded build time of 60 is not reported. Theme 3 turns
    // its "g" of 150 into coin, while theme 0 ignores its 77.
    const std::vector<Case> cases = {
        {"town hall", "TOW_1", 3, true, {7200, 9000, 0, 50, 0, 1, 0, "", 0}},
        {"defence 6 counts 7 too and takes its limit", "DEF_6", 1, true, {600, 500, 0, 0, 0, 2, 3, "", 2}},
        {"defence 7", "DEF_7", 2, true, {1200, 900, 0, 10, 0, 2, 3, "", 3}},
        {"defence 10 takes the limit of 9", "DEF_10", 1, true, {900, 700, 0, 0, 0, 0, 2, "", 2}},
        {"storage", "STO_1", 2, true, {1800, 0, 750, 0, 0, 0, 2, "", 2}},
        {"five huts price the fifth again", "BDH_1", 1, true, {0, 0, 0, 0, 2000, 5, 5, "", 0}},
        {"trap at its first level", "TRA_1", 2, true, {0, 400, 0, 0, 0, 1, 4, "", 3}},
        {"a trap kind the town hall does not limit", "TRA_7", 3, true, {0, 1500, 0, 0, 0, 0, 0, "", 5}},
        {"hero altar at its first level", "KQB_1", 4, true, {7200, 0, 0, 10000, 0, 0, 1, "", 7}},
        {"decoration at its first level", "DEC_2", 3, true, {0, 0, 0, 0, 30, 0, 1, "", 0}},
        {"theme", "MAP_3", 1, true, {0, 0, 0, 0, 150, 0, 0, "", 0}},
        {"theme 0 is free", "MAP_0", 1, true, {0, 0, 0, 0, 0, 0, 0, "", 0}},
        {"a code missing from the configuration", "DEF_1", 4, true, {0, 0, 0, 0, 0, 0, 0, "", 0}},
        {"no town hall: the count only", "DEF_7", 2, false, {0, 0, 0, 0, 0, 2, 0, "", 0}},
        {"no town hall, the huts", "BDH_1", 1, false, {0, 0, 0, 0, 0, 5, 0, "", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The city is rebuilt for each row because the town hall comes and goes. Without it DEF_7
        // still counts 2, but price, time and limit are all 0 although its record exists.
        buildCity(c.townHall);
        testing_support::expectBuildInfo(Utility::getInfoToBuild(c.code, c.level), c.expected);
    }
}

// A battle building stands where its city cell says: column and row of x + y * 44.
TEST_F(BuildInfoFromConfig, ABattleBuildingsDropCellsLieOnTheEdgesOfItsOwnCells) {
    // A new object starts with one reference and RefPtr adds its own. The release that follows
    // gives up the first, leaving the RefPtr as the owner.
    engine::RefPtr<BuildingObject> building(new BuildingObject());
    building->release();
    // Column 5 and row 7, stored as 5 + 308 = 313.
    building->cell = 5 + 7 * 44;
    building->width = 2;
    building->height = 1;
    // A fixed seed makes the draws repeat from run to run. A thousand of them over six possible
    // cells are enough to meet each column and row.
    Utility::seedRandom(3);
    std::set<int> columns, rows;
    for (int i = 0; i < 1000; ++i) {
        const engine::Vec2 cell = Utility::randomCellBuilding(*building.get());
        columns.insert(static_cast<int>(cell.x));
        rows.insert(static_cast<int>(cell.y));
    }
    // One city cell spans three battle cells. The left edge is 5 * 3 = 15, and with a width of 2
    // the right edge is 15 + 6 - 1 = 20; columns 16 to 19 must not appear.
    EXPECT_EQ(columns, (std::set<int>{15, 20}));
    // A height of 1 gives the three rows from 7 * 3 = 21 to 23.
    EXPECT_EQ(rows, (std::set<int>{21, 22, 23}));
}

} // namespace
