/*
 * Lays cells out along one axis and keeps only those that overlap the window. updateContentSize
 * turns the data source's sizes into running sums in positions_, and index look-ups are binary
 * searches in it. Each scroll callback first retires the cells outside the window, then asks the
 * data source for the missing ones, so that dequeueCell can hand it the cells just retired. The
 * table is its own scroll delegate and passes scrolls, zooms and taps on to tableDelegate_.
 */
#include "engine/nodes/TableView.h"

#include <algorithm>

namespace engine {

TableViewCell* TableViewCell::create() { return engine::create<TableViewCell>(); }

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
    auto* table = new TableView();
    table->dataSource_ = dataSource;
    if (table->initWithViewSize(size, container)) {
        table->autorelease();
        // Runs after init, which sets the direction and fill order the layout depends on. The data
        // source must be ready to give its count and sizes at this point.
        table->updateContentSize();
        return table;
    }
    delete table;
    return nullptr;
}

TableView::~TableView() {
    for (TableViewCell* cell : cellsUsed_) cell->release();
    for (TableViewCell* cell : cellsFreed_) cell->release();
}

bool TableView::initWithViewSize(const Size& size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    // Qualified because TableView::setDelegate hides the base one and stores the outside delegate
    // instead.
    ScrollView::setDelegate(this);
    setDirection(Direction::VERTICAL);
    fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    // A count is at least 0, so -1 makes the next updateContentSize reset the offset.
    oldCount_ = -1; // the list starts over at its new start
    if (!cellsUsed_.empty()) reloadData();
}

void TableView::reloadData() {
    touchedCell_ = nullptr;
    moveAllCellsOutOfSight();
    updateContentSize();
    // positions_ has one value more than there are cells, so an empty list stops here.
    if (positions_.size() > 1) scrollViewDidScroll(this);
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) return nullptr;
    // Taken from the front, so the cell that has waited longest is reused first.
    TableViewCell* cell = cellsFreed_.front();
    cellsFreed_.erase(cellsFreed_.begin());
    // The queue's reference goes to the pool: the caller keeps it by adding it somewhere.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int idx) const {
    for (TableViewCell* cell : cellsUsed_)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

void TableView::updateContentSize() {
    const int count = dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    // Lengths 50, 30 and 40 give 0, 50, 80, 120; an empty list still holds the single 0.
    positions_.assign(1, 0.f);
    float across = 0.f;
    for (int i = 0; i < count; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        positions_.push_back(positions_.back() + (isHorizontal() ? s.width : s.height));
        across = std::max(across, isHorizontal() ? s.height : s.width);
    }
    const Size& view = getViewSize();
    // A short list still fills the window, so a top-down list starts at the window's top.
    if (isHorizontal())
        setContainerSize(Size(std::max(positions_.back(), view.width), std::max(across, view.height)));
    else
        setContainerSize(Size(std::max(across, view.width), std::max(positions_.back(), view.height)));
    // With an unchanged count the offset is left alone, so a reload keeps the scroll position.
    if (count != oldCount_) {
        oldCount_ = count;
        if (!isHorizontal() && fillOrder_ == VerticalFillOrder::TOP_DOWN)
            setContentOffset(Vec2(0, minContainerOffset().y));
        else
            setContentOffset(Vec2(0, 0));
    }
}

// With lengths 50, 30, 40 in a container 200 high, cell 1 sits at y 50 bottom-up and at 200 - 50 -
// 30 = 120 top-down. An index outside the list gives the origin.
Vec2 TableView::offsetFromIndex(int idx) const {
    if (idx < 0 || idx + 1 >= static_cast<int>(positions_.size())) return Vec2();
    const float start = positions_[idx];
    if (isHorizontal()) return Vec2(start, 0);
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return Vec2(0, start);
    const float height = positions_[idx + 1] - start;
    return Vec2(0, getContainerSize().height - start - height);
}

float TableView::distanceFromStart(const Vec2& point) const {
    if (isHorizontal()) return point.x;
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return point.y;
    return getContainerSize().height - point.y;
}

int TableView::indexFromOffset(const Vec2& point) const {
    const float d = distanceFromStart(point);
    if (positions_.size() < 2 || d < 0.f || d >= positions_.back()) return TableViewCell::kNoIndex;
    // Finds the first start beyond d, which is one past the wanted cell: with starts 0, 50, 80 and
    // d = 50 that is place 2, so the answer is 1. A point on a shared edge goes to the later cell.
    auto it = std::upper_bound(positions_.begin(), positions_.end(), d);
    return static_cast<int>(it - positions_.begin()) - 1;
}

