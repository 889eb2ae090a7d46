#pragma once
// The cumulative top-up bonus: gift tiers by the total topped up during the card event, each
// claimed once. A page of the small tabbed window; the configuration is read once.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/base/Ref.h"
#include "engine/nodes/TableView.h"
#include "widgets/UIWidget.h"

#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

// One tier's row: its picture, threshold, rewards and the claim button.
class BonusItem : public engine::TableViewCell {
public:
    static BonusItem* create();
    CustomExt::UIWidget* getSlot() const { return slot; }
    std::string typeName() const override { return "BonusItem"; }

protected:
    CustomExt::UIWidget* slot = nullptr;
};

class AddGBonus : public BasePopupDialog, public DialogInstance<AddGBonus>, public engine::TableViewDataSource {
public:
    static constexpr const char* kConfigFile = "json/EventCardGift.json";
    static constexpr const char* kPageFile = "tarn_gui/NewProject/the_tich_luy_GUI.json";
    static constexpr const char* kSlotFile = "tarn_gui/NewProject/the_tich_luy.json";
    static constexpr int kPageTag = 420;
    static constexpr int kRewardsTag = 141;
    static constexpr int kRewardTagBase = 200;
    static constexpr int kLastDayPicture = 7;

    using DialogInstance<AddGBonus>::getInstance;
    using DialogInstance<AddGBonus>::getCurInstance;
    using DialogInstance<AddGBonus>::destroyInstance;
    static AddGBonus* create() { return createDialog<AddGBonus>(); }
    static bool haveInstance() { return getCurInstance() != nullptr; }
    ~AddGBonus() override;
    std::string typeName() const override { return "AddGBonus"; }

    // Reads the tiers once; loadConfig(document) replaces them.
    virtual void loadConfig();
    void loadConfig(const rapidjson::Value& document);
    // A reached tier is not claimed yet.
    bool canReceiveGift() const;
    // The tier was claimed: the server's list says so, or it was claimed in this run (a list
    // sent before the claim does not give it back).
    bool isReceived(int threshold) const;

    // Fills the small tabbed window's page with the tiers.
    virtual void showGUI();
    // The shown total follows the card event.
    virtual void updateGiftCard();
    // Claims the tier of the button's tag, once.
    virtual void getReward(engine::Ref* sender, unsigned event);
    virtual void showAddGGUI(engine::Ref* sender, unsigned event);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    const std::vector<int>& getThresholds() const { return thresholds; }
    const std::vector<std::vector<DataInventoryItem>>& getRewards() const { return rewards; }
    // The picture of tier i (0-based).
    static std::string dayIcon(int tier);
    int getUpdateCount() const { return updates; }
    CustomExt::UIWidget* getPage() const { return page.get(); }
    engine::TableView* getTable() const { return table.get(); }

protected:
    void fillCell(BonusItem* cell, int idx);

    std::vector<int> thresholds;
    std::vector<std::vector<DataInventoryItem>> rewards;
    std::set<int> claimedThisRun;
    bool loaded = false;
    engine::RefPtr<CustomExt::UIWidget> page;
    engine::RefPtr<engine::TableView> table;
    engine::Size cellSize;
    int updates = 0;
};
