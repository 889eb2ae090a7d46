// Every search on the battle map must decide as it always has: the same nodes expanded in the
// same order, the same path. The golden file was written once by the search as it stood before
// it was made faster, and must never be rewritten by a later version of the search: a mismatch
// means a unit would now walk another way. (To write it, set BRAKMOOR_GOLDEN_OUT to a file name.)
#include "support/AppFixture.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/PathFinding/AStar.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/Map/PathFinding/Heuristics.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSide = BattleMap::kSide;
constexpr int kPerCity = BattleMap::kCellsPerCityCell;

// FNV-1a over 64-bit words.
struct Checksum {
    std::uint64_t value = 14695981039346656037ull;
    void add(std::int64_t word) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint64_t>(word >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
};

// Passes the estimate through and notes, for every call, the node being opened or lowered, the
// node it is reached from (the node just expanded) and its cost: together the order of expansion.
class RecordingEstimate : public IAStartHeuristic {
public:
    RecordingEstimate(IAStartHeuristic* inner, const AreaMap* area, Checksum* sum)
        : inner(inner), area(area), sum(sum) {}
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override {
        const AStarNode* node = area->getNode(x, y);
        const AStarNode* from = node ? node->parent : nullptr;
        sum->add(x * kSide + y);
        sum->add(from ? from->x * kSide + from->y : -1);
        sum->add(node ? static_cast<std::int64_t>(node->distanceFromStart * 16) : -2);
        return inner->getEstimatedDistToGoal(x, y, goalX, goalY);
    }

private:
    std::unique_ptr<IAStartHeuristic> inner;
    const AreaMap* area;
    Checksum* sum;
};

class FixedTickSearch : public AStar {
public:
    using AStar::AStar;
    unsigned currentTick() const override { return tick; }
    bool inOwnCity() const override { return false; }
    unsigned tick = 0;
};

// The walled base the benchmark searches: 4 x 4 buildings of 3 x 3 city cells inside a ring of
// walls (city cells 12 to 31), eight buildings outside.
void buildBase(BattleMap& map) {
    const int outside[][2] = {{5, 5}, {5, 20}, {5, 35}, {20, 5}, {35, 5}, {36, 20}, {35, 35}, {20, 36}};
    auto building = [&map](int cx, int cy, int id) {
        map.setBuilding(cx * kPerCity, cy * kPerCity, 3 * kPerCity, 3 * kPerCity, BaseMap::CANT_MOVE, 1, id, kPerCity);
    };
    auto wall = [&map](int cx, int cy, int id) {
        map.setWall(cx * kPerCity, cy * kPerCity, kPerCity, kPerCity, BaseMap::IS_WALL, id);
    };
    int id = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) building(14 + i * 4, 14 + j * 4, id++);
    for (const auto& at : outside) building(at[0], at[1], id++);
    for (int c = 12; c <= 31; ++c) {
        wall(c, 12, id++);
        wall(c, 31, id++);
        if (c != 12 && c != 31) {
            wall(12, c, id++);
            wall(31, c, id++);
        }
    }
}

// The battle map's ten estimates in its order, each recording into `sum`.
void installRecorded(AStar& search, const BattleMap* map, const AreaMap* area, Checksum* sum) {
    IAStartHeuristic* const inner[] = {new TempHeuristics(map), new IAStartHeuristic1, new IAStartHeuristic2,
                                       new ClosesHeuristic,     new IAStartHeuristic1, new IAStartHeuristic2,
                                       new ClosesHeuristic,     new IAStartHeuristic2, new ClosesHeuristic,
                                       new IAStartHeuristic1};
    for (IAStartHeuristic* h : inner) search.addHeuristic(new RecordingEstimate(h, area, sum));
}

struct Search {
    int sx, sy, gx, gy, mode;
    unsigned tick;
    int kind;
    bool limit, exact;
};

// Fixed linear congruential steps (the numbers must not depend on the library).
struct Lcg {
    std::uint32_t state;
    int next(int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

// A battle map and one searcher over its graph for all its searches, as the game keeps them (a
// searcher resets only the nodes of its own last search).
struct Searched {
    explicit Searched(bool withBase) : map(BattleMap::create()) {
        if (withBase) buildBase(*map.get());
        search = std::make_unique<FixedTickSearch>(map->getAreaMap());
        installRecorded(*search, map.get(), map->getAreaMap(), &sum);
        // The recorded order is the search's own: every search runs, goals out of reach too.
        search->setSkipUnreachable(false);
    }
    engine::RefPtr<BattleMap> map;
    std::unique_ptr<FixedTickSearch> search;
    Checksum sum;
};

class PathFindingGolden : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        open = std::make_unique<Searched>(false);
        walled = std::make_unique<Searched>(true);
    }
    void TearDown() override {
        open.reset();
        walled.reset();
        AppFixture::TearDown();
    }

