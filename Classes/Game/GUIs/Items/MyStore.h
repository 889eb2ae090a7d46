#pragma once
// The inventory window ("kho_do.json"): the player's item stacks as a horizontally paged grid of
// inventory cells, refreshed from the server's item list. A stack without an icon or without
// items is only not shown; every stack keeps its place in the player's list.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class ItemButton;
class ORVOGUIScollView;

class MyStore : public BasePopupDialog, public DialogInstance<MyStore> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/kho_do.json";
    // Cells made at first; more are made when the stacks shown need them.
    static constexpr int kFirstCells = 30;
    static constexpr float kCellScale = 0.63f;

    static MyStore* create() { return createDialog<MyStore>(); }
    ~MyStore() override;
    bool init() override;
    std::string typeName() const override { return "MyStore"; }

    // Opens the window and asks for the item list (10001).
    void startDialog() override;
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    // The inventory changed: the cells are filled again.
    virtual void updateData();
    virtual void updateUI();
    virtual void close(engine::Ref* sender, unsigned event);

    int getUpdateCount() const { return updates; }
    // The cells showing a stack, in the inventory's order.
    std::vector<ItemButton*> shownCells() const;
    const std::vector<ItemButton*>& getCells() const { return cells; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getPageCount() const { return pages; }
    // The page the scroll view shows, from 1.
    int getShownPage() const;
    const engine::Size& getPageSize() const { return pageSize; }
    // Where cell i stands in the scroll view's content.
    engine::Vec2 cellPosition(int i) const;

protected:
    ItemButton* makeCell();

    CustomExt::UIWidget* root = nullptr;
    ORVOGUIScollView* scroll = nullptr;
    std::vector<ItemButton*> cells; // one reference each
    engine::Size pageSize;
    int columns = 1;
    int rows = 1;
    int pages = 0;
    int updates = 0;
};
