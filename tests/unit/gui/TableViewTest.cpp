/*
 * Drives a TableView from a small data source and checks which cells it lays out, where they sit,
 * how they are reused and how touches reach them. Source serves as data source and delegate at
 * once: the table asks it for the count, the size and the cells, and reports a tapped cell back
 * into a list that the tests read. A table shows a changed count after reloadData, so the tests
 * set the count first and then load. ButtonRows puts a button into each cell, for the cases where
 * the button and the scrolling list both want the same touch.
 */
#include "LayoutStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

// Cells 100 x 40 in a 100 x 100 window; counts the cells it had to make.
class Source : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    int count = 10;
    int made = 0;
    std::vector<int> touched;
    Size cellSizeForTable(TableView*) override { return Size(100, 40); }
    int numberOfCellsInTableView(TableView*) override { return count; }
    // Takes a queued cell before making one, so made rises only when the queue is empty. The index
    // is not used: the cells have no content, and the table numbers them itself, as shown and
    // tableCellTouched rely on.
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

class TableViewTest : public layout_test::LayoutStage {
protected:
    // The delegate and the fill order are set before reloadData, so the first layout already
    // follows them. The table lies at the origin, which makes window and scene coordinates equal.
    TableView* makeTable(TableView::VerticalFillOrder order) {
        TableView* t = TableView::create(&source, Size(100, 100));
        t->setDelegate(&source);
        t->setVerticalFillOrder(order);
        t->setPosition(Vec2(0, 0));
        scene->addChild(t);
        t->reloadData();
        return t;
    }
    // Keeps the order of getCellsUsed, so a comparison with {0, 1, 2} checks the order of the
    // cells as well as which ones are there.
    std::vector<int> shown(TableView* t) {
        std::vector<int> out;
        for (TableViewCell* c : t->getCellsUsed()) out.push_back(c->getIdx());
        return out;
    }
    Source source;
};

// Ten cells of 40 make a list 400 high with y growing upwards. Top-down puts cell 0 at 400 - 40 =
// 360 and cell 1 at 320; bottom-up puts them at 0 and 40.
struct FillCase {
    const char* what;
    TableView::VerticalFillOrder order;
    float cell0Y, cell1Y;
};

TEST_F(TableViewTest, CellsAreLaidOutByIndexInTheFillOrder) {
    const FillCase cases[] = {
        {"top-down: the first cell at the top of the 400-high list", TableView::VerticalFillOrder::TOP_DOWN, 360, 320},
        {"bottom-up: the first cell at the bottom", TableView::VerticalFillOrder::BOTTOM_UP, 0, 40},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        TableView* t = makeTable(c.order);
        ASSERT_NE(t->cellAtIndex(0), nullptr);
        EXPECT_FLOAT_EQ(t->cellAtIndex(0)->getPosition().y, c.cell0Y);
        EXPECT_FLOAT_EQ(t->cellAtIndex(1)->getPosition().y, c.cell1Y);
        // Three cells of 40 cover the 100-high window at the start.
        EXPECT_EQ(shown(t), (std::vector<int>{0, 1, 2}));
        // Takes the table out before the next case puts another one in the same place.
        t->removeFromParent();
    }
}

TEST_F(TableViewTest, TopDownFewCellsStartAtTheWindowTop) {
    source.count = 1;
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    ASSERT_NE(t->cellAtIndex(0), nullptr);
    // The position is turned into scene coordinates because the container may itself be shifted
    // inside the window. One cell of 40 under the top edge at 100 has its lower edge at 60.
    Vec2 world = t->getContainer()->convertToWorldSpace(t->cellAtIndex(0)->getPosition());
    EXPECT_FLOAT_EQ(world.y, 60);
}

TEST_F(TableViewTest, HorizontalCellsGoLeftToRight) {
    TableView* t = TableView::create(&source, Size(150, 40));
    t->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scene->addChild(t);
    t->reloadData();
    ASSERT_NE(t->cellAtIndex(1), nullptr);
    EXPECT_FLOAT_EQ(t->cellAtIndex(1)->getPosition().x, 100);
    // The window is 150 wide and the cells 100: cell 1 starts at 100 and is half in view, cell 2
    // would start at 200 and is not needed.
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1}));
}

