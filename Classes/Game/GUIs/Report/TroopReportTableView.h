#pragma once
// The troops and spells a battle used, in one row of troop tiles (the battle-log row's).
#include "Game/Data/TroopStruct.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

class TroopReportTableView :
    public engine::Layer,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr float kWidth = 330.f;
    static constexpr float kHeight = 60.f;
    static constexpr const char* kCellPicture = "history_gui/slot_troop.png";
    static constexpr float kFallbackCellSide = 55.f;
    static constexpr int kCellGap = 5;
    static constexpr int kItemTag = 100;
    // The entry that stands for the clan castle's troops.
    static constexpr const char* kClanEntry = "Clan";
    // Object type of the entries the row leaves out.
    static constexpr const char* kSkippedType = "S";

    static TroopReportTableView* create() { return engine::create<TroopReportTableView>(); }
    ~TroopReportTableView() override;
    bool init() override;
    std::string typeName() const override { return "TroopReportTableView"; }

    // Keeps every entry but the skipped type, remembers the clan icon and shows them.
    virtual void setTroopReport(const std::vector<TroopStruct>* troops, int clanIcon);
    const std::vector<TroopStruct>& getTroops() const { return troops; }
    int getClanIcon() const { return clanIcon; }
    engine::TableView* getTable() const { return table; }

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(troops.size()); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

protected:
    engine::TableView* table = nullptr; // one reference
    std::vector<TroopStruct> troops;
    int clanIcon = 0;
    engine::Size cellSize;
};
