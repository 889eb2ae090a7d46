// The atlas loading of the preload screen: shaders compiled and cached, the asynchronous
// atlases moving the bar, missing ones counted at once, the end reported once.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/ResMgr/ResourceLoader.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/GLProgram.h"
#include "engine/textures/ShaderCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ResourceLoaderTest : public testing_support::AppFixture {
protected:
    PreloadScreen* showPreload() {
        PreloadScreen* screen = PreloadScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
        return screen;
    }
    int callbacks() const {
        const auto lines = log->lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("call back load texture", 0) == 0;
        }));
    }
};

TEST_F(ResourceLoaderTest, ShadersAreBuiltAndCachedUnderTheirKeys) {
    PreloadScreen* screen = showPreload();
    screen->getResourceLoader()->loadShaders();
    for (const char* key : {"kShaderGrayProgram", "kShaderNormal", "kShaderLighter", "kShaderRedHighLight",
                            "kShaderGreenHighLight", "kShaderDark", "kShaderGreenNormal", "kShaderBlueNormal"}) {
        SCOPED_TRACE(key);
        engine::GLProgram* program = engine::ShaderCache::getInstance()->programForKey(key);
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->getAttributes().at("a_position"), 0);
        EXPECT_EQ(program->getAttributes().at("a_texCoord"), 2);
    }
}

TEST_F(ResourceLoaderTest, AllAtlasesPresentMoveTheBarFromAThirdToTheEnd) {
    // Every asynchronous atlas of the list, as a small picture of the test's own.
    const std::string picture = engine::FileUtils::getInstance()->getDataFromFile("okbutton.png");
    ASSERT_FALSE(picture.empty());
    useOwnResources();
    writeResource("Config.json", R"({"buildType": 1, "clientVersion": "1.0.0", "jsonVersion": "1.0.0"})");
    PreloadScreen* screen = showPreload();
    ResourceLoader* loader = screen->getResourceLoader();
    loader->getList();
    const std::vector<std::string> names = *loader->getAtlasList();
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names[6], "Content/effect2");
    EXPECT_EQ(names[7], "Content/effect0");
    EXPECT_EQ(names[14], "Content/effect8");
    EXPECT_EQ(names[26], "tarn_gui/NewProject/add_g_gui2");
    for (size_t i = 7; i < names.size(); ++i) writeResource(names[i] + ".png", picture);

    // Several answers may come in one frame: the bar is read as each callback begins, which is
    // where the one before it left it.
    std::vector<int> barAtEachCallback;
    engine::LogSink previous;
    previous = engine::setLogSink([&](const std::string& line) {
        if (previous) previous(line);
        if (line.rfind("call back load texture", 0) == 0) barAtEachCallback.push_back(screen->getPercent());
    });
    screen->beginLoadResource();
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::Texture2D::PixelFormat::RGBA4444);
    EXPECT_EQ(callbacks(), 0) << "nothing is answered before the pictures are decoded";
    EXPECT_EQ(screen->getPercent(), 0);
    const bool loadedAll = testing_support::pumpUntil([&] { return screen->isTexturesLoaded(); });
    engine::setLogSink(previous);
    ASSERT_TRUE(loadedAll);
    EXPECT_EQ(callbacks(), 20);
    // loaded * 100 / 27 + 100 / 27, truncated: a third at the first (8 of 27), 99 before the last.
    EXPECT_EQ(barAtEachCallback,
              (std::vector<int>{0, 33, 37, 40, 44, 48, 51, 55, 59, 62, 66, 70, 74, 77, 81, 85, 88, 92, 96, 99}));
    EXPECT_EQ(screen->getPercent(), 100) << "103 at the last, held at 100";
    testing_support::pumpFrames(5);
    EXPECT_EQ(callbacks(), 20) << "the end comes once";
}

TEST_F(ResourceLoaderTest, MissingAtlasesCountAtOnce) {
    useOwnResources();
    writeResource("Config.json", R"({"buildType": 1, "clientVersion": "1.0.0", "jsonVersion": "1.0.0"})");
    PreloadScreen* screen = showPreload();
    AUTO_LOGIN = false; // the end goes on to the sprite frames without the information answer
    screen->beginLoadResource();
    EXPECT_EQ(callbacks(), 20);
    EXPECT_TRUE(screen->isTexturesLoaded());
    EXPECT_EQ(screen->getPercent(), 100);
    EXPECT_EQ(screen->getResourceLoader()->getAtlasList(), nullptr) << "registered and freed";
}

} // namespace