TEST_F(TableViewTest, CellsScrolledOutAreReused) {
    TableView* t = makeTable(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(source.made, 3);
    // Scrolled up by 200: cells 5 to 7 are in the window, the first three went to the queue and
    // came back for them.
    t->setContentOffset(Vec2(0, -200));
    // The window now covers 200 to 300 of the list. Cell 5 spans 200 to 240, and cell 7 starts at
    // 280 and sticks out above, so three cells are enough again.
    EXPECT_EQ(shown(t), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(source.made, 3);
    // An index outside the window has no cell, even though it is a valid row of the source.
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    EXPECT_FLOAT_EQ(t->cellAtIndex(5)->getPosition().y, 200);
}

TEST_F(TableViewTest, EmptySourceShowsNothing) {
    source.count = 0;
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_TRUE(t->getCellsUsed().empty());
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    // The point lies inside the window, but with no rows it must not be taken for row 0.
    EXPECT_EQ(t->indexFromOffset(Vec2(10, 90)), TableViewCell::kNoIndex);
    // A tap on the empty window touches nothing.
    auto* f = down(50, 50);
    up(f, 50, 50);
    EXPECT_TRUE(source.touched.empty());
}

TEST_F(TableViewTest, ReloadWithFewerCellsDropsTheOthers) {
    TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
    // The smallest offset, 100 - 400 = -300, shows the top of the list. Adding 200 brings 100 to
    // 200 of the list into view, where cell 5 sits at 160 and cell 7 at 80.
    t->setContentOffset(Vec2(0, t->minContainerOffset().y + 200)); // cells 5..7
    source.count = 2;
    t->reloadData();
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1}));
    EXPECT_EQ(t->cellAtIndex(5), nullptr);
    EXPECT_EQ(t->getContainer()->getChildrenCount(), 2u);
    // The three cells in use went to the queue and two came back for the new rows, which leaves
    // one.
    EXPECT_EQ(t->getReuseQueueSize(), 1u);
    // The two rows are 80 high, less than the window, so they hang from its top: 100 - 40 = 60.
    EXPECT_FLOAT_EQ(t->cellAtIndex(0)->getPosition().y, 60);
}

// Heights are counted from the window's bottom. Top-down, cell 0 spans 60 to 100 and is hit at 90;
// cell 2 spans -20 to 20 and is hit at 10.
struct TouchCase {
    const char* what;
    float downY, moveY, upY; // moveY < 0: no move
    std::vector<int> touched;
};

TEST_F(TableViewTest, ATapWithoutMovingTouchesTheCell) {
    const TouchCase cases[] = {
        {"a tap on the top cell (top-down)", 90, -1, 90, {0}},
        {"a tap on the third cell", 10, -1, 10, {2}},
        {"a drag touches nothing", 90, 50, 50, {}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The source belongs to the fixture and outlives each table, so the touches of the case
        // before are dropped here.
        source.touched.clear();
        TableView* t = makeTable(TableView::VerticalFillOrder::TOP_DOWN);
        auto* f = down(50, c.downY);
        if (c.moveY >= 0) move(f, 50, c.moveY);
        up(f, 50, c.upY);
        EXPECT_EQ(source.touched, c.touched);
        t->removeFromParent();
    }
}

// Cells as above, each with a 40 x 20 button in its middle; records which row's button fired what.
// Ref first: the buttons call back through a pointer to a member of Ref.
class ButtonRows : public engine::Ref, public Source {
public:
    std::vector<std::pair<int, int>> fired; // (row, control event)
    // The button is made together with the cell and stays on it through reuse, so its handler is
    // added once and one tap is not recorded twice.
    TableViewCell* tableCellAtIndex(TableView* table, int idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            fr::Button* b = fr::Button::create(engine::Sprite::createWithSpriteFrameName("row_button.png"));
            b->setPosition(Vec2(50, 20));
            b->addTargetWithActionForControlEvents(this, static_cast<engine::SEL_ControlHandler>(&ButtonRows::on),
                                                   1 | 32 | 64 | 128);
            cell->addChild(b, 0, kButtonTag);
        }
        cell->setIdx(idx);
        return cell;
    }
    // Finds the row through the button's parent, so the button must be a direct child of its cell.
    // A reused cell then answers with the index it has now.
    void on(engine::Ref* sender, unsigned event) {
        auto* cell = static_cast<engine::Node*>(sender)->getParent();
        fired.emplace_back(static_cast<TableViewCell*>(cell)->getIdx(), static_cast<int>(event));
    }
    static constexpr int kButtonTag = 7;
};

