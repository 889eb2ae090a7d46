/*
 * Lays a battle's troops out as one horizontal strip of tiles and serves as data source and
 * delegate of its own table. setTroopReport filters the given list into a private copy and
 * reloads; the table then asks back for the count and the cells, which are answered from that
 * copy.
 */
#include "Game/GUIs/Report/TroopReportTableView.h"

#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

// The table's raw pointers back to this object are cleared first, because as a child it can
// outlive this body. Then the reference taken in init is given back.
TroopReportTableView::~TroopReportTableView() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->release();
    }
}

bool TroopReportTableView::init() {
    if (!engine::Layer::init()) return false;
    if (engine::Sprite* slot = engine::Sprite::create(kCellPicture)) {
        cellSize = slot->getContentSize();
        cellSize.height += kCellGap;
    } else {
        // Without the picture a cell is 55 wide and 55 + 5 = 60 high, which equals the strip's
        // height.
        cellSize = engine::Size(kFallbackCellSide, kFallbackCellSide + kCellGap);
    }
    setContentSize(engine::Size(kWidth, kHeight));
    table = engine::TableView::create(this, engine::Size(kWidth, kHeight));
    if (!table) return false;
    table->retain();
    table->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    table->setDelegate(this);
    table->setPosition(engine::Vec2(0, 0));
    addChild(table);
    return true;
}

void TroopReportTableView::setTroopReport(const std::vector<TroopStruct>* list, int icon) {
    troops.clear();
    if (list)
        for (const TroopStruct& t : *list)
            if (Utility::getObjectType(t.type) != kSkippedType) troops.push_back(t);
    clanIcon = icon;
    if (table) table->reloadData();
}

engine::TableViewCell* TroopReportTableView::tableCellAtIndex(engine::TableView* t, int idx) {
    engine::TableViewCell* cell = t->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A reused cell still holds the tile of its former index. It goes before the range check, so
    // an index outside the list gives an empty cell and not a stale one.
    cell->removeChildByTag(kItemTag, true);
    if (idx < 0 || idx >= static_cast<int>(troops.size())) return cell;
    const TroopStruct& troop = troops[static_cast<size_t>(idx)];
    if (BattleTroopItem* item = BattleTroopItem::create()) {
        item->setTroopBattleReport(troop, troop.type == kClanEntry ? clanIcon : 0);
        item->setPosition(engine::Vec2(cellSize.width / 2, cellSize.height / 2));
        cell->addChild(item, 0, kItemTag);
    }
    return cell;
}

void TroopReportTableView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    engine::log("cell touched at index: %i", cell ? cell->getIdx() : -1);
}
