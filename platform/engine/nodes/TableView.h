#pragma once
// A scroll view over a list of cells that a data source hands out by index. Only the cells in
// the window are kept on the container; the ones scrolled out wait in a reuse queue for the data
// source to take back through dequeueCell.
#include "engine/nodes/ScrollView.h"

#include <vector>

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;
    static TableViewCell* create();

    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    // Called when the cell leaves the window, before it goes into the reuse queue.
    virtual void reset() { idx_ = kNoIndex; }

    std::string typeName() const override { return "TableViewCell"; }

private:
    int idx_ = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of every cell, for sources whose cells are all alike.
    virtual Size cellSizeForTable(TableView*) { return Size(); }
    virtual Size tableCellSizeForIndex(TableView* table, int) { return cellSizeForTable(table); }
    virtual TableViewCell* tableCellAtIndex(TableView* table, int idx) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a cell: the finger went down and up on it without moving.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // The data source is not owned and must outlive the table.
    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    ~TableView() override;
    bool initWithViewSize(const Size& size, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Not owned; told of scrolls, zooms and taps.
    void setDelegate(TableViewDelegate* delegate) { tableDelegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for the count, the sizes and the cells in the window; every
    // cell shown goes to the reuse queue first.
    virtual void reloadData();
    // A cell out of the reuse queue, or null when it is empty.
    TableViewCell* dequeueCell();
    // The cell shown for an index, or null when that index is not in the window.
    TableViewCell* cellAtIndex(int idx) const;
    // Where the cell of an index sits on the container (its bottom-left corner).
    Vec2 offsetFromIndex(int idx) const;
    // The index whose cell covers a point of the container, or kNoIndex.
    int indexFromOffset(const Vec2& point) const;
    const std::vector<TableViewCell*>& getCellsUsed() const { return cellsUsed_; }
    size_t getReuseQueueSize() const { return cellsFreed_.size(); }

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    std::string typeName() const override { return "TableView"; }

protected:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    // Distance from the start of the list along the scrolling axis, for a container point.
    float distanceFromStart(const Vec2& point) const;
    void updateContentSize();
    void updateCellAtIndex(int idx);
    void moveCellOutOfSight(TableViewCell* cell);
    void moveAllCellsOutOfSight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    // The start of every cell along the axis, and the total length at the end (count + 1 values).
    std::vector<float> positions_;
    // Cells shown, in index order; one reference each.
    std::vector<TableViewCell*> cellsUsed_;
    // Cells waiting to be reused; one reference each.
    std::vector<TableViewCell*> cellsFreed_;
    TableViewCell* touchedCell_ = nullptr; // one of cellsUsed_, or null
    int oldCount_ = -1;
};

} // namespace engine
