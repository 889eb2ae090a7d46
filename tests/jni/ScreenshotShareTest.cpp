// The screenshot the game screen shares is the picture on the window: the running scene painted
// at the window's size, not an empty picture.
#include "support/JavaFixture.h"
#include "support/Jvm.h"

#include "support/CityData.h"
#include "support/CityMapStage.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/textures/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using jni_testing::JavaSide;

namespace {

class ScreenshotShare : public jni_testing::JavaFixture {
protected:
    GameScreen* showGameScreen() {
        auto* screen = GameScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        return screen;
    }
    // The city's map on the screen: its background pictures and its ground.
    CityMap* stageCity(GameScreen* screen) {
        CityMap* map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        if (!map) return nullptr;
        map->loadResMapByType(CityMap::kHomeCity, true);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
        GameDataMgr::currentTheme = 1;
        const struct {
            const char* code;
            int x, y, side;
        } buildings[] = {{"TOW_1", 18, 18, 4}, {"DEF_1", 14, 20, 3}, {"STO_1", 22, 16, 3}, {"BAR_1", 20, 22, 3}};
        int id = 1;
        for (const auto& b : buildings) {
            MapObject* object = testing_support::addObject<MapObject>(id++, b.code);
            object->width = object->height = b.side;
            object->posX = b.x;
            object->posY = b.y;
            object->canShowInfo = false;
            object->loadAvatar();
            object->addToCity();
        }
        return map;
    }
    // How far apart the most different two pixels are, in their most different channel.
    static int spread(const engine::Image& picture) {
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        const unsigned char* p = picture.getData();
        for (size_t i = 0; i + 3 < picture.getDataLen(); i += 4)
            for (int c = 0; c < 3; ++c) {
                if (p[i + c] < low[c]) low[c] = p[i + c];
                if (p[i + c] > high[c]) high[c] = p[i + c];
            }
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, high[c] - low[c]);
        return most;
    }
};

TEST_F(ScreenshotShare, TheSavedPictureShowsTheCityAtTheWindowsSize) {
    GameScreen* screen = showGameScreen();
    ASSERT_NE(stageCity(screen), nullptr);
    step(1.f / 60);
    JavaSide::answer("Brakmoor.sharePhotoAble", {"true"});
    screen->shareScreen();
    ASSERT_EQ(JavaSide::count("Brakmoor.shareFBPhoto"), 1);

    auto* picture = engine::Image::create();
    ASSERT_TRUE(picture->initWithImageFile(writablePath() + "test.jpg"));
    EXPECT_EQ(picture->getFileType(), engine::Image::Format::JPG);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(picture->getWidth(), static_cast<int>(window.width));
    EXPECT_EQ(picture->getHeight(), static_cast<int>(window.height));
    // Well beyond what JPEG makes of one flat colour.
    EXPECT_GT(spread(*picture), 48) << "the shared picture is one flat colour";
    // And it is what the window shows, but for JPEG's losses.
    engine::FrameBuffer frame;
    ASSERT_TRUE(engine::Director::getInstance()->drawFrame(frame));
    ASSERT_EQ(frame.width(), picture->getWidth());
    ASSERT_EQ(frame.height(), picture->getHeight());
    // Where the window shows something, the picture shows the same brightness (JPEG keeps
    // brightness at every pixel; colour only at every other).
    auto luma = [](const unsigned char* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; };
    int lit = 0, same = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const unsigned char* f = frame.row(y) + x * 4;
            const unsigned char* p = picture->getData() + (static_cast<size_t>(y) * frame.width() + x) * 4;
            if (luma(f) < 32) continue;
            ++lit;
            same += std::abs(luma(f) - luma(p)) <= 24 ? 1 : 0;
        }
    ASSERT_GT(lit, frame.width() * frame.height() / 100);
    EXPECT_GT(same, lit * 9 / 10) << same << " of " << lit << " lit pixels of the window are in the picture";
}

} // namespace
