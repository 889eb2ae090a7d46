/*
 * Tests three visual helpers: a node flown along an arc and on to a target, particle effects
 * placed on a parent or a layer, and text that rises and fades. They share a running scene and the
 * global layerMgr, through which the particle and text helpers find their layer when they need
 * one. Time moves only through step() and runFor(), mostly in frames of 1/16 s, so positions and
 * opacities can be checked at known moments. Nodes that may leave the scene during a test are held
 * by a RefPtr where they are looked at afterwards.
 */
#include "Engine/GUI/framework/Layer.h"
#include "Engine/GUI/framework/LayerMgr.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/effects/NodeFlyFlowPanMove.h"
#include "Engine/GUI/framework/effects/ParticleEffect.h"
#include "Engine/GUI/framework/effects/TextFlyEffect.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

#include <vector>

namespace {

using engine::Vec2;

class EffectHelpersTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    // The global may point at the layers member, which dies with the fixture, so it is reset
    // before the base tears the rest down.
    void TearDown() override {
        layerMgr = nullptr;
        AppFixture::TearDown();
    }
    // Not part of SetUp, because some tests need the case where no layer stack is set.
    void useLayers() {
        layers.addLayers(scene);
        layerMgr = &layers;
    }
    engine::Scene* scene = nullptr;
    fr::LayerMgr layers;
};

// ---- arc flight ----

class FlightRecorder : public engine::Ref {
public:
    // Has the signature that callfuncN_selector expects. The pointers are kept for comparison and
    // hold no reference.
    void onFlown(engine::Node* node) { flown.push_back(node); }
    std::vector<engine::Node*> flown;
};