// The queue holds the cell before the container lets go of it, so removeChild cannot free it.
// reset comes after the cell has left cellsUsed_, because that list is sorted by the index reset
// wipes.
void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (touchedCell_ == cell) touchedCell_ = nullptr;
    cellsUsed_.erase(std::remove(cellsUsed_.begin(), cellsUsed_.end(), cell), cellsUsed_.end());
    cellsFreed_.push_back(cell); // the used list's reference moves to the queue
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::moveAllCellsOutOfSight() {
    while (!cellsUsed_.empty()) moveCellOutOfSight(cellsUsed_.front());
}

void TableView::updateCellAtIndex(int idx) {
    if (!dataSource_) return;
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) return;
    // Retained before the old entry is released, so a cell handed back twice keeps a reference
    // throughout.
    cell->retain();
    // A source may hand back a cell still shown for another index.
    if (std::find(cellsUsed_.begin(), cellsUsed_.end(), cell) != cellsUsed_.end()) {
        cellsUsed_.erase(std::remove(cellsUsed_.begin(), cellsUsed_.end(), cell), cellsUsed_.end());
        cell->release();
    }
    // The cell is out of the list here, so changing its index cannot upset the order lower_bound
    // relies on below.
    cell->setIdx(idx);
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    auto at = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), idx,
                               [](const TableViewCell* c, int i) { return c->getIdx() < i; });
    cellsUsed_.insert(at, cell);
}

void TableView::scrollViewDidScroll(ScrollView*) {
    const int count = static_cast<int>(positions_.size()) - 1;
    if (count <= 0) {
        if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);
        return;
    }
    // The window in the container's space, as distances from the list's start.
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    const Size& view = getViewSize();
    // An offset of -100 at scale 2 puts the low edge at 50, and a window 200 wide then covers 100
    // container units.
    Vec2 low(-offset.x / scale, -offset.y / scale);
    Vec2 high(low.x + view.width / scale, low.y + view.height / scale);
    float a = distanceFromStart(low), b = distanceFromStart(high);
    // In a top-down list the distance shrinks as y grows, so the two edges come out reversed.
    if (a > b) std::swap(a, b);
    // upper_bound for the near edge and lower_bound for the far one leave out cells that merely
    // touch the window: with positions 0, 50, 80, 120 a window from 50 to 80 gives first = last =
    // 1.
    int first = static_cast<int>(std::upper_bound(positions_.begin(), positions_.end(), a) - positions_.begin()) - 1;
    int last = static_cast<int>(std::lower_bound(positions_.begin(), positions_.end(), b) - positions_.begin()) - 1;
    first = std::max(0, std::min(first, count - 1));
    last = std::max(0, std::min(last, count - 1));
    if (a >= positions_.back() || b <= 0.f) first = count, last = -1; // nothing in the window

    // Collected first, because moveCellOutOfSight erases from cellsUsed_, which would break a loop
    // over it.
    std::vector<TableViewCell*> gone;
    for (TableViewCell* cell : cellsUsed_)
        if (cell->getIdx() < first || cell->getIdx() > last) gone.push_back(cell);
    for (TableViewCell* cell : gone) moveCellOutOfSight(cell);
    for (int i = first; i <= last; ++i)
        if (!cellAtIndex(i)) updateCellAtIndex(i);
    if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (tableDelegate_) tableDelegate_->scrollViewDidZoom(this);
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    // A further finger also clears the remembered cell, so a two-finger gesture does not end as a
    // tap.
    touchedCell_ = nullptr;
    if (getTouches().size() == 1) {
        int idx = indexFromOffset(getContainer()->convertTouchToNodeSpace(touch));
        if (idx != TableViewCell::kNoIndex) touchedCell_ = cellAtIndex(idx);
    }
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    if (isTouchMoved() || getTouches().size() != 1) touchedCell_ = nullptr;
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    TableViewCell* tapped = (touchedCell_ && !isTouchMoved() && getTouches().size() == 1 &&
                             getTouches().front() == touch && getViewRect().containsPoint(touch->getLocation()))
                                ? touchedCell_
                                : nullptr;
    // Cleared before the delegate is told, since its handler may reload the table.
    touchedCell_ = nullptr;
    ScrollView::ccTouchEnded(touch, event);
    if (tapped && tableDelegate_) tableDelegate_->tableCellTouched(this, tapped);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    touchedCell_ = nullptr;
    ScrollView::ccTouchCancelled(touch, event);
}

} // namespace engine
