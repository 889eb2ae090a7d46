// The battle grid's search (AStar over the battle map's AreaMap) on three maps of 132 x 132 cells,
// each beside two measures of the same work in one run: a breadth-first flood of the region the
// search can reach (the floor for a search that has to visit all of it) and a textbook A* (an
// indexed binary heap with decrease-key, the same neighbours, step costs and estimate).
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/PathFinding/AStar.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/Map/PathFinding/Heuristics.h"
#include "engine/base/Ref.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSide = BattleMap::kSide;
constexpr int kPerCity = BattleMap::kCellsPerCityCell;
constexpr int kCells = kSide * kSide;
// The battle map installs its ten estimates; a case's tick picks one of them.
constexpr int kBattleEstimates = 10;

// The eight steps in the search's neighbour order, with their costs.
struct Step {
    int dx, dy;
    double cost;
};
constexpr Step kSteps[8] = {{0, -1, 1}, {1, -1, 2}, {1, 0, 1},  {1, 1, 2},
                            {0, 1, 1},  {-1, 1, 2}, {-1, 0, 1}, {-1, -1, 2}};

// One searched map: the battle grid as the game holds it (its cells, its graph and its searcher),
// and a flat copy of the graph's node types and building ids for the two measures written here.
struct Grid {
    engine::RefPtr<BattleMap> map;
    AreaMap* area = nullptr;
    AStar* search = nullptr;
    std::vector<int> type;       // x + y * kSide
    std::vector<int> buildingId; // x + y * kSide
};

void copyNodes(Grid& g) {
    g.type.assign(kCells, 0);
    g.buildingId.assign(kCells, -1);
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y)
            if (const AStarNode* node = g.area->getNode(x, y)) {
                g.type[x + y * kSide] = node->type;
                g.buildingId[x + y * kSide] = node->buildingId;
            }
}

// ---- the maps

// A base in city cells: a square ring of walls around 4 x 4 buildings of 3 x 3 cells, and eight
// buildings outside it.
constexpr int kWallLow = 12, kWallHigh = 31;
constexpr int kInnerFirst = 14, kInnerPitch = 4, kInnerRows = 4, kBuildingSide = 3;
constexpr int kOutside[][2] = {{5, 5}, {5, 20}, {5, 35}, {20, 5}, {35, 5}, {36, 20}, {35, 35}, {20, 36}};
// The goal: the inner building at city cell (18, 18), its centre battle cell.
constexpr int kGoalCityCell = 18;
constexpr int kGoalCell = kGoalCityCell * kPerCity + kBuildingSide * kPerCity / 2;

// As the map manager marks them: a building's footprint times 3, CANT_MOVE inside a margin of
// one cell, a ring of one city cell; a wall's footprint times 3.
void placeBuilding(BattleMap& map, int cx, int cy, int id) {
    map.setBuilding(cx * kPerCity, cy * kPerCity, kBuildingSide * kPerCity, kBuildingSide * kPerCity,
                    BaseMap::CANT_MOVE, 1, id, kPerCity);
}
void placeWall(BattleMap& map, int cx, int cy, int id) {
    map.setWall(cx * kPerCity, cy * kPerCity, kPerCity, kPerCity, BaseMap::IS_WALL, id);
}

void buildBase(BattleMap& map) {
    int id = 0;
    for (int i = 0; i < kInnerRows; ++i)
        for (int j = 0; j < kInnerRows; ++j) {
            const int cx = kInnerFirst + i * kInnerPitch, cy = kInnerFirst + j * kInnerPitch;
            placeBuilding(map, cx, cy, id++);
        }
    for (const auto& at : kOutside) placeBuilding(map, at[0], at[1], id++);
    for (int c = kWallLow; c <= kWallHigh; ++c) {
        placeWall(map, c, kWallLow, id++);
        placeWall(map, c, kWallHigh, id++);
        if (c != kWallLow && c != kWallHigh) {
            placeWall(map, kWallLow, c, id++);
            placeWall(map, kWallHigh, c, id++);
        }
    }
}

struct Case {
    const char* name;
    bool walled;
    int startX, startY, goalX, goalY;
    int mode;      // 1 walls block, 2 walls crossable
    unsigned tick; // picks the estimate: index tick mod 10 for kind 1
    int kind;
    bool expectFound;
};

