#pragma once
// The seven-day log-in gift: one row per day with its gifts, the days logged in open, each day
// collected once. Kept while the map scale is above the small-screen one.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}
class GiftItem;

class Login7dayGUI : public BasePopupDialog, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/login7day.json";
    static constexpr const char* kGiftFile = "json/OnlineGift.json";
    static constexpr int kDays = 7;

    static Login7dayGUI* create();
    // A window: the kept one, or a new one (kept only above the small-screen scale).
    static Login7dayGUI* getInstance();
    static void destroyInstance();
    // True while a window exists.
    static bool haveInstance() { return instance != nullptr; }
    ~Login7dayGUI() override;
    bool init() override;
    std::string typeName() const override { return "Login7dayGUI"; }

    void startDialog() override;
    void close(engine::Ref* sender, unsigned event);
    void getReward(engine::Ref* sender, unsigned event);
    // Collects day d (1 to 7) when it is open and not collected yet.
    virtual void getReward(int day);

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override { return kDays; }

    engine::TableView* getTable() const { return table; }
    const std::vector<std::vector<DataInventoryItem>>& getGifts() const { return gifts; }
    // The row of day d while it is in the table, or null.
    GiftItem* rowOfDay(int day) const;

protected:
    void setSlotWithData(GiftItem* cell, int index);

    static inline Login7dayGUI* instance = nullptr;
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    std::vector<std::vector<DataInventoryItem>> gifts;
};
