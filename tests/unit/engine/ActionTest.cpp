/*
 * Runs timed actions on scene nodes by stepping the frame clock by hand, then checks where nodes
 * end up, which callbacks fired and in what order. A test builds nodes, starts actions on them and
 * advances time through the fixture; the director's action manager moves the actions on, so
 * nothing happens between steps. Later tests remove nodes or actions while others are still
 * running, and compare the labels that the surviving callbacks push into a shared vector. That
 * vector must outlive the actions writing to it.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

#include <functional>
#include <vector>

namespace {

// Gives each test a running scene. Nodes added under it are on stage, which their actions need in
// order to advance.
class ActionTest : public testing_support::AppFixture {
protected:
    engine::Scene* scene = nullptr;
    void SetUp() override {
        AppFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
};

TEST_F(ActionTest, SequenceRunsItsPartsOnTheFrameClock) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    int called = 0;
    int calledAtFrame = -1;
    // The callback captures this by reference, so it records the number of the frame that is being
    // stepped when it fires.
    int frame = 0;
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.8f), engine::FadeTo::create(0.5f, 50), engine::CallFunc::create([&] {
             ++called;
             calledAtFrame = frame;
         })}));
    // 0.8 s is 48 frames and 0.5 s is 30, hence frame 78. The 22 frames left over show that the
    // callback fires once and that the finished sequence is dropped from the node.
    for (frame = 1; frame <= 100; ++frame) step(1.f / 60);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(calledAtFrame, 78) << "0.8 s + 0.5 s at 60 frames a second";
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, IntervalsLandExactlyOnTheirEnd) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->setPosition(10, 10);
    node->runAction(engine::Spawn::create({engine::MoveTo::create(0.7f, engine::Vec2(110, -40)),
                                           engine::ScaleTo::create(0.12f, 2.f), engine::RotateBy::create(0.5f, 90.f)}));
    // Half of the 0.7 s move: x goes from 10 to 110, so it stands at 60. The 0.12 s scale is
    // already over and must hold at 2 rather than overshoot.
    step(0.35f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.f);
    EXPECT_FLOAT_EQ(node->getScale(), 2.f);
    // Brings the total to 1.35 s, well past every duration, so the end values must be clamped and
    // exact.
    step(1.f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 110.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), -40.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.f);
}

TEST_F(ActionTest, RepeatForeverKeepsGoingAndStopsWithItsNode) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    int beats = 0;
    auto* seq = engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([&] { ++beats; })});
    node->runAction(engine::RepeatForever::create(seq));
    step(0.1f, 10);
    EXPECT_EQ(beats, 10);
    node->removeFromParentAndCleanup(true);
    step(0.1f, 10);
    EXPECT_EQ(beats, 10) << "cleanup stops the node's actions";
}

// The node is removed from inside its own action's step, with a move still to come in the
// sequence. The remaining frames check that nothing goes on using the node afterwards.
TEST_F(ActionTest, CallbackMayRemoveItsOwnNode) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(
        engine::Sequence::create({engine::CallFunc::create([node] { node->removeFromParentAndCleanup(true); }),
                                  engine::MoveBy::create(1.f, engine::Vec2(5, 5))}));
    step(1.f / 60, 5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStage) {
    auto* node = engine::Node::create();
    // No parent holds the node during the first step, so the test keeps its own reference until
    // the end.
    node->retain();
    node->runAction(engine::MoveBy::create(0.5f, engine::Vec2(100, 0)));
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    scene->addChild(node);
    // Only time on stage counts: 0.25 s of the 0.5 s move gives x = 50. Had the earlier step
    // counted too, x would be 100.
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    node->release();
}

} // namespace

namespace {

// Removing every action can free a node whose children run actions of their own: their removal
// runs in the middle of the walk and must not free what the walk still holds.
TEST_F(ActionTest, RemovingEveryActionSurvivesNodesFreedOnTheWay) {
    auto* holder = engine::Node::create();
    scene->addChild(holder);
    auto* kept = engine::Node::create(); // only the callback keeps it alive
    kept->retain();
    auto* child = engine::Node::create();
    kept->addChild(child);
    child->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 90.f)));
    kept->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 90.f)));
    // The ten-second delay keeps the callback from firing in the single frame below, so it still
    // holds its target when all actions are removed.
    holder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(10.f), engine::CallFunc::create(kept, callfunc_selector(engine::Node::onExit))}));
    kept->release();
    step(1.f / 60);
    engine::Director::getInstance()->getActionManager()->removeAllActions();
    EXPECT_EQ(holder->numberOfRunningActions(), 0u);
    // One more frame after the removal, to show that the manager can still be stepped.
    step(1.f / 60);
}

} // namespace

namespace {

// Stopping a node's actions, or losing the node, stops those actions only: every other node's
// keep their turns in the order they were started, and a node whose last action stopped starts
// afresh (its pause gone with it) when it runs the next one.
struct Removal {
    const char* name;
    // Nodes are labelled 0 to nodes - 1, each with one beating action tagged 1.
    int nodes;
    // May free a node: it sets its slot to null then.
    std::function<void(std::vector<engine::Node*>&, std::vector<int>&)> act;
    std::vector<int> beats; // who beat in the next frame, in order
};

// Starts an endless action that pushes label every 0.1 s. It holds beats by reference, so the
// vector must live until the action is stopped; the tag lets a case stop this action and leave the
// node's others running.
engine::Action* beat(engine::Node* node, std::vector<int>& beats, int label, int tag) {
    auto* a = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([&beats, label] { beats.push_back(label); })}));
    a->setTag(tag);
    return node->runAction(a);
}

// The labels left when three nodes in four are stopped, then the late starter: for 40 that is 0,
// 4, up to 36, then 101.
std::vector<int> everyFourth(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; i += 4) out.push_back(i);
    out.push_back(101);
    return out;
}

TEST_F(ActionTest, StoppingActionsStopsThoseOnly) {
    const Removal cases[] = {
        {"one of a node's two actions",
         3,
         [](auto& n, auto& beats) {
             // The second action starts before the first stops, so the node is never without one
             // and keeps its turn between 0 and 2.
             beat(n[1], beats, 11, 2);
             n[1]->stopActionByTag(1);
         },
         {0, 11, 2}},
        {"the one action given", 3, [](auto& n, auto&) { n[1]->stopAction(n[1]->getActionByTag(1)); }, {0, 2}},
        {"all of a node's actions", 3, [](auto& n, auto&) { n[1]->stopAllActions(); }, {0, 2}},
        {"removed with clean-up", 3, [](auto& n, auto&) { n[1]->removeFromParentAndCleanup(true); }, {0, 2}},
        {"off the stage, waiting",
         3,
         [](auto& n, auto&) {
             // Defers the last release, so the node outlives its removal and its action waits
             // instead of being freed with it.
             n[1]->retain();
             n[1]->autorelease();
             n[1]->removeFromParentAndCleanup(false);
         },
         {0, 2}},
        {"the node freed",
         3,
         [](auto& n, auto&) {
             n[1]->removeFromParentAndCleanup(false); // its parent's reference was the last
             n[1] = nullptr;
         },
         {0, 2}},
        {"an emptied paused node starts afresh",
         3,
         [](auto& n, auto& beats) {
             // Here the node is emptied before the new action starts, so it loses its old turn and
             // label 11 comes after 2. It beats at all only because the pause went too.
             n[1]->pauseSchedulerAndActions();
             n[1]->stopActionByTag(1);
             beat(n[1], beats, 11, 2);
         },
         {0, 2, 11}},
        {"a node stopped by another's step",
         3,
         [](auto& n, auto&) {
             engine::Node* victim = n[2];
             // Node 0 is stepped before node 2, so the victim is stopped in the same frame before
             // its turn and 2 never appears.
             n[0]->runAction(engine::CallFunc::create([victim] { victim->stopAllActions(); }));
         },
         {0, 1}},
        {"most of many, then one more", 40,
         [](auto& n, auto& beats) {
             for (size_t i = 0; i < n.size(); ++i)
                 if (i % 4 != 0) n[i]->stopAllActions();
             beat(n[1], beats, 101, 1);
         },
         everyFourth(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> beats;
        std::vector<engine::Node*> nodes;
        auto* holder = engine::Node::create();
        scene->addChild(holder);
        for (int i = 0; i < c.nodes; ++i) {
            auto* node = engine::Node::create();
            holder->addChild(node);
            beat(node, beats, i, 1);
            nodes.push_back(node);
        }
        c.act(nodes, beats);
        // One frame as long as the delay, so each action still running beats exactly once.
        step(0.1f);
        EXPECT_EQ(beats, c.beats);
        // Clean-up stops the actions under holder before beats, which their callbacks refer to,
        // goes out of scope.
        holder->removeFromParentAndCleanup(true);
    }
}

} // namespace
