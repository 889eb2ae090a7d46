// Drawing at 1136 x 640 on one core. BM_DrawCityFrame: the game screen's own city loaded as the
// tests load it (the log-in's player and building replies: a town hall, producers, storages,
// defences, barracks, walls and obstacles). BM_DrawBattleFrame: a battle on the game screen's maps,
// the synthetic defender's city with 100 units deployed and fighting. BM_DrawFloor: one full-screen
// textured sprite whose texels meet the pixels one to one, what any frame costs at least. Each
// iteration is Director::drawFrame into one frame buffer kept across iterations. The figure that
// matters is frames per second, printed beside the 60 a phone draws at and as a multiple of the
// floor's frame time.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/SystemClock.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FrameBuffer.h"
#include "engine/textures/Texture2D.h"
#include "support/AppFixture.h"
#include "support/DrawnBattle.h"
#include "support/HeadlessBattle.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFrameWidth = 1136;
constexpr int kFrameHeight = 640;
constexpr double kPhoneFps = 60.0;
constexpr int kUserId = 4242;
constexpr long long kServerTime = 1700000100;

template <class T> T* object(int id, const std::string& code, int x, int y) {
    auto* o = new T();
    o->id = id;
    o->type = code;
    o->state = 2;
    o->level = 1;
    o->posX = x;
    o->posY = y;
    return o;
}

