#pragma once
// The own clan's members in the current war: each one's stars won, his two attacks with their
// opponents and the best attack against him, as the war manager holds them.
#include "Game/ClanWar/DataWarClans.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}

class ClanMemberHistory : public engine::Layer, public table_rows::RowsTable {
public:
    static constexpr const char* kFrameFile = "tarn_gui/NewProject/join_clan.json";
    static constexpr const char* kRowFile = "tarn_gui/NewProject/clanwar_mem_history.json";
    static constexpr int kRowTag = 141;
    // The layout has stars for two attacks of three stars each.
    static constexpr int kShownAttacks = 2;
    static constexpr int kStarsPerAttack = 3;

    static ClanMemberHistory* create();
    ~ClanMemberHistory() override;
    bool init() override;
    std::string typeName() const override { return "ClanMemberHistory"; }

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    // One member's row filled into `row` (a "rank_button"), numbered `index` + 1.
    static void fillRow(CustomExt::UIWidget* row, const DataWarClansTownhall& member, int index);
    engine::TableView* getTable() const { return table; }
    // The row shown at that index, or null.
    CustomExt::UIWidget* rowAt(int idx) const;

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
};