// Open field: corner to corner across the grid. Walled base, mode 2: a city walker or defender
// walking from the far corner to a building inside the walls. Enclosed goal, mode 1: the same
// building with walls blocking, so a search would flood everything outside the walls.
const Case kCases[] = {
    {"open_field", false, 4, 127, 127, 4, 1, 1, 1, true},
    {"walled_base", true, 128, 128, kGoalCell, kGoalCell, 2, 0, 1, true},
    {"enclosed_goal", true, 128, 128, kGoalCell, kGoalCell, 1, 3, 1, false},
};

// ---- the two measures beside the real search

bool passable(const Grid& g, int cell, int mode, int goalId) {
    return g.type[cell] <= mode || (goalId >= 0 && g.buildingId[cell] == goalId);
}

// Breadth-first flood of every cell reachable from the start by the search's rules; returns the
// number of cells visited.
class Flood {
public:
    int run(const Grid& g, int sx, int sy, int mode, int goalId) {
        if (++stamp == 0) {
            seen.assign(kCells, 0);
            stamp = 1;
        }
        if (seen.size() != static_cast<size_t>(kCells)) seen.assign(kCells, 0);
        queue.clear();
        const int start = sx + sy * kSide;
        seen[start] = stamp;
        queue.push_back(start);
        for (size_t head = 0; head < queue.size(); ++head) {
            const int cell = queue[head];
            const int x = cell % kSide, y = cell / kSide;
            for (const Step& s : kSteps) {
                const int nx = x + s.dx, ny = y + s.dy;
                if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                const int next = nx + ny * kSide;
                if (seen[next] == stamp || !passable(g, next, mode, goalId)) continue;
                seen[next] = stamp;
                queue.push_back(next);
            }
        }
        return static_cast<int>(queue.size());
    }

private:
    std::vector<unsigned> seen;
    std::vector<int> queue;
    unsigned stamp = 0;
};

// Textbook A*: flat arrays, an indexed binary min-heap on cost + estimate with decrease-key
// (a lowered key moves towards the root), nodes reset by a search stamp.
class TextbookAStar {
public:
    TextbookAStar() : g(kCells), f(kCells), parent(kCells), heapPos(kCells), seen(kCells, 0), closed(kCells, 0) {}

    // Fills `path` (the start left out) and returns true when the goal was reached; `popped`
    // counts the nodes taken from the heap.
    bool run(const Grid& grid, const IAStartHeuristic& h, int sx, int sy, int gx, int gy, int mode, int& popped) {
        if (++stamp == 0) {
            std::fill(seen.begin(), seen.end(), 0u);
            stamp = 1;
        }
        heap.clear();
        path.clear();
        popped = 0;
        const int goal = gx + gy * kSide;
        const int goalId = grid.buildingId[goal];
        const int start = sx + sy * kSide;
        open(start, 0, h.getEstimatedDistToGoal(sx, sy, gx, gy), -1);
        push(start);
        while (!heap.empty()) {
            const int cell = popMin();
            ++popped;
            if (cell == goal || (goalId >= 0 && grid.buildingId[cell] == goalId)) {
                for (int c = cell; parent[c] >= 0; c = parent[c]) path.push_back(c);
                if (path.empty()) path.push_back(cell);
                return true;
            }
            closed[cell] = stamp;
            const int x = cell % kSide, y = cell / kSide;
            for (const Step& s : kSteps) {
                const int nx = x + s.dx, ny = y + s.dy;
                if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                const int next = nx + ny * kSide;
                const bool known = seen[next] == stamp;
                if (known && closed[next] == stamp) continue;
                if (!passable(grid, next, mode, goalId)) continue;
                const double cost = g[cell] + s.cost;
                if (!known) {
                    open(next, cost, h.getEstimatedDistToGoal(nx, ny, gx, gy), cell);
                    push(next);
                } else if (cost < g[next]) {
                    f[next] += cost - g[next];
                    g[next] = cost;
                    parent[next] = cell;
                    siftUp(heapPos[next]);
                }
            }
        }
        return false;
    }

