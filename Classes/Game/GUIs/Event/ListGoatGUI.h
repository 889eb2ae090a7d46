#pragma once
// The list of the goats of the city, with the stable's counters: a row's menu feeds, sends,
// shows or harvests its goat; the shop, the stable and the ranking open from here. Kept while on
// screen, let go when it leaves it.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "engine/nodes/TableView.h"

#include <string>

class GoatCity;
namespace CustomExt {
class UIWidget;
}

// One row: a copy of the "slot_de" template.
class SlotGoat : public GoatRowCell {
public:
    static SlotGoat* create();
    // The goat's number, giver, level and picture.
    void setGoat(int index, const GoatCity& goat);
};

class ListGoatGUI :
    public BasePopupDialog,
    public DialogInstance<ListGoatGUI>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/bg_list_de.json";
    static constexpr const char* kRowFile = "tarn_gui/NewProject/slot_de.json";
    static constexpr const char* kFeedFace = "clan_gui/button3.png";
    static constexpr const char* kFoodIcon = "event_tet/food.png";
    // The menu's buttons by their place in it.
    enum MenuIndex { kCollect = 1, kInfo = 2, kSend = 3, kFeed = 4 };

    static ListGoatGUI* create() { return createDialog<ListGoatGUI>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "ListGoatGUI"; }

    // The texts, then the window.
    void startDialog() override;
    // The table again (its scroll offset kept unless one row is left), then the texts.
    virtual void updateTableView();
    // The medals, the stable's counters and the upgrade button.
    virtual void updateData();
    bool isShowing() const { return isRunning() && isVisible(); }
    // How many rows the table was last filled with.
    int getShownGoats() const { return shownGoats; }

    // The menu of the goat of that row, at the row's centre (a fixed place on small screens).
    virtual void openGoatMenu(int index, const engine::Vec2& rowCentre);
    int getPickedGoat() const { return pickedGoatId; }

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return rowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }

private:
    void close(engine::Ref*, unsigned);
    void openShop(engine::Ref*, unsigned);
    void openStable(engine::Ref*, unsigned);
    void openRank(engine::Ref*, unsigned);
    void feedPicked(engine::Ref*, unsigned);
    void sendPicked(engine::Ref*, unsigned);
    void infoPicked(engine::Ref*, unsigned);
    void collectPicked(engine::Ref*, unsigned);
    GoatCity* picked() const;
    fr::Button* feedButton(const GoatCity& goat);

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    engine::Size rowSize{820, 80};
    int pickedGoatId = -1;
    int shownGoats = 0;
};
