// The build information of each type code (which record, which of its figures, which limit) and
// the random battle cell on a building's edge, against a game whose answers the test sets.
#include "Engine/Utility/CityFootprint.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/Utility.h"
#include "support/AppFixture.h"
#include "support/BuildInfoExpect.h"

#include <climits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every configured figure grows with the record's level, each at its own rate, so a figure read
// from the wrong record or the wrong column shows.
GameFacts::BuildCost costAt(int level) {
    return {60 * level, 1000 * level, 2000 * level, 30 * level, 7 * level, level};
}

class ScriptedGame : public GameFacts {
public:
    BuildCost buildCost(const std::string& code, int level) const override {
        lookUps.emplace_back(code, level);
        return costAt(level);
    }
    int countByType(const std::string&) const override { return owned; }
    bool hasTownHall() const override { return townHall; }
    int buildingLimit(const std::string& key) const override {
        auto it = limits.find(key);
        return it == limits.end() ? 0 : it->second;
    }

    int owned = 0;
    bool townHall = true;
    // Paired kinds with limits of their own, so that taking the wrong key shows; no "DEF_10"
    // and no "TRA_7", as a town hall's record has none.
    std::map<std::string, int> limits = {
        {"RES_2", 6},  {"STO_3", 2}, {"AMC_1", 4}, {"BAR_2", 3}, {"LAB_1", 1}, {"SPF_1", 1},
        {"DEF_3", 5},  {"DEF_6", 9}, {"DEF_7", 4}, {"DEF_9", 2}, {"DEF_8", 3}, {"DEF_11", 1},
        {"WAL_1", 75}, {"KQB_2", 1}, {"TRA_2", 6}, {"TOW_1", 1}, {"BDH_1", 9}, {"DEC_5", 9},
    };
    mutable std::vector<std::pair<std::string, int>> lookUps;
};

class BuildInfo : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameFacts::install(&game);
    }
    void TearDown() override {
        GameFacts::install(nullptr);
        AppFixture::TearDown();
    }
    ScriptedGame game;
};

