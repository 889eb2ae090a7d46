// The view side of the map base: touches and frames while on stage, batches shared per texture
// and shader, effects put into them, the grid drawn for debugging, the screen's area in map
// points and the grid's trace file.
#include "CameraStage.h"
#include "Game/Map/PathFinding/AStarNode.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "engine/base/Director.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/textures/Texture2D.h"
#include "engine/touch/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <utility>
#include <sstream>
#include <string>

using camera_testing::CameraStage;

namespace {

constexpr const char* kAlphaTest = "ShaderPositionTextureColorAlphaTest";
constexpr const char* kPlain = "ShaderPositionTextureColor";

// Adds two textures to the camera stage, whose map, scene, fingers and clock the tests below
// drive. Two are enough to tell a batch shared by texture from a new one. Each texture is retained
// in SetUp and released once in TearDown, before the stage itself is taken down.
class MapViewTest : public CameraStage {
protected:
    void SetUp() override {
        CameraStage::SetUp();
        // The loop variable is a reference, so the assignment fills the array, and its distance
        // from the array's start gives the names tex0 and tex1.
        for (engine::Texture2D*& t : textures) {
            t = engine::Texture2D::create("tex" + std::to_string(&t - textures), 16, 16);
            t->retain();
        }
    }
    void TearDown() override {
        for (engine::Texture2D* t : textures) t->release();
        CameraStage::TearDown();
    }
    engine::Sprite* spriteOf(int texture) {
        engine::Sprite* s = engine::Sprite::createWithTexture(textures[texture]);
        return s;
    }
    static std::string readAll(const std::string& path) {
        // Binary mode keeps line ends as they were written, so the comparisons see the file's
        // exact bytes.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    engine::Texture2D* textures[2] = {};
};

TEST_F(MapViewTest, OnStageTheMapTakesTouchesAndGlidesOffStageNeither) {
    auto* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(map->isTouchEnabled());
    EXPECT_TRUE(dispatcher->isRegistered(map));
    // A fling, then the map leaves the stage before the glide.
    for (bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "off stage" : "on stage");
        // Both passes start from the same place and make the same fling: 12 moves of 5 points, one
        // per frame, from x 400 to 460. What differs is whether the map is still on stage when the
        // finger lifts.
        place(8000, 6000, 0.5f, -2000, -1200);
        engine::Touch* t = fingers.down(400, 240);
        for (int i = 1; i <= 12; ++i) {
            fingers.move(t, 400 + 5.f * i, 240);
            step(kFrame);
        }
        if (leaves) {
            // The parent's reference goes with the removal, so the test takes one of its own
            // first. It gives it back after addChild, when the scene holds the map again; the
            // other way round the map could be destroyed in between.
            map->retain();
            map->removeFromParentAndCleanup(false);
            EXPECT_FALSE(dispatcher->isRegistered(map));
            EXPECT_TRUE(map->gettouches().empty());
        }
        fingers.up(t, 460, 240);
        // Read after the finger lifts and before the next frame, so any later difference comes
        // from the glide and not from the drag.
        const engine::Vec2 lifted = map->getPosition();
        step(kFrame, 10);
        if (leaves) {
            EXPECT_EQ(map->getPosition(), lifted);
            scene->addChild(map);
            map->release();
            EXPECT_TRUE(dispatcher->isRegistered(map));
        } else {
            EXPECT_GT(map->getPosition().x, lifted.x);
        }
    }
}

// A map with a callback of its own on the scheduler.
class TickingMap : public BaseMap {
public:
    // Creation goes through the engine's create template, as for the maps themselves, so the
    // scheduler and the scene can hold the object by reference count.
    static TickingMap* create() { return engine::create<TickingMap>(); }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

TEST_F(MapViewTest, LeavingTheStageDropsTheMapsCallbacksAndComingBackGlidesAgain) {
    TickingMap* ticking = TickingMap::create();
    scene->addChild(ticking);
    ticking->setPanBound(0, 0, 8000, 6000);
    ticking->setValidPos(-2000, -1200, 4000, 3000);
    ticking->schedule(schedule_selector(TickingMap::tick));
    step(kFrame, 3);
    EXPECT_EQ(ticking->ticks, 3);
    ticking->retain();
    // The argument is false, so no cleanup is asked for, and still the tick callback has to be
    // gone: the count stays at 3 through three more frames on stage. Whoever puts a map back has
    // to schedule its own callbacks again; the glide's frame update returns by itself.
    ticking->removeFromParentAndCleanup(false);
    scene->addChild(ticking);
    ticking->release();
    step(kFrame, 3);
    EXPECT_EQ(ticking->ticks, 3);
    // The frame update is scheduled again on the way in: a fling glides.
    map->setVisible(false);
    // Two maps are on stage now. The fixture's map is hidden and takes no touches, so the fling
    // goes to the ticking one.
    map->setTouchEnabled(false);
    engine::Touch* t = fingers.down(400, 240);
    for (int i = 1; i <= 12; ++i) {
        fingers.move(t, 400 + 5.f * i, 240);
        step(kFrame);
    }
    fingers.up(t, 460, 240);
    const engine::Vec2 lifted = ticking->getPosition();
    step(kFrame, 5);
    EXPECT_GT(ticking->getPosition().x, lifted.x);
}

TEST_F(MapViewTest, BatchesAreSharedPerTextureAndShader) {
    struct Case {
        int texture;
        const char* shader;
        int batch;          // which of the map's batches answers
        const char* logged; // the line of a new batch, "" for an old one
    } cases[] = {
        {0, kAlphaTest, 0, "Total batchNode: 0"}, {0, kAlphaTest, 0, ""}, {0, kPlain, 1, "Total batchNode: 1"},
        {1, kAlphaTest, 2, "Total batchNode: 2"}, {0, kPlain, 1, ""},     {1, kAlphaTest, 2, ""},
    };
    // The cases build on each other, so their order counts. The first makes batch 0 and the second
    // finds it again. The third has the same texture but another shader, so it makes batch 1, and
    // the fourth makes batch 2 for the other texture. The number logged is the count before the
    // new batch is added, which is also its index.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.texture) + " " + c.shader);
        log->clear();
        engine::SpriteBatchNode* batch = map->addBatchNodeForTexture(textures[c.texture], c.shader);
        ASSERT_NE(batch, nullptr);
        // Stops the test before the next line would index past the end of the list.
        ASSERT_LT(static_cast<std::size_t>(c.batch), map->getBatchNodes().size());
        EXPECT_EQ(batch, map->getBatchNodes()[static_cast<std::size_t>(c.batch)]);
        EXPECT_EQ(batch->getTexture(), textures[c.texture]);
        EXPECT_EQ(batch->getShaderProgramKey(), c.shader);
        EXPECT_EQ(batch->getParent(), map);
        EXPECT_EQ(batch->getZOrder(), BaseMap::kBatchZOrder);
        EXPECT_EQ(batch->getCapacity(), 29u);
        if (*c.logged)
            EXPECT_EQ(log->count(c.logged), 1);
        else
            EXPECT_EQ(log->count("Total batchNode"), 0);
    }
    EXPECT_EQ(map->getBatchNodes().size(), 3u);
    EXPECT_EQ(map->addBatchNodeForTexture(nullptr, kAlphaTest), nullptr);
    EXPECT_EQ(map->getBatchNodes().size(), 3u);
}

TEST_F(MapViewTest, BatchedEffectsGoIntoTheBatchOfTheirTextureOthersOnTheMap) {
    struct Case {
        int texture;
        bool batched;
        int z;
        int batches; // the map's batches afterwards
    } cases[] = {{0, true, 7, 1}, {0, true, 3, 1}, {1, true, 5, 2}, {1, false, 30000, 2}, {0, false, 12, 2}};
    // The number of batches carries over from case to case: 1, 1, 2, and then still 2, because
    // effects that aren't batched make no batch. Each sprite starts under a holder of its own, so
    // addEffect has to take it out of there before giving it a new parent.
    for (const Case& c : cases) {
        engine::Sprite* sprite = spriteOf(c.texture);
        // From wherever it was before.
        engine::Node* holder = engine::Node::create();
        map->addChild(holder);
        holder->addChild(sprite);
        map->addEffect(sprite, c.batched, c.z, kAlphaTest);
        EXPECT_EQ(map->getBatchNodes().size(), static_cast<std::size_t>(c.batches));
        engine::Node* parent = sprite->getParent();
        if (c.batched) {
            // The cast below is unchecked. A sprite that went straight onto the map would have the
            // map as its parent, so that case has to end the test here.
            ASSERT_NE(parent, map);
            EXPECT_EQ(static_cast<engine::SpriteBatchNode*>(parent)->getTexture(), textures[c.texture]);
            EXPECT_EQ(parent->getParent(), map);
        } else {
            EXPECT_EQ(parent, map);
        }
        EXPECT_EQ(sprite->getZOrder(), c.z);
        EXPECT_EQ(sprite->getShaderProgramKey(), kAlphaTest);
        EXPECT_TRUE(holder->getChildren().empty());
    }
    // A sprite with no texture has no batch to go into: it goes on the map.
    engine::Sprite* bare = engine::Sprite::create();
    map->addEffect(bare, true, 9, kAlphaTest);
    EXPECT_EQ(bare->getParent(), map);
    EXPECT_EQ(bare->getZOrder(), 9);
}

TEST_F(MapViewTest, ResettingTheTroopBatchesEmptiesEveryBatchAndKeepsTheRest) {
    engine::Sprite* direct = spriteOf(0);
    map->addEffect(direct, false, 40, kAlphaTest);
    for (int i = 0; i < 3; ++i) map->addEffect(spriteOf(i % 2), true, i, kAlphaTest);
    map->addEffect(spriteOf(0), true, 0, kPlain);
    // The loop puts sprites 0 and 2 into the batch for texture 0 and sprite 1 into a second one.
    // The kPlain effect makes the third. The direct sprite makes none, which leaves index 1 for
    // texture 1, as the last check expects.
    ASSERT_EQ(map->getBatchNodes().size(), 3u);
    map->resetBatchNodeTroop();
    for (engine::SpriteBatchNode* batch : map->getBatchNodes()) {
        EXPECT_TRUE(batch->getChildren().empty());
        EXPECT_EQ(batch->getParent(), map);
    }
    EXPECT_EQ(direct->getParent(), map);
    // The batches stay usable.
    engine::Sprite* again = spriteOf(1);
    map->addEffect(again, true, 1, kAlphaTest);
    EXPECT_EQ(again->getParent(), map->getBatchNodes()[1]);
}

TEST_F(MapViewTest, TheDrawGridFlagDrawsEveryCellEdgeInRed) {
    map->setGrid(2, 0, 100, 50, 20, 10);
    map->loadMapData();
    // Blue is set beforehand so that the end of the test can tell whether drawing the grid put the
    // colour back after using red.
    engine::DrawPrimitives::setDrawColor4F(0, 0, 1, 1);
    step(kFrame);
    EXPECT_TRUE(map->drawnPrimitives().empty());
    map->setDrawGrid(true);
    step(kFrame);
    const std::vector<engine::DrawnPrimitive> lines = map->drawnPrimitives();
    // Corners (x, y) at (100 + (x - y) * 20, 50 + (x + y) * 10).
    const std::vector<std::vector<engine::Vec2>> want = {
        {{100, 50}, {60, 70}},  {{120, 60}, {80, 80}}, {{140, 70}, {100, 90}}, // along y
        {{100, 50}, {140, 70}}, {{80, 60}, {120, 80}}, {{60, 70}, {100, 90}},  // along x
    };
    // A grid of 2 x 2 cells has 3 lines each way, 6 in all. The first goes from corner (0, 0) at
    // (100, 50) to corner (0, 2) at (100 - 40, 50 + 20) = (60, 70). The order is checked too: x =
    // 0 to 2 first, then y = 0 to 2.
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, engine::DrawnPrimitive::Kind::Line);
        EXPECT_EQ(lines[i].points, want[i]);
        EXPECT_EQ(lines[i].color.r, 1.f);
        EXPECT_EQ(lines[i].color.g, 0.f);
        EXPECT_EQ(lines[i].color.b, 0.f);
    }
    EXPECT_EQ(engine::DrawPrimitives::getDrawColor().b, 1.f);
    EXPECT_EQ(engine::DrawPrimitives::getDrawColor().r, 0.f);
}

