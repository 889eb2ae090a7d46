#pragma once
// An item cell: the item's icon on its background with the count label and, for jewels, the
// level stars. Pressing it shows the item's tooltip beside it; a quick tap on a stored cell (the
// inventory's kind) uses the item. Reward lists, chest and shop grids, the jewel windows and the
// inventory show their items with it.
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;
#include <functional>

namespace engine {
class Sprite;
} // namespace engine
namespace fr {
class Button;
}

class ItemButton : public engine::Node {
public:
    // Children of the inner button.
    static constexpr int kIconTag = 254;
    static constexpr int kStarTag = 255;
    // A press shorter than this (monotonic seconds) is a tap that uses a stored item.
    static constexpr double kQuickTap = 0.3;

    // A reward cell.
    static ItemButton* createButtonItem();
    // An inventory cell: a quick tap uses the item.
    static ItemButton* createButtonItemStored();
    // A cell of that size without background.
    static ItemButton* createItemNoBG(const engine::Size& size);
    // The row of reward cells of a gift list (shown, not usable, over the dialogs' touches), left
    // to right `BORDER_SIZE` apart, the row sized to hold them; cell i has tag i. With
    // `centredCells` each cell stands on its centre, else on its own origin.
    static engine::Node* createRewardRow(const std::vector<DataInventoryItem>& items, bool centredCells);
    std::string typeName() const override { return "ItemButton"; }

    // Shows that item (not owned): its icon, scaled to `scale` (fixedScale) or to fit when it is
    // larger than the cell, and its count.
    virtual void setButtonWith(DataInventoryItem* item, bool fixedScale, float scale);
    // The same with a copy of the item, kept by the cell.
    virtual void setButtonWith(const DataInventoryItem& item, bool fixedScale, float scale);
    // The count label: "x" and the count, scaled down to the cell's width.
    virtual void updateData();
    // The jewel's level stars.
    virtual void showStar();
    virtual void setZoomOnTouchDown(bool zoom);
    // A use action that replaces the item's own use; it gets the inner button.
    virtual void setUseItemFunc(std::function<void(fr::Button*)> action) { useAction = std::move(action); }

    // The cell and its inner button take the tag; the node only; the button only.
    void setTag(int tag) override;
    void setTagNode(int tag) { engine::Node::setTag(tag); }
    void setTagAction(int tag);

    // Touch down: the tooltip (none for G) beside the cell, inside the screen.
    virtual void showInfo(engine::Ref* sender, unsigned event);
    virtual void hideInfo(engine::Ref* sender, unsigned event);
    // Touch up inside: the tooltip goes; a quick tap on a stored cell uses the item.
    virtual void useItem(engine::Ref* sender, unsigned event);

    // The item's picture flies from the cell's centre to the inventory (the right panel's store,
    // G to the top right's G); a picture only: the cell stays, and nothing is credited. Only the
    // home city shows the flight.
    virtual void flyToInventory();

    const DataInventoryItem& getItem() const { return item ? *item : ownItem; }
    DataInventoryItem* getShownItem() const { return item; }
    LabelBM* getLabel() const { return label; }
    fr::Button* getButton() const { return button; }
    engine::Sprite* getIcon() const;
    bool isStored() const { return stored; }
    bool isZoomOnTouchDown() const { return zoomOnTouch; }
    const engine::Size& getCellSize() const { return cellSize; }
    // Whether a tap uses the item (a reward shown for information is not usable).
    bool usable = true;
    // The count label's prefix.
    std::string prefix = "x";

protected:
    bool initWithBG(const std::string& frame);
    bool initNoBG(const engine::Size& size);
    void wireTouches();

    DataInventoryItem ownItem;
    DataInventoryItem* item = nullptr; // the item shown: ownItem or the caller's
    LabelBM* label = nullptr;          // the inner button's child
    fr::Button* button = nullptr;      // a child
    engine::Size cellSize;
    std::function<void(fr::Button*)> useAction;
    double pressedAt = -1; // monotonic seconds of the touch down
    bool zoomOnTouch = true;
    bool stored = false;
};