// Checks the geometry alone, without a scene or passing time. Point i lies at centre + radius *
// (scaleX * cos a, scaleY * sin a), where a is startAngle plus sweep * i / steps, or minus it when
// clockwise.
TEST_F(EffectHelpersTest, ArcPoints) {
    const struct {
        const char* name;
        Vec2 centre;
        float radius;
        int steps;
        float scaleX, scaleY, startAngle, sweep;
        bool clockwise;
        // There is one point more than steps, as both ends count. First row, point 1: a = 90 / 4 =
        // 22.5 degrees, x = 200 + 100 * 0.924 = 292.388, y = 200 + 100 * 0.5 * 0.383 = 219.134.
        std::vector<Vec2> points;
    } cases[] = {
        {"quarter, anticlockwise",
         Vec2(200, 200),
         100,
         4,
         1,
         0.5f,
         0,
         90,
         false,
         {{300, 200}, {292.388f, 219.134f}, {270.711f, 235.355f}, {238.268f, 246.194f}, {200, 250}}},
        {"quarter, clockwise",
         Vec2(200, 200),
         100,
         4,
         1,
         0.5f,
         0,
         90,
         true,
         {{300, 200}, {292.388f, 180.866f}, {270.711f, 164.645f}, {238.268f, 153.806f}, {200, 150}}},
        {"half from the top, anticlockwise", Vec2(0, 0), 10, 2, 2, 1, 90, 180, false, {{0, 10}, {-20, 0}, {0, -10}}},
        {"half from the top, clockwise", Vec2(0, 0), 10, 2, 2, 1, 90, 180, true, {{0, 10}, {20, 0}, {0, -10}}},
        {"one step", Vec2(5, 5), 1, 1, 1, 1, 0, 180, false, {{6, 5}, {4, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fly = NodeFlyFlowPanMove::create();
        engine::Node* node = engine::Node::create();
        fly->flyFlowPan(node, c.centre, c.radius, c.steps, c.scaleX, c.scaleY, c.startAngle, c.sweep, 0, c.clockwise);
        ASSERT_EQ(fly->getPointsMade(), static_cast<int>(c.points.size()));
        // The first point has already moved from the list into the current point, so the two are
        // joined again to get the full arc.
        std::vector<Vec2> made{fly->getCurrentPoint()};
        made.insert(made.end(), fly->getPoints().begin(), fly->getPoints().end());
        for (size_t i = 0; i < c.points.size(); ++i) {
            // The table is rounded to three decimals, hence the tolerance.
            EXPECT_NEAR(made[i].x, c.points[i].x, 1e-3) << i;
            EXPECT_NEAR(made[i].y, c.points[i].y, 1e-3) << i;
        }
    }
}

// Zero steps give no points at all, not the single start point that "steps + 1" would suggest. The
// flight also must not hold on to the node it was given.
TEST_F(EffectHelpersTest, NoArcPointIsAnError) {
    auto* fly = NodeFlyFlowPanMove::create();
    fly->flyFlowPan(engine::Node::create(), Vec2(), 10, 0, 1, 1, 0, 90, 0, false);
    EXPECT_EQ(fly->getPointsMade(), 0);
    EXPECT_EQ(fly->getFlyingNode(), nullptr);
    EXPECT_TRUE(log->contains("Error: NodeFlyFlowPanMove::flyFlowPan - no arc point"));
}

// Follows a whole flight frame by frame: the arc points in turn, then the leg to the target, then
// the callback. One row ends in a recorder, the other in callBackFly, which takes the node out of
// its parent.
TEST_F(EffectHelpersTest, FliesTheArcThenToTheTarget) {
    const struct {
        const char* name;
        bool removeWhenDone; // callBackFly as the callback, else a recorder
    } cases[] = {{"recorder", false}, {"callBackFly", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<FlightRecorder> recorder(new FlightRecorder());
        recorder->release(); // the holder's reference only
        auto* fly = NodeFlyFlowPanMove::create();
        scene->addChild(fly);
        engine::Node* coin = engine::Node::create();
        engine::RefPtr<engine::Node> keepCoin(coin); // looked at after it leaves the scene
        scene->addChild(coin);
        // Target and selector are chosen by the same flag and must stay a pair: the selector is
        // called on the target, so its class has to be the target's class.
        engine::Ref* target = c.removeWhenDone ? static_cast<engine::Ref*>(fly) : recorder.get();
        auto selector = c.removeWhenDone ? callfuncN_selector(NodeFlyFlowPanMove::callBackFly)
                                         : callfuncN_selector(FlightRecorder::onFlown);
        // 5 points: 100 ms each, then 250 ms to (0, 0).
        fly->flyFlowPanMove(coin, Vec2(200, 200), 100, 4, Vec2(0, 0), 1, 0.5f, 0, 90, 250, false, target, selector);

        std::vector<Vec2> visited;
        // A frame is 62.5 ms and a point lasts 100 ms, so a position can be seen in two frames
        // running and is then recorded once. The limit of 12 frames, 750 ms, exceeds the 500 ms of
        // the arc and stops the loop if the list never empties.
        for (int frame = 0; frame < 12 && !fly->getPoints().empty(); ++frame) {
            step(1.f / 16);
            if (visited.empty() || !(visited.back() == coin->getPosition())) visited.push_back(coin->getPosition());
        }
        ASSERT_EQ(visited.size(), 5u) << "every arc point in turn";
        // The middle point, at 45 degrees: 200 + 100 * 0.707 = 270.711. The last one, at 90
        // degrees, has y = 200 + 100 * 0.5 = 250.
        EXPECT_NEAR(visited[2].x, 270.711f, 1e-3);
        EXPECT_NEAR(visited[4].y, 250.f, 1e-3);
        EXPECT_EQ(coin->getOpacity(), 255) << "opaque while flying";
        // Covers the 250 ms to the target and leaves time for the callback.
        runFor(0.5, 1.f / 16);
        EXPECT_EQ(coin->getPosition(), Vec2(0, 0));
        EXPECT_EQ(coin->getOpacity(), 0);
        if (c.removeWhenDone) {
            EXPECT_EQ(coin->getParent(), nullptr);
        } else {
            // Compares the whole list, so a callback that comes twice fails too.
            EXPECT_EQ(recorder->flown, (std::vector<engine::Node*>{coin}));
            EXPECT_EQ(coin->getParent(), scene);
            // The recorder leaves the coin in the scene, so the test takes it out before the next
            // row.
            coin->removeFromParent();
        }
        fly->removeFromParent();
    }
}

TEST_F(EffectHelpersTest, FlightSurvivesItsNodeAndItselfGoingAway) {
    // The flown node loses its parent mid-arc: the flight keeps it until it lands.
    auto* fly = NodeFlyFlowPanMove::create();
    scene->addChild(fly);
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    engine::Node* coin = engine::Node::create();
    holder->addChild(coin);
    // Null target and selector ask for a flight without a callback; landing must cope with that.
    fly->flyFlowPanMove(coin, Vec2(), 10, 4, Vec2(1, 1), 1, 1, 0, 90, 100, false, nullptr, nullptr);
    step(1.f / 16);
    holder->removeFromParent();
    runFor(1.0, 1.f / 16);
    // An empty list shows that the arc was played to its end and didn't stop when the node lost
    // its parent.
    EXPECT_TRUE(fly->getPoints().empty());

    // The flight itself goes mid-arc: nothing of it runs afterwards.
    auto* second = NodeFlyFlowPanMove::create();
    scene->addChild(second);
    engine::Node* gem = engine::Node::create();
    scene->addChild(gem);
    second->flyFlowPanMove(gem, Vec2(), 10, 4, Vec2(1, 1), 1, 1, 0, 90, 100, false, nullptr, nullptr);
    step(1.f / 16);
    // Taken after one frame, with most of the arc still ahead, so any later step of the flight
    // would change it.
    const Vec2 at = gem->getPosition();
    second->removeFromParent();
    runFor(1.0, 1.f / 16);
    EXPECT_EQ(gem->getPosition(), at);
}

// ---- particles ----

class ParticleEffectTest : public EffectHelpersTest {
protected:
    // useOwnResources() comes before the writes, so the two files land in the test's own
    // resources.
    void SetUp() override {
        EffectHelpersTest::SetUp();
        useOwnResources();
        // Three particles emitted over 0.25 s, each living 0.25 s: the effect is over after 0.5 s
        // at the latest, and the waits below build on that.
        writeResource("fx/puff.plist", "<plist><dict><key>maxParticles</key><integer>3</integer>"
                                       "<key>duration</key><real>0.25</real>"
                                       "<key>particleLifespan</key><real>0.25</real>"
                                       "<key>speed</key><real>10</real></dict></plist>");
        // Cut off after a key, with neither a value nor the closing tags.
        writeResource("fx/broken.plist", "<plist><dict><key>maxParticles</key>");
    }
};

// Works through where the particle system ends up: on the given parent, otherwise on layer 3 of
// the stack, otherwise nowhere, with a null effect and a logged reason.
TEST_F(ParticleEffectTest, WhereTheParticlesGo) {
    enum Where { PARENT, LAYER3, NOWHERE };
    const struct {
        const char* name;
        bool layersSet, layersAdded, parentGiven;
        const char* file;
        Where where;
        const char* logged;
    } cases[] = {
        {"given parent, no layer stack", false, false, true, "fx/puff.plist", PARENT, nullptr},
        {"given parent wins over the stack", true, true, true, "fx/puff.plist", PARENT, nullptr},
        {"no parent: layer 3 of the stack", true, true, false, "fx/puff.plist", LAYER3, nullptr},
        {"no parent, no stack", false, false, false, "fx/puff.plist", NOWHERE, "no parent and no layer 3"},
        {"no parent, stack without layers", true, false, false, "fx/puff.plist", NOWHERE, "no parent and no layer 3"},
        {"missing file", true, true, true, "fx/none.plist", NOWHERE, "no particles from fx/none.plist"},
        {"broken file", true, true, true, "fx/broken.plist", NOWHERE, "no particles from fx/broken.plist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        // Each row has its own stack rather than the fixture's, so that a stack without layers can
        // be tried too.
        fr::LayerMgr stack;
        if (c.layersAdded) stack.addLayers(scene);
        layerMgr = c.layersSet ? &stack : nullptr;
        // Made even when it isn't passed in, so the failing rows can check that nothing was
        // attached to it.
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent);

        ParticleEffect* effect = ParticleEffect::create(c.file, c.parentGiven ? parent : nullptr);
        engine::Node* expected = c.where == PARENT ? parent : c.where == LAYER3 ? stack.getLayerByIndex(3) : nullptr;
        if (c.where == NOWHERE) {
            EXPECT_EQ(effect, nullptr);
            EXPECT_TRUE(log->contains(c.logged));
            // Particle systems carry tag 42. A failed create must not leave a half-built one on
            // the parent.
            EXPECT_EQ(parent->getChildByTag(42), nullptr);
        } else {
            ASSERT_NE(effect, nullptr);
            engine::ParticleSystem* system = effect->getParticleSystem();
            ASSERT_NE(system, nullptr);
            EXPECT_EQ(system->getParent(), expected);
            EXPECT_EQ(expected->getChildByTag(42), system);
            EXPECT_EQ(system->getPosition(), Vec2(0, 0));
            EXPECT_TRUE(system->isAutoRemoveOnFinish());
            EXPECT_TRUE(system->isBlendAdditive());
            EXPECT_EQ(system->getPositionType(), engine::ParticleSystem::PositionType::FREE);
            // Twice the longest life of the effect, so it must have removed itself by then.
            runFor(1.0, 1.f / 16);
            EXPECT_EQ(expected->getChildByTag(42), nullptr) << "gone when finished";
        }
        // stack dies at the end of this pass, so the global must not keep pointing at it.
        layerMgr = nullptr;
        parent->removeFromParent();
        // The layers hang on the scene and would outlast the stack, piling up from row to row. The
        // index lookup gives null in rows that added none.
        for (int i = 0; i < fr::LayerMgr::kLayerCount; ++i)
            if (auto* l = stack.getLayerByIndex(i)) l->removeFromParent();
    }
}

// Removing the parent takes the system off stage but doesn't destroy it, because the effect still
// holds it.
TEST_F(ParticleEffectTest, ParticlesOutliveTheirParent) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    engine::RefPtr<ParticleEffect> effect(ParticleEffect::create("fx/puff.plist", parent));
    ASSERT_TRUE(effect);
    // 2 / 16 s = 125 ms. With three particles spread over 250 ms one comes out about every 83 ms,
    // so one is out and the second isn't due yet.
    step(1.f / 16, 2); // one particle out
    ASSERT_EQ(effect->getParticleSystem()->particleCount(), 1);
    parent->removeFromParent();
    // Twice the life of a particle. If the system were still updated, its particle would have died
    // and the count below would differ.
    runFor(0.5, 1.f / 16);
    EXPECT_EQ(effect->getParticleSystem()->getParent(), nullptr);
    EXPECT_EQ(effect->getParticleSystem()->particleCount(), 1) << "off stage: frozen, not freed";
}

// ---- fly text ----

TEST_F(EffectHelpersTest, FlyTextNeedsItsLayer) {
    const struct {
        const char* name;
        bool layersSet;
        // Layer 2 exists and fails in its row just because no stack is set. 7 is one past the last
        // index, 6.
        int layer;
    } cases[] = {{"no layer stack", false, 2}, {"no such layer", true, 7}, {"negative layer", true, -1}};
    // Builds the layers once; the rows then merely point the global at them or away from them.
    useLayers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layerMgr = c.layersSet ? &layers : nullptr;
        log->clear();
        EXPECT_EQ(TextFlyEffect::create(Vec2(10, 10), "+5", c.layer), nullptr);
        EXPECT_TRUE(log->contains("TextFlyEffect: no layer " + std::to_string(c.layer)));
    }
}

// Checks the two phases in order: 1.5 s rising by 50, from y = 80 to 130, then 0.5 s fading, after
// which the label leaves its layer.
TEST_F(EffectHelpersTest, FlyTextRisesFadesAndGoes) {
    useLayers();
    fr::Layer* layer = layers.getLayerByIndex(2);
    TextFlyEffect* effect = TextFlyEffect::create(Vec2(100, 80), "+25", 2);
    ASSERT_NE(effect, nullptr);
    LabelBM* label = effect->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), layer);
    EXPECT_EQ(label->getString(), "+25");
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getPosition(), Vec2(100, 80));

    // The layer drops the label at the end, and it is still looked at after that.
    engine::RefPtr<engine::Node> keep(label);
    step(1.f / 16, 24); // 1.5 s
    EXPECT_NEAR(label->getPositionY(), 130.f, 1e-3) << "up by 50";
    EXPECT_EQ(label->getPositionX(), 100.f);
    EXPECT_EQ(label->getOpacity(), 255) << "fading only after the rise";
    EXPECT_EQ(label->getParent(), layer);
    // The fade plus two spare frames, so that the removal following it has run as well.
    runFor(0.5 + 1.f / 8, 1.f / 16);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(label->getParent(), nullptr) << "taken off its layer";
}

} // namespace
