#pragma once
// The town-hall event's overview: one row per town-hall level from the received one on, with its
// gift and whether it was received, under the event's dates.
#include "Game/Events/TownHallGiftMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Event/GiftItem.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}

// One level's row: the town hall's picture, the level, up to five items and the button or the
// received mark.
class UpgradeTHGiftRow : public GiftItem {
public:
    static UpgradeTHGiftRow* create(engine::Ref* target, engine::SEL_ControlHandler handler);
    // Row `row` shows the gift of town-hall level `level`.
    virtual void setSlotWithData(int row, int level, const gift_lists::List& items);
    std::string typeName() const override { return "UpgradeTHGiftRow"; }
};

class UpgradeTHGUI : public BasePopupDialog, public DialogInstance<UpgradeTHGUI>, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/UpgradeTownhall.json";
    // The town-hall level of the first row, as the overview or the gift popup last set it.
    static int startTHLevel;

    static UpgradeTHGUI* create() { return createDialog<UpgradeTHGUI>(); }
    ~UpgradeTHGUI() override;
    bool init() override;
    std::string typeName() const override { return "UpgradeTHGUI"; }

    // The rows from the received level on, the dates, then the window opens.
    void startDialog() override;
    virtual void updateDialog();
    virtual void updateTimeEvent();
    void close(engine::Ref* sender, unsigned event);
    // A row's button: the gifts come with the upgrade, so it does nothing.
    void getReward(engine::Ref* sender, unsigned event);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }
    // The level row `row` shows: the rows stay those of the last refresh, whatever the gift
    // popup has set the shared first level to since.
    int levelOfRow(int row) const { return row + firstLevel; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    int firstLevel = TownHallGiftMgr::kFirstGiftLevel;
};