TEST_F(MapViewTest, TheScreenViewRectIsTheVisibleScreenInMapPoints) {
    struct Case {
        float scale, x, y;
        engine::Rect want;
    } cases[] = {
        {0.5f, -2000, -1200, {4000, 2400, 1600, 960}},
        {1.f, -100, -50, {100, 50, 800, 480}},
        {0.25f, -400, -200, {1600, 800, 3200, 1920}},
    };
    // The corner is the map's position negated and divided by the scale, and the size is the 800 x
    // 480 screen divided by it. At scale 0.5 and (-2000, -1200) that gives (4000, 2400) and 1600 x
    // 960. These scales are powers of two, so the floats compare exactly.
    for (const Case& c : cases) {
        place(8000, 6000, c.scale, c.x, c.y);
        map->updateScreenViewRect();
        EXPECT_EQ(map->getScreenViewRect(), c.want);
    }
}

// A map whose cells have a search graph, with building ids on some of its nodes.
class GraphMap : public BaseMap {
public:
    static GraphMap* create() { return engine::create<GraphMap>(); }
    void initMapFinder(int w, int h) override { areaMap = std::make_unique<AreaMap>(w, h); }
    // Uses areaMap without a check, so the graph has to exist first; the test below calls this
    // after setGrid and loadMapData.
    void setBuildingId(int x, int y, int id) { areaMap->setBuildingId(areaMap->getNode(x, y), id); }
};

