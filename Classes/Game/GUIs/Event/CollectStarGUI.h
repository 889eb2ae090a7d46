#pragma once
// The victory-star window: one row per tier with the stars still needed, the tier's gifts, its
// collect button (free once reached, else its price in G) and the countdown to the day's end,
// when the day's stars and tiers start again. The tiers and what was collected are VicStarMgr's;
// the window shows them and asks before a price worth asking about.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}
class VicStarMgr;

// One tier's row ("slot_0" of "slot_sao_chien_thang.json").
class CollectStarSlot : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/slot_sao_chien_thang.json";
    static constexpr int kGiftTag = 141;
    static CollectStarSlot* create(engine::Ref* target, engine::SEL_ControlHandler handler);
    // Row `tier` as the manager has it.
    virtual void setSlotWithData(int tier, const VicStarMgr& stars);
    // The gifts' buttons fly to the inventory.
    virtual void flyGifts();
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "CollectStarSlot"; }

    // Builds the row (table_rows::createCell calls it).
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);

protected:
    CustomExt::UIWidget* row = nullptr;
    int gifts = 0;
};

class CollectStarGUI : public BasePopupDialog, public DialogInstance<CollectStarGUI>, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/gui_sao_chien_thang.json";
    static CollectStarGUI* create();
    ~CollectStarGUI() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "CollectStarGUI"; }

    virtual void showDialog();
    // The event slider's mark when a reached tier waits.
    static void checkVicStarSTT();
    // The row's button: the tier of its tag, asked about first when the price is worth it.
    void getReward(engine::Ref* sender, unsigned event);
    // The collection of the current tier (paid or free).
    virtual void getReward();
    // The server gave the tier: its gifts fly, the rows again with the scroll kept.
    virtual void onGetReward(int tier);
    // The rows again, the scroll kept.
    virtual void reload();
    void close(engine::Ref* sender, unsigned event);
    void step(float dt);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }
    CollectStarSlot* rowAt(int tier) const;
    int getCurrentTier() const { return currentTier; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    int rowsBuilt = 0;
    int currentTier = 0;
};
