/*
 * Checks the basic duties of a node: child order, reference counts, entering and leaving the
 * stage, transforms, opacity and the text dump. Nodes from create() belong to the autorelease pool
 * until the frame ends, so a test that steps must retain a node or add it to a kept parent before
 * it goes on using it. Scene changes also take effect at the end of a frame, which is why some
 * checks come both before and after step().
 */
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/AppFixture.h"

#include <algorithm>
#include <vector>

namespace {

class NodeTest : public testing_support::AppFixture {};

TEST_F(NodeTest, ChildrenOrderByZOrderThenArrival) {
    auto* parent = engine::Node::create();
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    auto* c = engine::Node::create();
    parent->addChild(a, 5, 1);
    parent->addChild(b, 0, 2);
    parent->addChild(c, 5, 3);
    ASSERT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    // The z-order stays 5, yet the call counts as a new arrival, so a moves behind c, its equal.
    parent->reorderChild(a, 5); // re-arrives after c
    EXPECT_EQ(parent->getChildren()[2], a);
    EXPECT_EQ(parent->getChildByTag(3), c);
    parent->bringChildToFront(b);
    EXPECT_EQ(parent->getChildren()[2], b);
    // The highest z-order among the children was 5, so b gets 5 + 1 to stand after all of them.
    // The repeat below must not climb to 7.
    EXPECT_EQ(b->getZOrder(), 6);
    parent->bringChildToFront(b); // already in front: stays as it is
    EXPECT_EQ(b->getZOrder(), 6);
    parent->removeChildByTag(3);
    EXPECT_EQ(parent->getChildByTag(3), nullptr);
}

// Many adds and moves among few z-orders, checked after each step against the order sorted from
// scratch: by z-order, then by the order the children arrived or last moved in.
TEST_F(NodeTest, ChildrenStayOrderedThroughAddsAndMoves) {
    auto* parent = engine::Node::create();
    std::vector<engine::Node*> arrived; // oldest first
    // A fixed seed gives the same 300 steps on each run, so a failing step number can be
    // reproduced.
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        // Takes the upper bits, as the low bits of such a generator repeat after a short cycle. n
        // must not be 0.
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 300; ++step) {
        const int z = static_cast<int>(next(5)) - 2;
        // The empty check comes first, so the first step adds a child and next() below is never
        // asked for a number under 0 children. Later, about two steps in three add.
        if (arrived.empty() || next(3) != 0) {
            auto* child = engine::Node::create();
            parent->addChild(child, z);
            arrived.push_back(child);
        } else {
            engine::Node* child = arrived[next(static_cast<unsigned>(arrived.size()))];
            switch (next(3)) {
            case 0: parent->reorderChild(child, z); break;
            case 1: child->setZOrder(z); break;
            default: parent->bringChildToFront(child); break;
            }
            // Each of the three moves counts as a new arrival, even when the z-order does not
            // change, so the child goes to the end of the list.
            arrived.erase(std::find(arrived.begin(), arrived.end(), child));
            arrived.push_back(child);
        }
        std::vector<engine::Node*> expected = arrived;
        // The sort must be stable: children with equal z-order have to keep the order they have in
        // arrived.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const engine::Node* a, const engine::Node* b) { return a->getZOrder() < b->getZOrder(); });
        ASSERT_EQ(parent->getChildren(), expected) << "after step " << step;
    }
}

TEST_F(NodeTest, RetainCountsAreExactAndThePoolDrainsEachFrame) {
    auto* node = engine::Node::create();
    EXPECT_EQ(node->retainCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(node));
    node->retain();
    auto* parent = engine::Node::create();
    // Kept by the test, since the pool drain in step() would otherwise free the parent and its
    // child list.
    parent->retain();
    parent->addChild(node);
    // One reference each for the pool, the test and the parent. The drain takes the first,
    // removeChild() the third, and the test's own release() ends the node.
    EXPECT_EQ(node->retainCount(), 3u);
    step(1.f / 60); // pool drained
    EXPECT_EQ(node->retainCount(), 2u);
    parent->removeChild(node, true);
    EXPECT_EQ(node->retainCount(), 1u);
    node->release();
    parent->release();
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    auto* scene = engine::Scene::create();
    auto* child = engine::Node::create();
    // Keeps the child readable after the old scene has been replaced and let go.
    child->retain();
    scene->addChild(child);
    EXPECT_FALSE(child->isRunning());
    engine::Director::getInstance()->runWithScene(scene);
    EXPECT_TRUE(child->isRunning());
    auto* late = engine::Node::create();
    child->addChild(late);
    // A node added under a running one enters at once, without waiting for a frame.
    EXPECT_TRUE(late->isRunning());
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    EXPECT_TRUE(child->isRunning()) << "the switch happens at the end of the frame";
    step(1.f / 60);
    EXPECT_FALSE(child->isRunning());
    child->release();
}

TEST_F(NodeTest, TransformsPlaceAnchorsAndConvertPoints) {
    auto* parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.f);
    auto* child = engine::Node::create();
    child->setContentSize(engine::Size(20, 10));
    child->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);
    // Given in the parent's space, so the parent's scale plays no part: the left edge is 10 - 0.5
    // * 20 = 0 and the bottom 10 - 0.5 * 10 = 5.
    engine::Rect box = child->boundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 0.f);
    EXPECT_FLOAT_EQ(box.getMinY(), 5.f);
    EXPECT_FLOAT_EQ(box.size.width, 20.f);
    // The child's corner lies at (0,5) in the parent, which scales by 2 and adds (100,50), giving
    // (100,60).
    engine::Vec2 world = child->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(world.x, 100.f);
    EXPECT_FLOAT_EQ(world.y, 60.f);
    engine::Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0.f, 1e-4);
    EXPECT_NEAR(back.y, 0.f, 1e-4);
    child->setRotation(90); // clockwise
    // The point (20,5) is 10 to the right of the anchor. A quarter turn clockwise puts it 10
    // below, at (10,0) in the parent, so in the world at (100 + 2 * 10, 50).
    engine::Vec2 corner = child->convertToWorldSpace(engine::Vec2(20, 5));
    EXPECT_NEAR(corner.x, 120.f, 1e-3);
    EXPECT_NEAR(corner.y, 50.f, 1e-3);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenAsked) {
    auto* parent = engine::Node::create();
    auto* child = engine::Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    // Without cascading, the parent's 128 does not reach the child, which shows its own 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // The two are multiplied as fractions of 255: 128 * 128 / 255 is 64.25, cut to 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, SceneDumpIsDeterministicText) {
    auto* scene = engine::Scene::create();
    auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 100, 50);
    layer->setName("curtain");
    scene->addChild(layer, 3, 7);
    auto* hidden = engine::Node::create();
    hidden->setVisible(false);
    layer->addChild(hidden);
    engine::Director::getInstance()->runWithScene(scene);
    // Values at their default are left out: the plain child shows no name, tag, z or anchor, while
    // the layer shows each one that was set. Position and size are printed for every node here.
    EXPECT_EQ(engine::Director::getInstance()->dumpScene(),
              "Scene pos=(0,0) size=(800,480) anchor=(0.5,0.5)\n"
              "  LayerColor name=\"curtain\" tag=7 z=3 pos=(0,0) size=(100,50) anchor=(0.5,0.5) opacity=128 "
              "color=(0,0,0)\n"
              "    Node pos=(0,0) size=(0,0) hidden\n");
}

} // namespace