// The first point is the touch down, the last the touch up and those between are moves, so a path
// of two points is a tap without a move.
struct RowButtonCase {
    const char* what;
    std::vector<Vec2> path; // down, moves, up
    std::vector<std::pair<int, int>> fired;
    bool scrolled;
};

TEST_F(TableViewTest, RowButtonsAnswerOnlyInsideTheWindowAndNotToADrag) {
    // The window is (0, 0) to (100, 100); row 0's button spans y 70..90, row 2's -10..10: its
    // lower half is scrolled out of sight.
    const RowButtonCase cases[] = {
        {"a tap on a shown button", {{50, 80}, {50, 80}}, {{0, 1}, {0, 32}}, false},
        {"a tap on the visible half of a clipped button", {{50, 5}, {50, 5}}, {{2, 1}, {2, 32}}, false},
        {"a tap on the hidden half of a clipped button", {{50, -5}, {50, -5}}, {}, false},
        {"a finger that trembles a little still taps", {{50, 80}, {52, 83}, {52, 83}}, {{0, 1}, {0, 32}}, true},
        {"a drag that scrolls and ends on the button",
         {{50, 80}, {50, 90}, {50, 95}, {50, 95}},
         {{0, 1}, {0, 128}},
         true},
    };
    for (const RowButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonRows rows;
        TableView* t = TableView::create(&rows, Size(100, 100));
        t->setDelegate(&rows);
        t->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        scene->addChild(t);
        t->reloadData();
        const float start = t->getContentOffset().y;
        auto* f = down(c.path.front().x, c.path.front().y);
        // Written as i + 1 < size so that no unsigned value is subtracted; a path of two points
        // gives no move at all.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(f, c.path[i].x, c.path[i].y);
        up(f, c.path.back().x, c.path.back().y);
        // In the trembling case the list has moved and the button still fires as for a tap. In the
        // drag case the button travels with the list and is under the finger at the end, yet it
        // reports 128 and not 32.
        EXPECT_EQ(rows.fired, c.fired);
        EXPECT_EQ(t->getContentOffset().y != start, c.scrolled) << "the list moves under a drag begun on a button";
        // The table and the buttons call back into rows, which lives for one pass of the loop, so
        // the table leaves the scene before rows is destroyed.
        t->removeFromParentAndCleanup(true);
    }
}

TEST_F(TableViewTest, AButtonTakenAwayMidDragLeavesTheListFreeForTheNextTouch) {
    ButtonRows rows;
    TableView* t = TableView::create(&rows, Size(100, 100));
    t->setDelegate(&rows);
    t->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    scene->addChild(t);
    t->reloadData();
    auto* f = down(50, 80);
    move(f, 50, 90);
    ASSERT_EQ(t->getTouches().size(), 1u);
    // The button goes while it is handling the finger, so it is no longer there to pass on the
    // touch up that follows.
    t->cellAtIndex(0)->getChildByTag(ButtonRows::kButtonTag)->removeFromParent();
    up(f, 50, 90);
    EXPECT_TRUE(t->getTouches().empty()) << "no touch of the gone button is left behind";
    // The next drag scrolls as one finger, not as the second of a pinch.
    const float before = t->getContentOffset().y;
    auto* g = down(50, 40, 1);
    move(g, 50, 60);
    up(g, 50, 60);
    EXPECT_NE(t->getContentOffset().y, before);
    t->removeFromParentAndCleanup(true);
}

} // namespace
