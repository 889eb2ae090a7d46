/*
 * Declares a table window and its row cell, which depend on each other: the window fills the
 * cells, and a cell reports a press back through the window's current instance.
 */
#pragma once
// The clan's tournament roster: every member with level, title and trophies, who is picked; the
// leader picks exactly the configured number while the roster is not locked, and confirms (15023).
#include "Game/Clan/TopWorldClanMember.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"

#include <vector>

// A reusable cell that shows one member at a time; createSlot builds its widgets once, and
// setSlotData fills them for each row it stands for.
class TopClanMemberItem : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanMemberListItem.json";
    static TopClanMemberItem* create();
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);
    void setSlotData(const TopWorldClanMember& member, int row);
    void select(engine::Ref* sender, unsigned event);
    void unSelect(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRowWidget() const { return rowWidget; }
    int getRow() const { return row; }
    bool isTinted() const { return tinted; }
    std::string typeName() const override { return "TopClanMemberItem"; }

private:
    // The shared part of select and unSelect; it does nothing unless the window is in selecting
    // mode.
    void flip(bool picked);
    CustomExt::UIWidget* rowWidget = nullptr;
    // Index into the window's member list, -1 until the cell is first filled.
    int row = -1;
    bool tinted = false;
};

class MemberListGUI : public BasePopupDialog, public DialogInstance<MemberListGUI>, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanMemberList.json";
    static MemberListGUI* create() { return createDialog<MemberListGUI>(); }
    ~MemberListGUI() override;
    bool init() override;
    void startDialog() override;
    void onExit() override;
    std::string typeName() const override { return "MemberListGUI"; }

    void initData();
    // Meant for after the manager's list has changed: it takes the list again, reloads the rows
    // and updates the count.
    void updateMemberList(bool locked);
    int getNumMemberSelected() const;
    void setSelectUser(int row, bool flag);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    bool isSelecting() const { return selecting; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

private:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    // Not owned: it points at the manager's list, and is null before initData and after onExit.
    // Writing through it changes the manager's data.
    std::vector<TopWorldClanMember>* members = nullptr;
    // True from the first press of the main button until close; rows accept picks only during this
    // time.
    bool selecting = false;
};
