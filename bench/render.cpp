// Drawing the game screen's city at 1136 x 640 on one core: the own city loaded on the game screen
// as the tests load it (the log-in's player and building replies: a town hall, producers,
// storages, defences, barracks, walls and obstacles), then
// Director::drawFrame into one frame buffer kept across iterations. The figure that matters is
// frames per second, printed beside the 60 a phone draws at.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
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
#include "engine/render/FrameBuffer.h"
#include "support/AppFixture.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

void BM_DrawCityFrame(benchmark::State& state) {
    stageCity();
    engine::FrameBuffer frame(kFrameWidth, kFrameHeight);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->drawFrame(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    if (const char* out = std::getenv("BRAKMOOR_BENCH_FRAME")) frame.writePng(out);
    testing_support::resetProcessState();
}
BENCHMARK(BM_DrawCityFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Frames per second from the CPU time of each run, beside a phone's 60.
class FpsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        bench_support::forEachTimedRun(runs, [](const Run& run, double seconds) {
            const double fps = 1.0 / seconds;
            std::printf("%s: %.1f frames per second at %dx%d on one core; a phone draws %.0f: %.2f x\n",
                        run.benchmark_name().c_str(), fps, kFrameWidth, kFrameHeight, kPhoneFps, fps / kPhoneFps);
        });
    }
};

} // namespace

int main(int argc, char** argv) {
    FpsReporter reporter;
    return bench_support::runWithReporter(argc, argv, reporter);
}
