#pragma once
// One clan of a list: emblem, name, type, level, members and trophies; touching it opens the
// clan's page.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}

class ClanTableViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_slot.json";
    static constexpr int kEmblemTag = 473;
    static ClanTableViewCell* create();
    virtual void createSlot();
    virtual void setSlotData(const ClanInfoStruct& clan);
    int getClanId() const { return clanId; }
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "ClanTableViewCell"; }

protected:
    CustomExt::UIWidget* row = nullptr; // "rank_button"
    int clanId = 0;
};

// The list pages' shared part: an owned list of clans, sorted by trophies, in a table.
class ClanListPage : public engine::Layer, public table_rows::RowsTable {
public:
    ~ClanListPage() override;
    virtual void setListClan(const std::vector<ClanInfoStruct>& list);
    const std::vector<ClanInfoStruct>& getListClan() const { return clans; }
    engine::TableView* getTable() const { return table; }

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(clans.size()); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

protected:
    std::vector<ClanInfoStruct> clans;
    engine::TableView* table = nullptr;
};
