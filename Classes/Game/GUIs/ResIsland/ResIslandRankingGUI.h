#pragma once
// The resource-island rankings: one of the three lists (gold, elixir, dark elixir) at a time in a
// table, the player's row tinted and, when the player is not among the leaders, appended with a
// rank of "n+". The screen serves the table from ResIslandRankingData; the list chosen last stays
// chosen. Built on the first showing and kept.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/WorldMap/ResIslandRankingItemData.h"
#include "engine/nodes/TableView.h"

#include <string>

class ResIslandRankingViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ResIslandRankingItem.json";
    static constexpr int kLayerTag = 141;
    std::string typeName() const override { return "ResIslandRankingViewCell"; }
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);
    void setSlotData(const ResIslandRankingItemData& row, int index, const std::string& icon);
    CustomExt::UIWidget* getRow() const { return row; }

private:
    CustomExt::UIWidget* row = nullptr;
};

class ResIslandRankingGUI :
    public BasePopupDialog,
    public table_rows::RowsTable,
    public DialogInstance<ResIslandRankingGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ResIslandRankingGUI.json";

    static ResIslandRankingGUI* create() { return createDialog<ResIslandRankingGUI>(); }
    static ResIslandRankingGUI* getInstane() { return getInstance(); }
    ~ResIslandRankingGUI() override;
    std::string typeName() const override { return "ResIslandRankingGUI"; }
    bool init() override;
    void startDialog() override;
    void updateGUI();
    // The list of that number (1 gold, 2 elixir, 3 dark elixir) chosen.
    void selectList(int list);
    void onButton(engine::Ref* sender, unsigned event);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    engine::TableView* getTable() const { return table; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void showTabs();
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
};