    const std::vector<int>& lastPath() const { return path; }

private:
    void open(int cell, double cost, double estimate, int from) {
        seen[cell] = stamp;
        g[cell] = cost;
        f[cell] = cost + estimate;
        parent[cell] = from;
    }
    void place(int at, int cell) {
        heap[static_cast<size_t>(at)] = cell;
        heapPos[cell] = at;
    }
    void push(int cell) {
        heap.push_back(cell);
        siftUp(static_cast<int>(heap.size()) - 1);
    }
    void siftUp(int at) {
        const int cell = heap[static_cast<size_t>(at)];
        while (at > 0) {
            const int up = (at - 1) / 2;
            if (!(f[cell] < f[heap[static_cast<size_t>(up)]])) break;
            place(at, heap[static_cast<size_t>(up)]);
            at = up;
        }
        place(at, cell);
    }
    int popMin() {
        const int top = heap.front();
        const int last = heap.back();
        heap.pop_back();
        const int n = static_cast<int>(heap.size());
        if (n == 0) return top;
        int at = 0;
        for (;;) {
            int child = 2 * at + 1;
            if (child >= n) break;
            if (child + 1 < n && f[heap[static_cast<size_t>(child + 1)]] < f[heap[static_cast<size_t>(child)]]) ++child;
            if (!(f[heap[static_cast<size_t>(child)]] < f[last])) break;
            place(at, heap[static_cast<size_t>(child)]);
            at = child;
        }
        place(at, last);
        return top;
    }

    std::vector<double> g, f;
    std::vector<int> parent, heapPos;
    std::vector<unsigned> seen, closed;
    std::vector<int> heap, path;
    unsigned stamp = 0;
};

// ---- the benchmarks

struct Prepared {
    Grid grid;
    int goalId = -1;
    int realPopped = 0;     // with goals out of reach answered from the regions, as the game searches
    int searchedPopped = 0; // the search alone (the shortcut off)
    int floodVisited = 0;
    int textbookPopped = 0;
    bool realFound = false;
    int realLength = 0;
};

// The battle tick that picks the case's estimate.
void useTick(const Case& c) { BattleMgr::getInstance()->setTick(static_cast<int>(c.tick)); }

// The real search's pops: the nodes it closed, and the goal node it stopped on.
int closedNodes(const AreaMap& area, bool found) {
    int n = found ? 1 : 0;
    for (const AStarNode* node : area.getNodes())
        if (node && node->closed) ++n;
    return n;
}

// The maps of the cases run so far, by case name; emptied before the program ends.
std::map<std::string, Prepared>& preparedCases() {
    static std::map<std::string, Prepared> made;
    return made;
}

const Prepared& prepared(const Case& c) {
    std::map<std::string, Prepared>& made = preparedCases();
    auto it = made.find(c.name);
    if (it != made.end()) return it->second;
    Prepared p;
    Grid& g = p.grid;
    g.map = BattleMap::create();
    // No frame ends here to take back the factory's reference: the holder's is the only one.
    engine::AutoreleasePool::getInstance().clear();
    g.area = g.map->getAreaMap();
    g.search = g.map->getAStar();
    if (!g.area || !g.search) {
        std::fprintf(stderr, "the battle map has no search graph\n");
        std::exit(1);
    }
    if (g.search->getHeuristicCount() != kBattleEstimates) {
        std::fprintf(stderr, "the battle map's searcher has %d estimates, not %d\n", g.search->getHeuristicCount(),
                     kBattleEstimates);
        std::exit(1);
    }
    if (c.walled) buildBase(*g.map.get());
    copyNodes(g);
    p.goalId = g.buildingId[c.goalX + c.goalY * kSide];
    useTick(c);
    g.search->setSkipUnreachable(false);
    std::unique_ptr<Path> path = g.search->findShortestPath(c.startX, c.startY, c.goalX, c.goalY, c.mode, false, false,
                                                            false, false, c.kind);
    g.search->setSkipUnreachable(true);
    p.realFound = path != nullptr;
    p.realLength = path ? path->getLength() : 0;
    p.searchedPopped = closedNodes(*g.area, p.realFound);
    if (p.searchedPopped != g.search->getLastExpansions())
        std::fprintf(stderr, "%s: %d nodes closed, %d expansions counted\n", c.name, p.searchedPopped,
                     g.search->getLastExpansions());
    std::unique_ptr<Path> answered = g.search->findShortestPath(c.startX, c.startY, c.goalX, c.goalY, c.mode, false,
                                                                false, false, false, c.kind);
    p.realPopped = g.search->getLastExpansions();
    if ((answered != nullptr) != p.realFound || (answered && answered->getWay() != path->getWay()))
        std::fprintf(stderr, "%s: the regions changed the answer\n", c.name);
    Flood flood;
    p.floodVisited = flood.run(g, c.startX, c.startY, c.mode, p.goalId);
    TextbookAStar textbook;
    const IAStartHeuristic* h = g.search->getHeuristic(g.search->heuristicIndex(false, c.kind));
    const bool found = h && textbook.run(g, *h, c.startX, c.startY, c.goalX, c.goalY, c.mode, p.textbookPopped);
    std::fprintf(stderr,
                 "%s: estimate %d; real search %s (%d steps, %d popped, %d by the search alone); textbook %s (%zu "
                 "steps, %d popped); flood %d cells\n",
                 c.name, g.search->heuristicIndex(false, c.kind), p.realFound ? "found" : "no way", p.realLength,
                 p.realPopped, p.searchedPopped, found ? "found" : "no way", textbook.lastPath().size(),
                 p.textbookPopped, p.floodVisited);
    return made.emplace(c.name, std::move(p)).first->second;
}

