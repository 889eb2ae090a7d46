/*
 * Plays a battle tick by tick with no screen, and makes synthetic cities to play it on. stageWorld
 * replaces the battle, map and player managers, enter loads a description and its deployments into
 * them, and play loops the battle manager and copies its figures out. What passes between these
 * steps lives in those single instances, so enter comes before play, and a new enter discards the
 * battle before it. makeSyntheticBattle fills a description that can serve as the input, placing
 * buildings on a grid of taken cells.
 */
#include "HeadlessBattle.h"

#include "AppFixture.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/GameViews.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/SystemClock.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

namespace testing_support {

namespace {

// The same fixed wall clock as the test fixture: nothing of the battle reads it, the rest of the
// game may.
constexpr double kFixedWallSeconds = 1767225600.0;
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 480;

// Hands every message to the observer as well, and puts the previous observer back.
class SentRecorder {
public:
    // `sent` is held by reference and has to outlive the recorder. The lambda keeps its own copy
    // of the previous observer, so messages still reach an observer that a test has set.
    explicit SentRecorder(std::vector<int>& sent) : previous_(ServerCommunication::sendObserver) {
        ServerCommunication::sendObserver = [&sent, previous = previous_](const CPacket& packet) {
            sent.push_back(packet.getCommandId());
            if (previous) previous(packet);
        };
    }
    ~SentRecorder() { ServerCommunication::sendObserver = previous_; }
    SentRecorder(const SentRecorder&) = delete;
    SentRecorder& operator=(const SentRecorder&) = delete;

private:
    std::function<void(const CPacket&)> previous_;
};

// The town hall table stands for the whole configuration: once it is loaded, the rest is taken to
// be there too.
bool hasConfiguration() {
    const JsonMgr* config = JsonMgr::getCurInstance();
    return config && config->isLoaded(JsonMgr::kTownHall);
}

} // namespace

std::string HeadlessBattle::stageProcess() {
    resetProcessState();
    std::string folder = (std::filesystem::temp_directory_path() / "brakmoor-battle-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the string's own buffer, and `dir` points into
    // that buffer.
    if (char* dir = ::mkdtemp(folder.data())) folder = std::string(dir) + "/";
    engine::FileUtils::getInstance()->setResourceRoot(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/");
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::SystemClock::setWallSeconds(kFixedWallSeconds);
    auto* view = engine::GLView::create();
    view->setFrameSize(kViewWidth, kViewHeight);
    engine::Director::getInstance()->setOpenGLView(view);
    return folder;
}

void HeadlessBattle::stageWorld(int gameState) {
    // The battle first: its objects stand on the maps.
    BattleMgr::destroyInstance();
    // Nothing of the screens takes part.
    removeGameViews();
    MapMgr::destroyInstance();
    // A player state of nothing, so that loot lands the same way every run.
    GameDataMgr::destroyInstance();

    // The configuration is kept from one world to the next and loaded only when absent, unlike the
    // managers remade around it.
    if (!hasConfiguration()) JsonMgr::getInstance()->init();
    MapMgr* maps = MapMgr::getInstance();
    maps->getMapConfig();
    maps->initMap();
    GameDataMgr::getInstance();
    GameDataMgr::gameState = gameState;
    BattleMgr::getInstance()->init();
}

void HeadlessBattle::enter(const HeadlessBattleInput& input) {
    stageWorld(input.gameState);
    BattleMgr* battle = BattleMgr::getInstance();
    battle->onGetBattleInfo(input.description);

    if (!input.deployments.empty()) {
        std::vector<HeadlessDeployment> inOrder = input.deployments;
        // Sorted before the split below, so that drops and cells stay in step: entry i of both is
        // the same deployment. Ticks 30, 10 (a), 10 (b) become 10 (a), 10 (b), 30.
        std::stable_sort(inOrder.begin(), inOrder.end(),
                         [](const HeadlessDeployment& a, const HeadlessDeployment& b) { return a.tick < b.tick; });
        std::vector<TroopStruct> drops;
        std::vector<int> cells;
        for (const HeadlessDeployment& d : inOrder) {
            drops.emplace_back(d.code, d.tick, d.level);
            cells.push_back(d.cell);
        }
        // Reached only with deployments, so without them autoEndTick has no effect.
        battle->setAutoBattle(drops, cells, input.autoEndTick);
    }
    // Set last, so that none of the entering steps can overwrite it.
    if (input.startTick) battle->setTick(*input.startTick);
}

// Without a battle manager the result comes back with its defaults: no loops, not ended.
HeadlessResult HeadlessBattle::play(const HeadlessBattleInput& input) {
    HeadlessResult result;
    BattleMgr* battle = BattleMgr::getCurInstance();
    if (!battle) return result;
    SentRecorder recorder(result.sent);
    // A negative limit becomes 0 before the cast, which would otherwise ask for a huge reserve.
    // The default limit gives 900 + 5400 + 300 = 6600 entries.
    const size_t expected = static_cast<size_t>(std::max(0, input.tickLimit));
    if (input.keepCheckSums) {
        result.checkSums.reserve(expected);
        result.ticks.reserve(expected);
    }
    // The end is tested before each loop, so a battle that has already ended runs none. When the
    // limit stops the loop instead, the outcome below is still filled in, with `ended` false.
    while (result.loops < input.tickLimit && !battle->isEnded()) {
        battle->loop();
        ++result.loops;
        if (input.keepCheckSums) {
            result.checkSums.push_back(battle->getCheckSum());
            result.ticks.push_back(battle->getTick());
        }
    }
    HeadlessOutcome& out = result.outcome;
    out.ended = battle->isEnded();
    out.endReason = battle->getEndReason();
    out.endTick = battle->getTick();
    out.stars = battle->stars;
    out.percent = battle->percentage;
    out.gold = battle->gold;
    out.elixir = battle->elixir;
    out.darkElixir = battle->darkElixir;
    out.trophies = battle->trophy;
    out.used = battle->getUsedTroops();
    return result;
}

HeadlessResult HeadlessBattle::run(const HeadlessBattleInput& input) {
    enter(input);
    return play(input);
}

// ---- the synthetic city --------------------------------------------------------------------------

namespace {

struct Footprint {
    int width = 0;
    int height = 0;
};

// The building's configured size; a code without one takes one cell.
Footprint sizeOf(const std::string& code, int level) {
    const auto [width, height] = BuildingObject::footprintOf(code, level);
    // At least one cell each way: a size of 0 would mark nothing as taken, and buildings would
    // pile up on one spot.
    return {std::max(1, width), std::max(1, height)};
}

// Loot by code: gold, elixir, dark elixir.
struct Loot {
    const char* code;
    int gold;
    int elixir;
    int darkElixir;
};
constexpr Loot kLoot[] = {
    {"TOW_1", 1000, 1000, 50}, {"RES_1", 500, 0, 0},  {"RES_2", 0, 500, 0}, {"RES_3", 0, 0, 20},
    {"STO_1", 2000, 0, 0},     {"STO_2", 0, 2000, 0}, {"STO_3", 0, 0, 100},
};

constexpr int kSide = MapMgr::kGridSize;
constexpr int kBorder = MapMgr::kGridBorder;

class CityGrid {
public:
    bool isFree(int x, int y, Footprint f) const {
        // The border is tested first, which also keeps the indices below inside the array. A
        // building may touch the border but not enter it: one 3 wide starts at kSide - kBorder - 3
        // at the furthest.
        if (x < kBorder || y < kBorder || x + f.width > kSide - kBorder || y + f.height > kSide - kBorder) return false;
        for (int j = 0; j < f.height; ++j)
            for (int i = 0; i < f.width; ++i)
                if (taken[static_cast<size_t>(x + i + (y + j) * kSide)]) return false;
        return true;
    }
    // Marks without checking; the caller has found the place free.
    void take(int x, int y, Footprint f) {
        for (int j = 0; j < f.height; ++j)
            for (int i = 0; i < f.width; ++i) taken[static_cast<size_t>(x + i + (y + j) * kSide)] = true;
    }
    // The first free place row by row; -1 when there is none.
    int firstFree(Footprint f) const {
        for (int y = kBorder; y + f.height <= kSide - kBorder; ++y)
            for (int x = kBorder; x + f.width <= kSide - kBorder; ++x)
                if (isFree(x, y, f)) return x + y * kSide;
        return -1;
    }

private:
    std::array<bool, kSide * kSide> taken{};
};

BattleBuilding record(int id, const std::string& code, int cell, int level) {
    BattleBuilding b;
    b.buildingId = id;
    b.type = code;
    b.cell = cell;
    b.level = level;
    b.state = 2; // as the server sends a finished building
    // A code that is not in the table keeps the loot a new BattleBuilding starts with.
    for (const Loot& l : kLoot)
        if (code == l.code) {
            b.gold = l.gold;
            b.elixir = l.elixir;
            b.darkElixir = l.darkElixir;
        }
    return b;
}

} // namespace

BattleDescription makeSyntheticBattle(int buildings, const std::vector<std::string>& codes, int walls, int level) {
    BattleDescription d;
    d.opponentId = 1;
    d.opponentName = "synthetic";
    d.trophiesWin = 30;
    d.trophiesLose = 20;
    // The sizes are read from it.
    if (!hasConfiguration()) JsonMgr::getInstance()->init();
    CityGrid grid;
    int id = 1;

    const Footprint hall = sizeOf("TOW_1", level);
    // The hall goes in first, on an empty grid, so it needs no free check and the rest fill in
    // around it. An odd remainder is rounded down, leaving the extra cell on the far side.
    const int hx = (kSide - hall.width) / 2, hy = (kSide - hall.height) / 2;
    grid.take(hx, hy, hall);
    d.buildings.push_back(record(id++, "TOW_1", hx + hy * kSide, level));

    // When nothing fits, it returns false before touching the grid or the id, so ids run on
    // without gaps from the hall's 1.
    auto place = [&](const std::string& code) {
        const Footprint f = sizeOf(code, level);
        const int cell = grid.firstFree(f);
        if (cell < 0) return false;
        grid.take(cell % kSide, cell / kSide, f);
        d.buildings.push_back(record(id++, code, cell, level));
        return true;
    };
    // Without codes the remainder would divide by zero. Three codes and five buildings give codes
    // 0, 1, 2, 0, 1. The first building that does not fit ends the run, even if a later code is
    // smaller; the walls are still tried afterwards.
    if (!codes.empty())
        for (int i = 0; i < buildings; ++i)
            if (!place(codes[static_cast<size_t>(i) % codes.size()])) break;
    for (int i = 0; i < walls; ++i)
        if (!place("WAL_1")) break;
    return d;
}

} // namespace testing_support
