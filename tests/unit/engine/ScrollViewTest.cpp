/*
 * Puts a scroll view on a stage and feeds it touches through down, move and up, then reads back
 * its offset, zoom and drag state. The window is 100 by 400 at (50, 50) and the container 100 by
 * 1000, so the vertical offset runs from 400 - 1000 = -600 up to 0. The expected offsets and
 * visibilities follow from these sizes, so changing them in SetUp changes the numbers in the
 * tests.
 */
#include "EngineStage.h"

#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::Vec2;

class ScrollViewTest : public engine_test::EngineStage {
protected:
    void SetUp() override {
        // The base class goes first, because the scene used below is inherited from it.
        EngineStage::SetUp();
        view = ScrollView::create(Size(100, 400));
        view->setPosition(Vec2(50, 50));
        view->setContainerSize(Size(100, 1000));
        scene->addChild(view);
    }
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAnchoredAtTheirCorner) {
    auto* child = engine::Node::create();
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->addChild(child, 3, 7);
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_EQ(child->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(view->getContainer()->getChildByTag(7), child);
}

TEST_F(ScrollViewTest, ClaimsOnlyTouchesInsideTheWindow) {
    // The window starts at (50, 50), so (10, 10) misses it and (60, 100) hits it.
    down(10, 10);
    EXPECT_TRUE(view->getTouches().empty());
    EXPECT_FALSE(view->isDragging());
    down(60, 100, 1);
    EXPECT_EQ(view->getTouches().size(), 1u);
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
}

TEST_F(ScrollViewTest, VerticalDragMovesOnlyY) {
    view->setDirection(ScrollView::Direction::VERTICAL);
    auto* t = down(60, 100);
    // The finger moves by (20, 30); the vertical direction drops the 20. An offset of 30 is
    // already past the upper bound of 0, which a drag may do while bouncing is on.
    move(t, 80, 130);
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 30));
    up(t, 80, 130);
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(view->getTouches().empty());
}

TEST_F(ScrollViewTest, WithoutBounceTheOffsetStaysInBounds) {
    view->setBounceable(false);
    view->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(0, -900));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, ReleasedOutOfBoundsComesBack) {
    view->setDirection(ScrollView::Direction::VERTICAL);
    auto* t = down(60, 100);
    move(t, 60, 140);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 40));
    up(t, 60, 140);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, DisablingTouchEndsTheDrag) {
    auto* t = down(60, 100);
    move(t, 60, 110);
    // No finger is lifted here, so the call itself has to clear the touches and both flags.
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_TRUE(view->getTouches().empty());
    EXPECT_FALSE(dispatcher()->isRegistered(view));
}

TEST_F(ScrollViewTest, PinchZoomsWithinLimits) {
    view->setMinScale(0.5f);
    view->setMaxScale(2.f);
    auto* a = down(60, 100, 1);
    auto* b = down(80, 100, 2);
    EXPECT_FALSE(view->isDragging());
    // The fingers go from 20 apart to 40, which doubles the scale to 2. The next move makes it 140
    // apart, and the upper limit holds the scale at 2.
    move(b, 100, 100);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
    move(b, 200, 100);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
    up(a, 60, 100);
    up(b, 200, 100);
}

TEST_F(ScrollViewTest, NodeVisibilityFollowsTheOffset) {
    auto* far = engine::Node::create();
    far->setContentSize(Size(10, 10));
    far->setPosition(Vec2(0, 900));
    view->addChild(far);
    EXPECT_FALSE(view->isNodeVisible(far));
    // At offset 0 the window shows container heights 0 to 400, which leaves out the node at 900.
    // At -600 it shows 600 to 1000, and the node lands at 300 in the window.
    view->setContentOffset(Vec2(0, -600));
    EXPECT_TRUE(view->isNodeVisible(far));
}

} // namespace
