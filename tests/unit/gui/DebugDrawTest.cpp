/*
 * Checks that a DebugDraw node draws its stored lines anew in each frame until clearDraw empties
 * it, and that points are stored without being drawn. SetUp puts the node into a running scene,
 * since drawing happens as step() advances the director. The tests append lines or points, step a
 * frame and compare the recorded primitives as text.
 */
#include "Engine/GUI/framework/effects/DebugDraw.h"
#include "engine/base/Director.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

namespace {

using engine::Vec2;

// Keeps one DebugDraw in the running scene. The pointer is borrowed: the scene holds the node.
class DebugDrawTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        debug = DebugDraw::create();
        scene->addChild(debug);
    }
    // Turns the primitives recorded for the node into text, so that one comparison covers ends,
    // width, colours and order.
    std::vector<std::string> drawn() const {
        std::vector<std::string> out;
        for (const auto& p : debug->drawnPrimitives()) out.push_back(p.describe());
        return out;
    }
    DebugDraw* debug = nullptr;
};

TEST_F(DebugDrawTest, EachFrameDrawsTheLinesInOrderEachInItsOwnBlendColour) {
    // The expected width is 1, so the node has to set the width itself and not inherit this 5.
    engine::DrawPrimitives::setLineWidth(5); // left over by someone else's drawing
    debug->appendLine(Vec2(0, 0), Vec2(100, 0), 1, 0, 0, 1);
    debug->appendLine(Vec2(100, 0), Vec2(100, 50), engine::Color4F(0, 1, 0, 0.5f));
    debug->appendLine(Vec2(-10, -10), Vec2(10, 10), 0, 0, 1, 0.25f);
    // The colour given to appendLine comes out as the blend colour, while the draw colour stays
    // white. The second line was passed as a Color4F and must come out in the same form as the
    // others.
    const std::vector<std::string> expected = {
        "line (0,0)-(100,0) width=1 color=(1,1,1,1) blend=(1,0,0,1)",
        "line (100,0)-(100,50) width=1 color=(1,1,1,1) blend=(0,1,0,0.5)",
        "line (-10,-10)-(10,10) width=1 color=(1,1,1,1) blend=(0,0,1,0.25)",
    };
    step(1.f / 60);
    EXPECT_EQ(drawn(), expected);
    // Drawing must not use the lines up, nor add them a second time.
    step(1.f / 60); // again next frame, the same
    EXPECT_EQ(drawn(), expected);
    EXPECT_NE(engine::Director::getInstance()->dumpScene().find(
                  "  DebugDraw pos=(0,0) size=(0,0)\n"
                  "    draw line (0,0)-(100,0) width=1 color=(1,1,1,1) blend=(1,0,0,1)\n"
                  "    draw line (100,0)-(100,50) width=1 color=(1,1,1,1) blend=(0,1,0,0.5)\n"),
              std::string::npos);
}

TEST_F(DebugDrawTest, PointsAreKeptAndNeverDrawn) {
    debug->appendPoint(Vec2(1, 2), 3, 4, 5);
    debug->appendPoint(6, 7, 8, 9, 10);
    // An ASSERT, because the lines below index points[1].
    ASSERT_EQ(debug->points.size(), 2u);
    EXPECT_EQ(debug->points[1].point, Vec2(6, 7));
    EXPECT_EQ(debug->points[1].a, 8.f);
    EXPECT_EQ(debug->points[1].b, 9.f);
    EXPECT_EQ(debug->points[1].c, 10.f);
    step(1.f / 60);
    EXPECT_TRUE(drawn().empty());
}

// Runs its rows on one node, so each row also relies on the clearDraw of the row before: lines
// left over would spoil the count.
TEST_F(DebugDrawTest, AfterClearDrawNothingIsDrawn) {
    struct Case {
        const char* name;
        int lines;
        int points;
    } cases[] = {{"lines and points", 3, 2}, {"lines only", 1, 0}, {"points only", 0, 4}, {"empty", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.lines; ++i) debug->appendLine(Vec2(0, 0), Vec2(1, static_cast<float>(i)), 1, 1, 1, 1);
        for (int i = 0; i < c.points; ++i) debug->appendPoint(Vec2(0, 0), 0, 0, 0);
        step(1.f / 60);
        // Points don't count: "points only" adds four and expects 0 primitives.
        EXPECT_EQ(drawn().size(), static_cast<size_t>(c.lines));
        debug->clearDraw();
        EXPECT_TRUE(debug->lines.empty());
        EXPECT_TRUE(debug->points.empty());
        step(1.f / 60);
        EXPECT_TRUE(drawn().empty());
        // Searches the dump of the whole scene, so it also fails if a line lingers on another
        // node.
        EXPECT_EQ(engine::Director::getInstance()->dumpScene().find("draw "), std::string::npos);
    }
}

// Clearing must leave the node usable: a line appended later is drawn, and the one from before
// doesn't come back.
TEST_F(DebugDrawTest, LinesAppendedAfterAClearAreDrawnAlone) {
    debug->appendLine(Vec2(0, 0), Vec2(1, 1), 1, 0, 0, 1);
    step(1.f / 60);
    debug->clearDraw();
    debug->appendLine(Vec2(2, 2), Vec2(3, 3), 0, 1, 0, 1);
    step(1.f / 60);
    EXPECT_EQ(drawn(), std::vector<std::string>{"line (2,2)-(3,3) width=1 color=(1,1,1,1) blend=(0,1,0,1)"});
}

} // namespace
