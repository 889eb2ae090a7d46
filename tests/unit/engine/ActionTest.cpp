#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

namespace {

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
    int frame = 0;
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.8f), engine::FadeTo::create(0.5f, 50), engine::CallFunc::create([&] {
             ++called;
             calledAtFrame = frame;
         })}));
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
    step(0.35f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.f);
    EXPECT_FLOAT_EQ(node->getScale(), 2.f);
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
    node->retain();
    node->runAction(engine::MoveBy::create(0.5f, engine::Vec2(100, 0)));
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    scene->addChild(node);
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
    holder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(10.f), engine::CallFunc::create(kept, callfunc_selector(engine::Node::onExit))}));
    kept->release();
    step(1.f / 60);
    engine::Director::getInstance()->getActionManager()->removeAllActions();
    EXPECT_EQ(holder->numberOfRunningActions(), 0u);
    step(1.f / 60);
}

} // namespace
