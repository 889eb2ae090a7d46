#pragma once
// The goat event's ranking: the first 20 players by score and the player's own row. It asks for
// the list (7039) each time it enters the screen and is let go when it leaves it.
#include "Game/Data/UserInfoStruct.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

// One row: a copy of the "rank_button" template.
class SlotRankGoat : public GoatRowCell {
public:
    static SlotRankGoat* create();
};

class RankGoat :
    public BasePopupDialog,
    public DialogInstance<RankGoat>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/bg_rank_de.json";
    static constexpr const char* kRowFile = "tarn_gui/NewProject/slot_rank_de.json";
    static constexpr int kMaxRows = 20;
    static constexpr int kMedalRows = 3;

    static RankGoat* create() { return createDialog<RankGoat>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "RankGoat"; }

    // The list (the player's own entry shown in "rank_player"), the table again.
    virtual void setRankList(std::vector<UserInfoStruct> list);
    // A row's widgets for the entry at that index.
    static void setSlotWithData(CustomExt::UIWidget* row, const UserInfoStruct& user, int index);
    const UserInfoStruct* getUserByID(int id) const;
    const std::vector<UserInfoStruct>& getList() const { return list; }

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return rowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    // Another player's row: the menu with the visit.
    virtual void openPlayerMenu(int index, const engine::Vec2& at);

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }

private:
    void close(engine::Ref*, unsigned);
    void visit(engine::Ref* sender, unsigned);

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    engine::Size rowSize{820, 80};
    std::vector<UserInfoStruct> list;
};
