/*
 * Runs painting nodes through real director frames and checks what each one recorded. A node's
 * shapes are recorded on that node during the frame's draw pass, each with the line width, point
 * size, colour and blend colour in force at that moment. Tests read the records back through
 * drawnPrimitives() or the text of dumpScene(). The draw state is shared by the whole process, so
 * one shape's settings carry over to the next, while the records are made anew with each pass. A
 * step() must therefore come between adding a node and reading what it drew.
 */
#include "engine/base/Director.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

#include <functional>

namespace {

using engine::DrawnPrimitive;
using engine::DrawPrimitives;
using engine::Vec2;

// A node whose draw() runs what the test gives it.
class Painter : public engine::Node {
public:
    static Painter* create(std::function<void()> paint) {
        auto* p = engine::create<Painter>();
        p->paint = std::move(paint);
        return p;
    }
    void draw() override {
        // Counted before the empty check, so a painter without a function still counts its calls,
        // as do calls made outside a pass.
        ++draws;
        if (paint) paint();
    }
    std::string typeName() const override { return "Painter"; }
    std::function<void()> paint;
    int draws = 0;
};

class DrawPrimitivesTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    std::string dump() const { return engine::Director::getInstance()->dumpScene(); }
    engine::Scene* scene = nullptr;
};

TEST_F(DrawPrimitivesTest, EachPrimitiveKeepsTheStateItWasDrawnIn) {
    auto* p = Painter::create([] {
        DrawPrimitives::setLineWidth(2);
        // Bytes go in and fractions come out: 255 is recorded as 1. The colour is set once and
        // holds for all five shapes below.
        DrawPrimitives::setDrawColor4B(255, 0, 0, 255);
        DrawPrimitives::drawLine(Vec2(0, 0), Vec2(10, 0));
        // Set between the two lines, so the first keeps blend=(0,0,0,0) and the second has
        // (0,0.5,0,1). A record that looked the state up later would show the last values for
        // both.
        DrawPrimitives::setBlendColor(0, 0.5f, 0, 1);
        DrawPrimitives::setLineWidth(1);
        DrawPrimitives::drawLine(Vec2(10, 0), Vec2(10, 10));
        DrawPrimitives::setPointSize(3);
        DrawPrimitives::drawPoint(Vec2(5, 5));
        // Two opposite corners are given and four are recorded: (0,0) and (4,2) become
        // (0,0)-(4,0)-(4,2)-(0,2), a polygon. The width is the 1 set before the second line, since
        // the point size is a separate value.
        DrawPrimitives::drawRect(Vec2(0, 0), Vec2(4, 2));
        // The false leaves the shape open, so it is recorded as a polyline and not as a polygon.
        DrawPrimitives::drawPoly({Vec2(0, 0), Vec2(1, 1), Vec2(2, 0)}, false);
    });
    scene->addChild(p);
    step(1.f / 60);

    const std::vector<DrawnPrimitive> drawn = p->drawnPrimitives();
    const std::vector<std::string> expected = {
        "line (0,0)-(10,0) width=2 color=(1,0,0,1) blend=(0,0,0,0)",
        "line (10,0)-(10,10) width=1 color=(1,0,0,1) blend=(0,0.5,0,1)",
        "point (5,5) size=3 color=(1,0,0,1) blend=(0,0.5,0,1)",
        "polygon (0,0)-(4,0)-(4,2)-(0,2) width=1 color=(1,0,0,1) blend=(0,0.5,0,1)",
        "polyline (0,0)-(1,1)-(2,0) width=1 color=(1,0,0,1) blend=(0,0.5,0,1)",
    };
    // Must stop the test on a mismatch, since the loop indexes drawn by the length of expected.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(drawn[i].describe(), expected[i]) << i;
}

TEST_F(DrawPrimitivesTest, TheDumpShowsWhatEachNodeDrewUnderIt) {
    auto* outer = Painter::create([] { DrawPrimitives::drawLine(Vec2(1, 2), Vec2(3, 4)); });
    outer->setName("outer");
    auto* inner = Painter::create([] { DrawPrimitives::drawPoint(Vec2(7, 8)); });
    outer->addChild(inner);
    scene->addChild(outer);
    step(1.f / 60);
    // A node's own shapes come before its children, one level deeper than the node itself, so the
    // line sits between outer and inner. The width of 1 and the white colour are the start values,
    // so the test needs the state left by others to be gone.
    EXPECT_EQ(dump(), "Scene pos=(0,0) size=(800,480) anchor=(0.5,0.5)\n"
                      "  Painter name=\"outer\" pos=(0,0) size=(0,0)\n"
                      "    draw line (1,2)-(3,4) width=1 color=(1,1,1,1) blend=(0,0,0,0)\n"
                      "    Painter pos=(0,0) size=(0,0)\n"
                      "      draw point (7,8) size=1 color=(1,1,1,1) blend=(0,0,0,0)\n");
}