void setCounters(benchmark::State& state, int popped) {
    state.counters["popped"] = popped;
    state.counters["per_pop"] =
        benchmark::Counter(popped, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

bool checked(benchmark::State& state, const Case& c, const Prepared& p) {
    if (p.realFound != c.expectFound) {
        state.SkipWithError(c.expectFound ? "the real search found no way" : "the goal is not enclosed");
        return false;
    }
    if (!c.expectFound && p.searchedPopped != p.floodVisited) {
        state.SkipWithError("the real search did not visit the whole reachable region");
        return false;
    }
    if (!c.expectFound && p.realPopped != 0) {
        state.SkipWithError("the regions did not answer the goal out of reach");
        return false;
    }
    return true;
}

void realSearch(benchmark::State& state, const Case& c) {
    const Prepared& p = prepared(c);
    if (!checked(state, c, p)) return;
    useTick(c);
    AStar& search = *p.grid.search;
    for (auto _ : state) {
        std::unique_ptr<Path> path = search.findShortestPath(c.startX, c.startY, c.goalX, c.goalY, c.mode, false, false,
                                                             false, false, c.kind);
        benchmark::DoNotOptimize(path.get());
    }
    setCounters(state, p.realPopped);
}

// The same search right after a change of the grid: a cell far from the start toggles between
// two types its mode walks on, which the mode's regions follow without labelling again.
void realSearchAfterChange(benchmark::State& state, const Case& c) {
    const Prepared& p = prepared(c);
    if (!checked(state, c, p)) return;
    useTick(c);
    AStar& search = *p.grid.search;
    AreaMap& area = *p.grid.area;
    AStarNode* toggled = area.getNode(0, 0);
    const int type = toggled->type;
    const int other = type > c.mode ? type + 1 : type == c.mode ? c.mode - 1 : c.mode;
    for (auto _ : state) {
        area.setType(toggled, toggled->type == type ? other : type);
        std::unique_ptr<Path> path = search.findShortestPath(c.startX, c.startY, c.goalX, c.goalY, c.mode, false, false,
                                                             false, false, c.kind);
        benchmark::DoNotOptimize(path.get());
    }
    area.setType(toggled, type);
    setCounters(state, p.realPopped);
}

void floodSearch(benchmark::State& state, const Case& c) {
    const Prepared& p = prepared(c);
    if (!checked(state, c, p)) return;
    Flood flood;
    for (auto _ : state) benchmark::DoNotOptimize(flood.run(p.grid, c.startX, c.startY, c.mode, p.goalId));
    setCounters(state, p.floodVisited);
}

void textbookSearch(benchmark::State& state, const Case& c) {
    const Prepared& p = prepared(c);
    if (!checked(state, c, p)) return;
    useTick(c);
    const Grid& g = p.grid;
    const IAStartHeuristic* h = g.search->getHeuristic(g.search->heuristicIndex(false, c.kind));
    if (!h) {
        state.SkipWithError("no estimate installed");
        return;
    }
    TextbookAStar textbook;
    int popped = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(textbook.run(g, *h, c.startX, c.startY, c.goalX, c.goalY, c.mode, popped));
    }
    setCounters(state, popped);
}

// ---- the report: each case's times and pops, then the ratios

class PathRatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a recorded run reads as plain text.
    PathRatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        bench_support::forEachMeasuredRun(
            runs, [this](const std::string& workload, const std::string& function, const Run& run, bool median) {
                Measured& slot = measured[workload][function];
                if (median || !slot.median) {
                    auto popped = run.counters.find("popped");
                    slot = {run.GetAdjustedCPUTime(), popped == run.counters.end() ? 0 : popped->second.value, median};
                }
            });
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        std::printf("\nPer search and per popped node (CPU time, medians when repeated), then the ratios:\n");
        std::printf("  %-14s %-9s %12s %9s %12s\n", "case", "", "per search", "popped", "per pop");
        for (const Case& c : kCases) {
            auto it = measured.find(c.name);
            if (it == measured.end()) continue;
            for (const char* function : {"BM_AStar", "BM_AStarChanged", "BM_Textbook", "BM_Flood"}) {
                const Measured m = of(it->second, function);
                if (m.time <= 0) continue;
                if (m.popped <= 0)
                    std::printf("  %-14s %-12s %9.3f us %9.0f\n", c.name, function + 3, m.time, m.popped);
                else
                    std::printf("  %-14s %-12s %9.3f us %9.0f %9.2f ns\n", c.name, function + 3, m.time, m.popped,
                                m.time * 1000 / m.popped);
            }
        }
        std::printf("  %-14s %13s %20s %26s %17s\n", "case", "real / flood", "after change / flood",
                    "per pop real / textbook", "textbook / flood");
        for (const Case& c : kCases) {
            auto it = measured.find(c.name);
            if (it == measured.end()) continue;
            const Measured real = of(it->second, "BM_AStar"), changed = of(it->second, "BM_AStarChanged"),
                           flood = of(it->second, "BM_Flood"), textbook = of(it->second, "BM_Textbook");
            if (real.time <= 0 || flood.time <= 0 || textbook.time <= 0) continue;
            char afterChange[32] = "-", perPop[32] = "-";
            if (changed.time > 0) std::snprintf(afterChange, sizeof afterChange, "%.3f", changed.time / flood.time);
            if (real.popped > 0 && textbook.popped > 0)
                std::snprintf(perPop, sizeof perPop, "%.3f",
                              (real.time / real.popped) / (textbook.time / textbook.popped));
            std::printf("  %-14s %13.3f %20s %26s %17.3f\n", c.name, real.time / flood.time, afterChange, perPop,
                        textbook.time / flood.time);
        }
        std::printf("Targets: enclosed_goal real / flood at most 1.5 (after a change too); per pop real / textbook "
                    "at most 1.2 on open_field and walled_base.\n");
    }

