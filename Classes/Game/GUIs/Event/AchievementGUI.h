#pragma once
// The achievement window: the sixteen achievements with their progress, stars and rewards, the
// star total, and the right panel's badge kept to the number of rewards waiting. A reward goes to
// the server and is paid when it says yes (AchievementRewards); the player's data tells the
// window. It keeps the texts of the language it was built in, so a language switch destroys it
// and the next opening builds it again.
#include "Game/Data/DataAchievement.h"
#include "Game/Data/GameDataListener.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}

// One achievement's row ("slot_0" of "AchievementItem.json").
class AchievementItem : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/AchievementItem.json";
    static constexpr int kIconTag = 141;
    // A row whose reward button calls `handler` on `target` (its tag the achievement id).
    static AchievementItem* create(engine::Ref* target, engine::SEL_ControlHandler handler);
    // Row `index` (0 to 15) showing the record.
    virtual void setSlotWithData(int index, const DataAchievement& record);
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "AchievementItem"; }

    // What "@param1" stands for in the detail.
    static std::string parameterText(const DataAchievement& record);

    // Builds the row (table_rows::createCell calls it).
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);

protected:
    CustomExt::UIWidget* row = nullptr;
};

class AchievementGUI :
    public BasePopupDialog,
    public DialogInstance<AchievementGUI>,
    public table_rows::RowsTable,
    public GameDataListener {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/AchievementGUI.json";
    static constexpr int kRows = 16;
    static constexpr int kTiers = 5;
    static AchievementGUI* create();
    ~AchievementGUI() override;
    bool init() override;
    void onEnter() override;
    std::string typeName() const override { return "AchievementGUI"; }

    virtual void showDialog();
    // The rows again, the star total, the first reward ready in view and the badge.
    virtual void updateData();
    void getReward(engine::Ref* sender, unsigned event);
    // A reward the server accepted: the rows and the badge again.
    virtual void onGetReward(int id);
    void close(engine::Ref* sender, unsigned event);
    void onAchievementsChanged(int) override;

    int numberOfCellsInTableView(engine::TableView*) override { return kRows; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }
    AchievementItem* rowAt(int index) const;
    int getStarTotal() const { return starTotal; }
    int getReadyCount() const { return readyCount; }
    // The first row with a reward ready at the last refresh, or -1.
    int getFirstReady() const { return firstReady; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    int rowsBuilt = 0;
    int starTotal = 0;
    int readyCount = 0;
    int firstReady = -1;
};