TEST_F(DrawPrimitivesTest, OnlyTheLatestPassShows) {
    // Captured by reference, so a new value takes effect at the next step() without a new painter.
    int lines = 3;
    auto* p = Painter::create([&lines] {
        for (int i = 0; i < lines; ++i) DrawPrimitives::drawLine(Vec2(0, 0), Vec2(static_cast<float>(i), 1));
    });
    scene->addChild(p);
    step(1.f / 60);
    EXPECT_EQ(p->drawnPrimitives().size(), 3u);
    lines = 1; // a frame redraws from nothing, never on top of the last one
    step(1.f / 60);
    EXPECT_EQ(p->drawnPrimitives().size(), 1u);
    lines = 0;
    step(1.f / 60);
    EXPECT_TRUE(p->drawnPrimitives().empty());
    // With its trailing space this matches the start of a shape's line in the dump, so not finding
    // it means no node in the scene shows a shape.
    EXPECT_EQ(dump().find("draw "), std::string::npos);
    // The node was still visited in the frame where it drew nothing: three steps, three calls.
    EXPECT_EQ(p->draws, 3);
}

TEST_F(DrawPrimitivesTest, HiddenNodesAndWhatIsUnderThemAreNotDrawn) {
    struct Case {
        const char* name;
        bool hideParent;
        bool hideChild;
        bool childDraws;
    } cases[] = {
        {"all shown", false, false, true},
        {"child hidden", false, true, false},
        {"parent hidden", true, false, false},
    };
    // With the parent hidden, the child's own flag stays visible, yet its count remains 1 and its
    // record from the first step is gone. Hiding must both skip the call and clear the old shapes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = engine::Node::create();
        auto* child = Painter::create([] { DrawPrimitives::drawLine(Vec2(0, 0), Vec2(1, 1)); });
        parent->addChild(child);
        scene->addChild(parent);
        step(1.f / 60); // drawn once while shown
        parent->setVisible(!c.hideParent);
        child->setVisible(!c.hideChild);
        step(1.f / 60);
        EXPECT_EQ(child->draws, c.childDraws ? 2 : 1);
        EXPECT_EQ(child->drawnPrimitives().empty(), !c.childDraws);
        // The scene outlives the loop, so the nodes of one case are taken out before the next adds
        // its own.
        parent->removeFromParent();
    }
}

TEST_F(DrawPrimitivesTest, NothingIsRecordedOutsideADrawPass) {
    auto* p = Painter::create([] { DrawPrimitives::drawLine(Vec2(0, 0), Vec2(1, 1)); });
    scene->addChild(p);
    // This call does run the painter's function and raises draws to 1, but the line in it is
    // dropped.
    p->draw(); // not through the director's pass: there is nothing to draw into
    DrawPrimitives::drawLine(Vec2(0, 0), Vec2(5, 5));
    EXPECT_TRUE(p->drawnPrimitives().empty());
    step(1.f / 60);
    EXPECT_EQ(p->drawnPrimitives().size(), 1u);
}

TEST_F(DrawPrimitivesTest, NoPassWhileTheAnimationIsStopped) {
    auto* p = Painter::create([] { DrawPrimitives::drawLine(Vec2(0, 0), Vec2(1, 1)); });
    scene->addChild(p);
    // While stopped, step() still runs but reaches no draw(). Starting again gives one call for
    // the next step, with none made up for the step missed.
    engine::Director::getInstance()->stopAnimation();
    step(1.f / 60);
    EXPECT_EQ(p->draws, 0);
    engine::Director::getInstance()->startAnimation();
    step(1.f / 60);
    EXPECT_EQ(p->draws, 1);
}

TEST_F(DrawPrimitivesTest, TheDrawStateGoesBackToTheStartOnReset) {
    DrawPrimitives::setLineWidth(4);
    DrawPrimitives::setPointSize(4);
    // This setter takes fractions where setDrawColor4B takes bytes. Each value set here differs
    // from its start value, so a reset that missed one would show.
    DrawPrimitives::setDrawColor4F(0, 0, 0, 0);
    DrawPrimitives::setBlendColor(1, 1, 1, 1);
    testing_support::resetProcessState();
    EXPECT_EQ(DrawPrimitives::getLineWidth(), 1.f);
    EXPECT_EQ(DrawPrimitives::getPointSize(), 1.f);
    // The start alphas differ: 1 for the draw colour, 0 for the blend colour.
    EXPECT_EQ(DrawPrimitives::getDrawColor().a, 1.f);
    EXPECT_EQ(DrawPrimitives::getBlendColor().a, 0.f);
    EXPECT_EQ(DrawPrimitives::currentPass(), 0u);
}

TEST_F(DrawPrimitivesTest, BlendAndShaderShowInTheDumpWhenSet) {
    auto* n = engine::Node::create();
    n->setBlendFunc(engine::BlendFunc{1, 772});
    n->setShaderProgramKey("ShaderPositionTextureColorAlphaTest");
    scene->addChild(n);
    // A node left as created prints neither shader nor blend, which keeps dumps of ordinary nodes
    // short. No step() is needed here, as nothing in the expected text comes from a draw pass.
    auto* plain = engine::Node::create();
    scene->addChild(plain);
    EXPECT_EQ(dump(), "Scene pos=(0,0) size=(800,480) anchor=(0.5,0.5)\n"
                      "  Node pos=(0,0) size=(0,0) shader=ShaderPositionTextureColorAlphaTest blend=(1,772)\n"
                      "  Node pos=(0,0) size=(0,0)\n");
}

} // namespace