private:
    struct Measured {
        double time = 0;
        double popped = 0;
        bool median = false;
    };
    static Measured of(const std::map<std::string, Measured>& functions, const std::string& function) {
        auto it = functions.find(function);
        return it == functions.end() ? Measured{} : it->second;
    }
    std::map<std::string, std::map<std::string, Measured>> measured;
};

void registerAll() {
    for (const Case& c : kCases) {
        const std::string name = c.name;
        benchmark::RegisterBenchmark(("BM_AStar/" + name).c_str(), [&c](benchmark::State& s) {
            realSearch(s, c);
        })->Unit(benchmark::kMicrosecond);
        if (!c.expectFound)
            benchmark::RegisterBenchmark(("BM_AStarChanged/" + name).c_str(), [&c](benchmark::State& s) {
                realSearchAfterChange(s, c);
            })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Flood/" + name).c_str(), [&c](benchmark::State& s) {
            floodSearch(s, c);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Textbook/" + name).c_str(), [&c](benchmark::State& s) {
            textbookSearch(s, c);
        })->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    // A battle is shown (not the own city, where every search takes the first estimate).
    GameDataMgr::gameState = 1;
    registerAll();
    PathRatioReporter reporter;
    return bench_support::runWithReporter(argc, argv, reporter, [&reporter] {
        reporter.printRatios();
        preparedCases().clear();
    });
}