// The process as the tests make it, a 1136 x 640 view, the sample resources, and the own city
// loaded on the game screen from the log-in's player and building replies.
void stageCity() {
    testing_support::resetProcessState();
    std::string folder = (std::filesystem::temp_directory_path() / "brakmoor-bench-XXXXXX").string();
    if (char* dir = ::mkdtemp(folder.data())) folder = std::string(dir) + "/";
    engine::FileUtils::getInstance()->setResourceRoot(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/");
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::SystemClock::setWallSeconds(1767225600.0);
    auto* view = engine::GLView::create();
    view->setFrameSize(kFrameWidth, kFrameHeight);
    engine::Director::getInstance()->setOpenGLView(view);
    installGameProviders();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    ScreenUtils::share()->setupScreenScale();

    GameScreen* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    screen->initGame();
    MapMgr::getInstance()->initMap();
    CityMgr* city = CityMgr::getInstance();
    GameDataMgr::getInstance();
    GameDataMgr::gameState = 0;
    GameDataMgr::uId = kUserId;
    // Nothing leaves for a server.
    ServerCommunication::sendObserver = [](const CPacket&) {};

    CmdReceiveGetPlayerInfo player(nullptr, 0);
    player.info.userId = kUserId;
    player.info.tutorialStep = 99;
    player.serverTime = kServerTime;
    city->onGetPlayerInfo(&player);

    CmdReceiveBuildingInfo buildings(nullptr, 0);
    int id = 1;
    buildings.objects.push_back(object<MapObject>(id++, "TOW_1", 20, 20));
    const struct {
        const char* code;
        int x, y;
    } placed[] = {{"RES_1", 8, 8},   {"RES_2", 14, 8},   {"STO_1", 26, 8},  {"STO_2", 32, 8},
                  {"BAR_1", 8, 30},  {"AMC_1", 14, 32},  {"BDH_1", 28, 30}, {"DEF_1", 16, 16},
                  {"DEF_8", 26, 16}, {"DEF_11", 16, 26}, {"CLC_1", 26, 26}, {"LAB_1", 34, 20}};
    for (const auto& p : placed) buildings.objects.push_back(object<MapObject>(id++, p.code, p.x, p.y));
    for (int x = 13; x < 31; ++x) {
        buildings.objects.push_back(object<MapObject>(id++, "WAL_1", x, 13));
        buildings.objects.push_back(object<MapObject>(id++, "WAL_1", x, 30));
    }
    for (int i = 0; i < 6; ++i) buildings.objects.push_back(object<MapObject>(id++, "OBS_1", 3 + i * 6, 38));
    city->onGetBuildingInfo(&buildings);

    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    engine::Director::getInstance()->mainLoop(1.f / 60);
    engine::Director::getInstance()->mainLoop(1.f / 60);
}

// Draws the staged scene once per iteration into one frame buffer kept across them; the last
// frame is written to the file the environment variable names, if set.
void drawFrames(benchmark::State& state, const char* pictureVariable) {
    engine::FrameBuffer frame(kFrameWidth, kFrameHeight);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->drawFrame(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    if (const char* out = std::getenv(pictureVariable)) frame.writePng(out);
}

void BM_DrawCityFrame(benchmark::State& state) {
    stageCity();
    drawFrames(state, "BRAKMOOR_BENCH_FRAME");
    testing_support::resetProcessState();
}
BENCHMARK(BM_DrawCityFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The synthetic defender's city of the battle benchmark, and 100 units of the classic kinds set
// down round it in the first second of the fight; drawn two seconds into it, when they fight.
constexpr int kBattleUnits = 100;
constexpr int kFirstDropTick = 960;
constexpr int kDrawnAtTick = kFirstDropTick + 60;

testing_support::HeadlessBattleInput hundredUnits() {
    const std::vector<std::string> codes = {"DEF_1", "DEF_2", "DEF_3", "RES_1", "RES_2", "RES_3", "STO_1", "STO_2",
                                            "STO_3", "BAR_1", "BAR_2", "AMC_1", "LAB_1", "SPF_1", "CLC_1", "BDH_1"};
    const char* const kinds[] = {"ARM_1", "ARM_2", "ARM_3", "ARM_4"};
    testing_support::HeadlessBattleInput input;
    input.description = testing_support::makeSyntheticBattle(40, codes, 80);
    for (const char* kind : kinds) input.description.army.push_back({kind, kBattleUnits / 4, 1});
    constexpr int side = BattleMap::kSide;
    for (int i = 0; i < kBattleUnits; ++i) {
        // Along the four edges inside the border, a few cells apart.
        const int along = 12 + (i / 4) * 4 % 108;
        const int cells[] = {along + 8 * side, along + 123 * side, 8 + along * side, 123 + along * side};
        input.deployments.push_back({kinds[i % 4], cells[i % 4], kFirstDropTick + i / 4, 1});
    }
    input.keepCheckSums = false;
    return input;
}

void BM_DrawBattleFrame(benchmark::State& state) {
    testing_support::HeadlessBattle::stageProcess();
    testing_support::enterDrawnBattle(hundredUnits(), kFrameWidth, kFrameHeight);
    BattleMgr* battle = BattleMgr::getInstance();
    for (int i = 0; i < 2 * kDrawnAtTick && battle->getTick() < kDrawnAtTick && !battle->isEnded(); ++i) battle->loop();
    drawFrames(state, "BRAKMOOR_BENCH_BATTLE_FRAME");
    BattleMgr::destroyInstance();
    testing_support::resetProcessState();
}
BENCHMARK(BM_DrawBattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_DrawFloor(benchmark::State& state) {
    testing_support::HeadlessBattle::stageProcess();
    auto* view = engine::GLView::create();
    view->setFrameSize(kFrameWidth, kFrameHeight);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    ScreenUtils::share()->setupScreenScale();
    // A picture of the frame's size, every pixel its own grey.
    std::vector<uint8_t> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : (i / 4) % 251);
    const engine::Size visible = director->getVisibleSize();
    auto* texture = new engine::Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888, kFrameWidth,
                          kFrameHeight, visible);
    engine::Sprite* copy = engine::Sprite::createWithTexture(texture);
    texture->release();
    engine::Scene* scene = engine::Scene::create();
    if (copy) {
        const engine::Vec2 origin = director->getVisibleOrigin();
        copy->setPosition(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
        scene->addChild(copy);
    }
    director->runWithScene(scene);
    director->mainLoop(1.f / 60);
    drawFrames(state, "BRAKMOOR_BENCH_FLOOR_FRAME");
    testing_support::resetProcessState();
}
BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Frames per second from the CPU time of each run, beside a phone's 60, and each frame's time as a
// multiple of the floor's once the runs are over.
class FpsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        bench_support::forEachTimedRun(runs, [this](const Run& run, double seconds) {
            const double fps = 1.0 / seconds;
            std::printf("%s: %.1f frames per second at %dx%d on one core; a phone draws %.0f: %.2f x\n",
                        run.benchmark_name().c_str(), fps, kFrameWidth, kFrameHeight, kPhoneFps, fps / kPhoneFps);
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || run.run_type == Run::RT_Iteration) seconds_[run.run_name.function_name] = seconds;
        });
    }
    void printRatios() const {
        auto floor = seconds_.find("BM_DrawFloor");
        if (floor == seconds_.end() || floor->second <= 0) return;
        std::printf("\nFrame time / the floor's (a full-screen textured copy), medians when repeated:\n");
        for (const auto& [name, seconds] : seconds_)
            if (name != floor->first) std::printf("  %-20s %6.2f\n", name.c_str(), seconds / floor->second);
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    FpsReporter reporter;
    return bench_support::runWithReporter(argc, argv, reporter, [&reporter] { reporter.printRatios(); });
}
