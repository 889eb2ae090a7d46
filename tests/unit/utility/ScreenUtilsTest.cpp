#include "UtilityFixture.h"

#include "engine/base/GLView.h"
#include "engine/nodes/Node.h"

namespace {

std::vector<ScreenUtils::ResolutionSet> threeSets() {
    return {{800, 480, 800, 480, 1.0f}, {1280, 720, 1280, 720, 1.6f}, {1920, 1080, 1920, 1080, 2.4f}};
}

TEST(ScreenUtilsChoice, ResolutionSetForFrameSizes) {
    const struct {
        float w, h, selectScale;
        int chosen;
    } cases[] =
        {
            {1024, 600, 0.5f, 0}, // t 0.8, g 1.25: 0.8 + 0.45 * 0.5 > 1 keeps the smaller set
            {1100, 640, 0.5f, 1}, // 0.75 + 0.41 * 0.5 < 1 takes the next one
            {1024, 600, 0.0f, 1},  {1024, 600, 1.0f, 0},  {800, 480, 0.5f, 0},
            {640, 360, 0.5f, 0}, // smaller than the first set
            {1280, 720, 0.5f, 1},  {1366, 768, 0.5f, 1},  {960, 540, 0.5f, 0},
            {1024, 768, 0.5f, 0},  {1920, 1080, 0.5f, 2}, {2048, 1536, 0.5f, 2},
            {3000, 2000, 0.5f, 2}, // larger than every set
            {0, 0, 0.5f, 0},
        };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenUtils::chooseResolution(threeSets(), c.selectScale, c.w, c.h), c.chosen)
            << c.w << "x" << c.h << " select " << c.selectScale;
    }
    EXPECT_EQ(ScreenUtils::chooseResolution({}, 0.5f, 1024, 600), -1);
    float fit = 0;
    EXPECT_EQ(ScreenUtils::chooseResolution({{1280, 720, 1280, 720, 1.6f}}, 0.5f, 640, 480, &fit), 0);
    EXPECT_FLOAT_EQ(fit, 0.5f);
}

class ScreenScaling : public UtilityFixture {
protected:
    engine::GLView* view(float w, float h) {
        engine::GLView* v = engine::GLView::create();
        v->setFrameSize(w, h);
        engine::Director::getInstance()->setOpenGLView(v);
        return v;
    }
};

TEST_F(ScreenScaling, SetUpFromTheSamplePack) {
    const struct {
        float w, h;
        const char* folder;
        int border;
        float ratio, scale, imageScale;
    } cases[] = {
        {800, 480, "800_480", 5, 1.0f, 1.0f, 1.0f},
        {1100, 640, "1280_720", 8, 1.6f, 640.f / 480, 0.859375f},
        {1850, 1040, "1920_1080", 12, 2.4f, 1040.f / 480, 1.0f}, // within limitZoom: shown at 1
        {1920, 1080, "1920_1080", 12, 2.4f, 2.25f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        TearDown();
        SetUp();
        engine::GLView* v = view(c.w, c.h);
        ScreenUtils* screen = ScreenUtils::share();
        EXPECT_FLOAT_EQ(screen->getScale(), c.scale);
        EXPECT_FLOAT_EQ(screen->getImageScale(), c.imageScale);
        screen->setupScreenScale();
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), (std::vector<std::string>{"common", c.folder}));
        EXPECT_EQ(BORDER_SIZE, c.border);
        EXPECT_FLOAT_EQ(ScreenUtils::screenRatio, c.ratio);
        EXPECT_FLOAT_EQ(ScreenUtils::textureRatio(), c.ratio);
        EXPECT_EQ(v->getResolutionPolicy(), engine::ResolutionPolicy::NO_BORDER);
        const engine::Size design = v->getDesignResolutionSize();
        EXPECT_EQ(std::to_string(int(design.width)) + "_" + std::to_string(int(design.height)), c.folder);
        EXPECT_EQ(screen->getSpriteSize(), design);
        EXPECT_EQ(engine::Director::getInstance()->getContentScaleFactor(), 1.0f);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        EXPECT_FLOAT_EQ(screen->getMinScale(), std::min(visible.width / design.width, visible.height / design.height));
        EXPECT_EQ(ScreenUtils::fileFull("bg.png"), std::string(c.folder) + "/bg.png");
        EXPECT_EQ(defauleSpriteSize, engine::Size(800, 480));
    }
}

TEST_F(ScreenScaling, MinScaleOfACutOffScreen) {
    view(1100, 640);
    ScreenUtils::share()->setupScreenScale();
    // No border: 1280 x 720 scaled by 640 / 720 covers the screen and 1237.5 x 720 of it shows.
    EXPECT_FLOAT_EQ(ScreenUtils::share()->getMinScale(), 1237.5f / 1280);
}

TEST_F(ScreenScaling, ScrambledFoldersAndTheBorderTruncation) {
    ownRoot();
    writeFile("Config.json", "{\"encryptImage\": 1, \"encryptCommon\": 1}");
    writeFile("Screen.json",
              "{\"num\": 1, \"defaultWidth\": 800, \"defaultHeight\": 480,"
              " \"0\": {\"width\": 1200, \"height\": 720, \"defaultWidth\": 1200,"
              " \"defaultHeight\": 720, \"textureRatio\": 1.5, \"selectScale\": 0.5, \"limitZoom\": 0}}");
    view(1200, 720);
    ScreenUtils::share()->setupScreenScale();
    EXPECT_EQ(BORDER_SIZE, 7); // 5 x 1.5, truncated
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"common", "1200_720_encrypt"}));
    EXPECT_EQ(ScreenUtils::getFolderResource(800, 480), "800_480_encrypt");
    EXPECT_EQ(ScreenUtils::fileFull("a.png"), "1200_720_encrypt/a.png");
    EXPECT_EQ(ScreenUtils::fileCommon("localization_vn"), "common_encrypt/localization_vn");
}

TEST_F(ScreenScaling, PlainFoldersAndAnEmptyList) {
    ownRoot();
    writeFile("Screen.json", "{\"num\": 0}");
    view(1024, 600);
    ScreenUtils::share()->setupScreenScale();
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), (std::vector<std::string>{"common", "0_0"}));
    EXPECT_EQ(ScreenUtils::fileCommon("x.csv"), "common/x.csv");
    EXPECT_EQ(ScreenUtils::getFolderResource(800, 480), "800_480");
    EXPECT_FLOAT_EQ(ScreenUtils::imageScale(), 1.0f);
    EXPECT_FLOAT_EQ(ScreenUtils::share()->getMinScale(), 1.0f);
}

TEST_F(ScreenScaling, NodeHelpers) {
    view(1100, 640);
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(200, 50));
    ScreenUtils::sketchX(node, 100);
    ScreenUtils::sketchY(node, 150);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(ScreenUtils::getWidth(node), 100);
    EXPECT_FLOAT_EQ(ScreenUtils::getHeight(node), 150);
    ScreenUtils::scale(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.859375f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.859375f);
    engine::Node* empty = engine::Node::create();
    ScreenUtils::sketchX(empty, 100); // no content width: left alone
    EXPECT_FLOAT_EQ(empty->getScaleX(), 1.0f);
    engine::Director::getInstance()->mainLoop(0); // drains the autorelease pool
}

} // namespace
