#pragma once
// The level-investment offer: its price, the rewards by town-hall level and the button that pays
// or, once the server announced the chest, shows it flying to the inventory. Built on its first
// opening, refreshed on every one; the window is the reward table's source.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/TableView.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

// One level's rewards.
class LevelInvestRow : public engine::TableViewCell {
public:
    static LevelInvestRow* create();
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "LevelInvestRow"; }

protected:
    CustomExt::UIWidget* row = nullptr;
};

class LevelInvestmentGUI :
    public BasePopupDialog,
    public DialogInstance<LevelInvestmentGUI>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/LevelInvestGUI.json";
    static constexpr const char* kItemFile = "tarn_gui/NewProject/LevelInvestItem.json";
    static constexpr int kMaxRewards = 4;
    static constexpr int kInvestChannel = 4;
    static constexpr int kPriceG = 500;

    using DialogInstance<LevelInvestmentGUI>::getInstance;
    using DialogInstance<LevelInvestmentGUI>::getCurInstance;
    using DialogInstance<LevelInvestmentGUI>::destroyInstance;
    static LevelInvestmentGUI* create() { return createDialog<LevelInvestmentGUI>(); }
    ~LevelInvestmentGUI() override;
    bool init() override;
    std::string typeName() const override { return "LevelInvestmentGUI"; }

    // Builds on first use, refreshes every time.
    void startDialog() override;
    // The buy button.
    virtual void invest(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    // The chest flies from the middle of the screen to the inventory.
    virtual void receiveInvestChestEffect();
    // The server announced the chest (1043): the window says so and opens.
    virtual void onChestAnnounced();

    // The price as the window shows it.
    static std::string priceText();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool chestReady = false;
    bool hasChest = false;
    int getOpenCount() const { return opened; }
    int getChestEffects() const { return chestEffects; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }

protected:
    void initGUI();
    void initData();

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    engine::Size cellSize;
    int opened = 0;
    int chestEffects = 0;
};