    // One line: the searched arguments, the pops, the path and the checksum of the expansion
    // order, the closed nodes and the path cells.
    static std::string run(Searched& on, const Search& s) {
        const std::string searched = runOnce(on, s);
        // The same search with unreachable goals answered from the regions: a way found is
        // found alike; a goal out of reach is none without a pop (a search with the expansion
        // limit or for an exact goal cell may run and give none as before).
        on.search->setSkipUnreachable(true);
        const std::string answered = runOnce(on, s);
        on.search->setSkipUnreachable(false);
        const std::string arguments = searched.substr(0, searched.find(": popped "));
        const bool none = searched.find(" none ") != std::string::npos;
        const bool skipped = answered.rfind(arguments + ": popped 0 none ", 0) == 0;
        if (!none)
            EXPECT_EQ(answered, searched);
        else if (!s.limit && !s.exact)
            EXPECT_TRUE(skipped) << answered;
        else
            EXPECT_TRUE(skipped || answered == searched) << answered;
        return searched;
    }

    static std::string runOnce(Searched& on, const Search& s) {
        on.sum = Checksum{};
        on.search->tick = s.tick;
        std::unique_ptr<Path> path = on.search->findShortestPath(s.sx, s.sy, s.gx, s.gy, s.mode, false, false, s.limit,
                                                                 s.exact, s.kind);
        Checksum& sum = on.sum;
        for (const AStarNode* node : on.map->getAreaMap()->getNodes())
            if (node->closed) sum.add(node->x * kSide + node->y);
        std::ostringstream line;
        line << s.sx << ',' << s.sy << ' ' << s.gx << ',' << s.gy << " mode " << s.mode << " tick " << s.tick
             << " kind " << s.kind << (s.limit ? " limit" : "") << (s.exact ? " exact" : "") << ": popped "
             << on.search->getLastExpansions();
        if (path) {
            line << " steps " << path->getLength();
            for (const AStarNode* node : path->getWay()) sum.add(node->x * kSide + node->y);
        } else {
            line << " none";
        }
        char hex[20];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum.value));
        line << ' ' << hex;
        return line.str();
    }

    std::unique_ptr<Searched> open;
    std::unique_ptr<Searched> walled;
};

} // namespace

TEST_F(PathFindingGolden, SearchesDecideAsRecorded) {
    constexpr int kGoal = 18 * kPerCity + 3 * kPerCity / 2;
    std::vector<std::string> lines;
    // The benchmark's three cases.
    lines.push_back(run(*open, {4, 127, 127, 4, 1, 1, 1, false, false}));
    lines.push_back(run(*walled, {128, 128, kGoal, kGoal, 2, 0, 1, false, false}));
    lines.push_back(run(*walled, {128, 128, kGoal, kGoal, 1, 3, 1, false, false}));
    // Random pairs on the walled base over ticks 0 to 19, both modes, both kinds, with and
    // without the expansion limit and the exact goal.
    Lcg lcg{20261231u};
    for (int i = 0; i < 300; ++i) {
        Search s{};
        s.sx = lcg.next(kSide);
        s.sy = lcg.next(kSide);
        s.gx = lcg.next(kSide);
        s.gy = lcg.next(kSide);
        s.mode = 1 + lcg.next(2);
        s.tick = static_cast<unsigned>(i % 20);
        s.kind = 1 + lcg.next(2);
        s.limit = lcg.next(4) == 0;
        s.exact = lcg.next(4) == 0;
        lines.push_back(run(*walled, s));
    }
    if (const char* out = std::getenv("BRAKMOOR_GOLDEN_OUT")) {
        std::ofstream file(out);
        for (const std::string& line : lines) file << line << '\n';
        GTEST_SKIP() << "written to " << out;
    }
    std::ifstream file(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fixtures/pathfinding/golden-searches.txt");
    ASSERT_TRUE(file) << "no golden file";
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);) recorded.push_back(line);
    ASSERT_EQ(recorded.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], recorded[i]) << "search " << i;
}
