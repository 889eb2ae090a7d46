// Drawing the game screen's city at 1136 x 640 on one core: the own city staged on a running scene
// as the tests stage it (the map, its buildings, walls and the city's four GUI parts), then
// Director::drawFrame into one frame buffer kept across iterations. The figure that matters is
// frames per second, printed beside the 60 a phone draws at.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GameProviders.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/SystemClock.h"
#include "engine/files/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kFrameWidth = 1136;
constexpr int kFrameHeight = 640;
constexpr double kPhoneFps = 60.0;
// The city grid as the sample map lays it out.
constexpr int kMapWidth = 1760;
constexpr int kMapHeight = 880;
constexpr double kOriginX = 880;
constexpr double kHalfWidth = 20;
constexpr double kHalfHeight = 10;

template <class T> T* place(int id, const std::string& code, int x, int y, int side) {
    T* object = testing_support::addObject<T>(id, code, 2, 1);
    object->width = object->height = side;
    object->canShowInfo = false;
    object->getDisplayNode();
    object->setPosition(x, y);
    return object;
}

// The process as the tests make it, a 1136 x 640 view, the sample resources and the own city.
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

    engine::Scene* scene = nullptr;
    if (!testing_support::stageCityMap(scene, kMapWidth, kMapHeight, kOriginX, kHalfWidth, kHalfHeight)) {
        std::fprintf(stderr, "render bench: the city map could not be staged\n");
        return;
    }
    GameDataMgr::getInstance();
    GameDataMgr::gameState = 0;
    int id = 1;
    place<MapObject>(id++, "TOW_1", 20, 20, 4);
    const char* buildings[] = {"BAR_1", "BDH_1", "AMC_1", "RES_1", "STO_1", "BAR_1", "BDH_1", "RES_2"};
    for (int i = 0; i < 8; ++i) place<MapObject>(id++, buildings[i], 8 + (i % 4) * 7, 8 + (i / 4) * 22, 3);
    for (int x = 14; x < 30; ++x) {
        place<Wall>(id++, "WAL_1", x, 14, 1);
        place<Wall>(id++, "WAL_1", x, 29, 1);
    }
    for (int i = 0; i < 6; ++i) place<MapObject>(id++, "OBS_1", 3 + i * 6, 38, 2);
    CityMgr* city = CityMgr::getInstance();
    city->setCityGUITopRight(CityGUITopRight::create());
    city->setCityGuiParts(CityGuiLeft::create(), CityGUIRight::create(), CityGUITopLeft::create(),
                          CityGUITopCenter::create(), nullptr);
    for (engine::Node* part :
         {static_cast<engine::Node*>(city->getCityGUITopRight()), static_cast<engine::Node*>(city->getCityGuiLeft()),
          static_cast<engine::Node*>(city->getCityGUIRight())})
        if (part && !part->getParent()) scene->addChild(part, 10);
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
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const double seconds = run.GetAdjustedCPUTime() / 1e3; // the unit is milliseconds
            if (seconds <= 0) continue;
            const double fps = 1.0 / seconds;
            std::printf("%s: %.1f frames per second at %dx%d on one core; a phone draws %.0f: %.2f x\n",
                        run.benchmark_name().c_str(), fps, kFrameWidth, kFrameHeight, kPhoneFps, fps / kPhoneFps);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FpsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