TEST_F(MapViewTest, TheTraceWritesTypeAndIdOfEveryCellARowALine) {
    map->setGrid(3, 0, 0, 0, 1, 1);
    map->loadMapData();
    map->setIsoType(1, 0, BaseMap::IS_WALL);
    map->setIsoType(2, 1, BaseMap::IS_HOUSE);
    map->setIsoType(0, 2, BaseMap::OBSTACLE);
    const std::string path = writablePath() + "grid.txt";
    // y picks the line and x the place in it, so the wall at (1, 0) is the second entry of the
    // first line and the obstacle at (0, 2) the first entry of the last.
    ASSERT_TRUE(map->trace(path));
    // No search graph on the base: no building ids.
    EXPECT_EQ(readAll(path), "(0,-1)(2,-1)(0,-1)\n"
                             "(0,-1)(0,-1)(3,-1)\n"
                             "(4,-1)(0,-1)(0,-1)\n");
    // Without a path the file is the writable folder's "mapc.txt".
    ASSERT_TRUE(map->trace());
    EXPECT_EQ(readAll(engine::FileUtils::getInstance()->getWritablePath() + "mapc.txt"), readAll(path));
}

TEST_F(MapViewTest, WithASearchGraphTheTraceAndTheLabelsShowItsBuildingIds) {
    GraphMap* graph = GraphMap::create();
    scene->addChild(graph);
    graph->setGrid(2, 0, 0, 0, 10, 10);
    graph->loadMapData();
    graph->setIsoType(1, 1, BaseMap::IS_HOUSE);
    graph->setBuildingId(1, 1, 17);
    graph->setBuildingId(1, 0, 4);
    const std::string path = writablePath() + "graph.txt";
    ASSERT_TRUE(graph->trace(path));
    EXPECT_EQ(readAll(path), "(0,-1)(0,4)\n"
                             "(0,-1)(3,17)\n");
    graph->showMatrixOfValue();
    std::set<std::pair<std::string, float>> shown; // text, x
    // The map may have children of other kinds, so the cast picks out the labels. Cells (0, 0) and
    // (1, 1) both lie at x 0, and it takes the text, -1 against 17, to keep them apart in the set.
    for (engine::Node* child : graph->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
            shown.insert({label->getString(), label->getPosition().x});
    // Cell (x, y) at x-position (x - y) * 10.
    const std::set<std::pair<std::string, float>> want = {{"-1", 0}, {"4", 10}, {"-1", -10}, {"17", 0}};
    EXPECT_EQ(shown, want);
}

TEST_F(MapViewTest, ATraceThatCannotBeWrittenSaysSo) {
    map->setGrid(2, 0, 0, 0, 1, 1);
    map->loadMapData();
    // A plain file where a folder should be.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", writablePath() + "plain"));
    // A path that goes through the file "plain" as if it were a folder can't be opened for
    // writing, whatever rights the test runs with.
    struct Case {
        std::string path;
        const char* said;
    } cases[] = {
        {"", "BaseMap: no file to trace the grid to"},
        {writablePath() + "plain/mapc.txt", "BaseMap: could not write the grid to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log->clear();
        EXPECT_FALSE(map->trace(c.path));
        EXPECT_EQ(log->count(c.said), 1);
    }
}

TEST_F(MapViewTest, TheMatrixOfValuesLabelsEveryCellOnceAtItsPoint) {
    map->setGrid(3, 0, 100, 50, 20, 10);
    map->loadMapData();
    // Showing the matrix twice has to leave 9 labels, not 18, so the second call must replace or
    // reuse those of the first.
    for (int shown = 0; shown < 2; ++shown) {
        map->showMatrixOfValue();
        std::set<std::pair<float, float>> at;
        for (engine::Node* child : map->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (!label) continue;
            EXPECT_EQ(label->getString(), "-1");
            EXPECT_EQ(label->getFontName(), "Arial");
            EXPECT_EQ(label->getFontSize(), 10);
            at.insert({label->getPosition().x, label->getPosition().y});
        }
        std::set<std::pair<float, float>> cells;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) cells.insert({100.f + (x - y) * 20, 50.f + (x + y) * 10});
        EXPECT_EQ(at, cells);
        // A set drops duplicates, so two labels at one point would go unseen in the comparison
        // above. Counting the children catches them.
        int labels = 0;
        for (engine::Node* child : map->getChildren()) labels += dynamic_cast<engine::LabelTTF*>(child) ? 1 : 0;
        EXPECT_EQ(labels, 9);
    }
}

} // namespace