TEST_F(BuildInfo, EachCodeTakesItsRecordItsFiguresAndItsLimit) {
    constexpr int kNone = -1; // no record looked up
    struct Case {
        const char* name;
        const char* code;
        int level;
        int owned;
        bool townHall;
        int recordLevel;
        BuildInfoStruct expected; // time, gold, elixir, dark, coin, count, max, text, required
    };
    const std::vector<Case> cases = {
        {"town hall", "TOW_1", 3, 1, true, 3, {180, 3000, 0, 90, 0, 1, 0, "", 0}},
        {"producer", "RES_2", 2, 3, true, 2, {120, 2000, 4000, 60, 0, 3, 6, "", 2}},
        {"storage", "STO_3", 1, 0, true, 1, {60, 1000, 2000, 30, 0, 0, 2, "", 1}},
        {"army camp", "AMC_1", 4, 2, true, 4, {240, 0, 8000, 120, 0, 2, 4, "", 4}},
        {"barracks", "BAR_2", 2, 1, true, 2, {120, 0, 4000, 60, 0, 1, 3, "", 2}},
        {"laboratory", "LAB_1", 5, 1, true, 5, {300, 0, 10000, 150, 0, 1, 1, "", 5}},
        {"spell factory", "SPF_1", 2, 0, true, 2, {120, 0, 4000, 0, 0, 0, 1, "", 2}},
        {"defence", "DEF_3", 2, 1, true, 2, {120, 2000, 0, 60, 0, 1, 5, "", 2}},
        {"defence 8", "DEF_8", 1, 0, true, 1, {60, 1000, 0, 30, 0, 0, 3, "", 1}},
        {"defence 11", "DEF_11", 1, 0, true, 1, {60, 1000, 0, 30, 0, 0, 1, "", 1}},
        {"defence 6 shares the limit of 7", "DEF_6", 1, 2, true, 1, {60, 1000, 0, 30, 0, 2, 4, "", 1}},
        {"defence 7", "DEF_7", 1, 2, true, 1, {60, 1000, 0, 30, 0, 2, 4, "", 1}},
        {"defence 9", "DEF_9", 3, 1, true, 3, {180, 3000, 0, 90, 0, 1, 2, "", 3}},
        {"defence 10 shares the limit of 9", "DEF_10", 3, 1, true, 3, {180, 3000, 0, 90, 0, 1, 2, "", 3}},
        {"wall", "WAL_1", 5, 40, true, 5, {300, 5000, 0, 150, 0, 40, 75, "", 5}},
        {"first hut", "BDH_1", 9, 0, true, 1, {0, 0, 0, 0, 7, 0, 5, "", 0}},
        {"third hut", "BDH_1", 9, 2, true, 3, {0, 0, 0, 0, 21, 2, 5, "", 0}},
        {"fifth hut", "BDH_1", 9, 4, true, 5, {0, 0, 0, 0, 35, 4, 5, "", 0}},
        {"five huts price the fifth again", "BDH_1", 9, 5, true, 5, {0, 0, 0, 0, 35, 5, 5, "", 0}},
        {"hero altar at its first level", "KQB_2", 3, 0, true, 1, {60, 0, 0, 30, 0, 0, 1, "", 1}},
        {"trap at its first level", "TRA_2", 4, 1, true, 1, {0, 1000, 0, 0, 0, 1, 6, "", 1}},
        {"trap the town hall has no limit for", "TRA_7", 2, 1, true, 1, {0, 1000, 0, 0, 0, 1, 0, "", 1}},
        {"decoration", "DEC_5", 3, 2, true, 1, {0, 0, 0, 0, 7, 2, 1, "", 0}},
        {"theme of its number", "MAP_3", 1, 0, true, 3, {0, 0, 0, 0, 21, 0, 0, "", 0}},
        {"theme 0 is priced at nothing", "MAP_0", 1, 0, true, kNone, {0, 0, 0, 0, 0, 0, 0, "", 0}},
        {"no town hall: only the count", "DEF_1", 2, 3, false, kNone, {0, 0, 0, 0, 0, 3, 0, "", 0}},
        {"no town hall, a hut", "BDH_1", 1, 1, false, kNone, {0, 0, 0, 0, 0, 1, 0, "", 0}},
        {"a code without a row", "CLC_1", 2, 1, true, kNone, {0, 0, 0, 0, 0, 1, 0, "", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.owned = c.owned;
        game.townHall = c.townHall;
        game.lookUps.clear();
        testing_support::expectBuildInfo(Utility::getInfoToBuild(c.code, c.level), c.expected);
        const std::vector<std::pair<std::string, int>> looked =
            c.recordLevel == kNone ? std::vector<std::pair<std::string, int>>{}
                                   : std::vector<std::pair<std::string, int>>{{c.code, c.recordLevel}};
        EXPECT_EQ(game.lookUps, looked);
    }
}

// ---- randomCellBuilding -----------------------------------------------------------------------

struct Footprint : CityFootprint {
    Footprint(int c, int r, int w, int h) : column(c), row(r), width(w), height(h) {}
    int getCityColumn() const override { return column; }
    int getCityRow() const override { return row; }
    int getCityWidth() const override { return width; }
    int getCityHeight() const override { return height; }
    int column, row, width, height;
};

TEST_F(BuildInfo, RandomCellsLieOnTheLeftOrRightEdgeOfTheBattleFootprint) {
    struct Case {
        const char* name;
        Footprint building;
        std::set<int> columns; // the only battle columns drawn
        int firstRow, lastRow; // every battle row in between drawn
    };
    const std::vector<Case> cases = {
        {"one cell", {5, 7, 1, 1}, {15, 17}, 21, 23},
        {"three by two", {10, 4, 3, 2}, {30, 38}, 12, 17},
        {"four by four at the corner", {0, 0, 4, 4}, {0, 11}, 0, 11},
        {"no size: one cell", {2, 3, 0, 0}, {6, 8}, 9, 11},
        {"no width", {2, 3, 0, 2}, {6, 8}, 9, 14},
        {"negative height", {2, 3, 2, -1}, {6, 11}, 9, 11},
        {"wider than any city", {2, 3, INT_MAX, 1}, {6, 3005}, 9, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utility::seedRandom(11);
        std::set<int> columns, rows;
        int left = 0;
        constexpr int kDraws = 3000;
        for (int i = 0; i < kDraws; ++i) {
            const engine::Vec2 cell = Utility::randomCellBuilding(c.building);
            ASSERT_EQ(cell.x, static_cast<float>(static_cast<int>(cell.x))) << "whole cells";
            columns.insert(static_cast<int>(cell.x));
            rows.insert(static_cast<int>(cell.y));
            if (static_cast<int>(cell.x) == *c.columns.begin()) ++left;
        }
        EXPECT_EQ(columns, c.columns);
        std::set<int> allRows;
        for (int r = c.firstRow; r <= c.lastRow; ++r) allRows.insert(r);
        EXPECT_EQ(rows, allRows);
        // Either edge about as often as the other.
        EXPECT_GT(left, kDraws * 2 / 5);
        EXPECT_LT(left, kDraws * 3 / 5);
        EXPECT_EQ(log->count("randomBetween needs b > a"), 0);
    }
}

TEST_F(BuildInfo, ABuildingWithoutASizeIsSaidOnce) {
    const Footprint flat(2, 3, 0, 0);
    for (int i = 0; i < 20; ++i) Utility::randomCellBuilding(flat);
    EXPECT_EQ(log->count("randomCellBuilding: footprint 0 x 0 taken within 1 to 1000 cells"), 1);
    EXPECT_EQ(log->count("randomBetween needs b > a"), 0);
}

} // namespace
