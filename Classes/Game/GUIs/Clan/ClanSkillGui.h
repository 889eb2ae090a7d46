#pragma once
// The clan skills: the window with one row per skill at the player's level of it and the
// player's uranium, and the dialog that offers a skill's next level and sends its upgrade
// (3035), which the clan's owner pays at once and gives back on a refusal.
#include "Game/Data/DataSKillClan.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}

// One skill's row ("slot_0" of "clan_skill_item.json").
class ClanSkillItem : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_skill_item.json";
    static constexpr int kIconTag = 141;
    // A row whose upgrade button calls `handler` on `target` (with the skill id as its tag).
    static ClanSkillItem* create(engine::Ref* target, engine::SEL_ControlHandler handler);
    // The record is the skill at the player's level; the clan's level and the player's uranium
    // are read as the row is filled.
    virtual void setSlotWithData(const DataSKillClan& record);
    virtual void runEffectUpgrade(engine::CallFunc* then);
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "ClanSkillItem"; }

    // Builds the row (table_rows::createCell calls it).
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);

protected:
    CustomExt::UIWidget* row = nullptr; // "slot_0"
};

class ClanSkillGui : public BasePopupDialog, public DialogInstance<ClanSkillGui>, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_skill.json";
    static ClanSkillGui* create();
    ~ClanSkillGui() override;
    bool init() override;
    std::string typeName() const override { return "ClanSkillGui"; }

    virtual void showDialog();
    // The uranium and the rows again, the scroll kept.
    virtual void updateData();
    virtual void runEffectUpgrade(int row);
    void close(engine::Ref* sender, unsigned event);
    void buyUranium(engine::Ref* sender, unsigned event);
    void upgradeSkill(engine::Ref* sender, unsigned event);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }
    // The row of skill `row` + 1 while the table shows it, else null.
    ClanSkillItem* rowAt(int row) const;

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
};

class UpgradeClanSkill : public BasePopupDialog, public DialogInstance<UpgradeClanSkill> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_skill_upgrade.json";
    static UpgradeClanSkill* create() { return createDialog<UpgradeClanSkill>(); }
    bool init() override;
    std::string typeName() const override { return "UpgradeClanSkill"; }
    // Filled for the skill's next level, then opened.
    virtual void showUpgradeGui(int skill, int level);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void onClose(engine::Ref* sender, unsigned event);
    // The shop's uranium, the skill window gone.
    virtual void showUraniumShop();

    CustomExt::UIWidget* getRoot() const { return root; }
    int getSkill() const { return skill; }
    int getPrice() const { return price; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int skill = 0;
    int level = 0;
    int price = 0;
};
