#pragma once
// An item tile: the item's picture on its background with the count label; the result screen's
// reward and the attack screen's event reward show one.
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;
namespace engine {
class Sprite;
}

class ItemButton : public engine::Node {
public:
    static ItemButton* createButtonItem();
    // A tile of an item held in the store.
    static ItemButton* createButtonItemStored();
    std::string typeName() const override { return "ItemButton"; }

    // Shows the item ("kho_do/" + its type name + ".png"), with its count when `showCount`, at
    // that scale.
    virtual void setButtonWith(const DataInventoryItem& item, bool showCount, float scale);
    virtual void setZoomOnTouchDown(bool zoom) { zoomOnTouch = zoom; }

    // The item's picture flies from the tile's centre to the inventory (the right panel's store,
    // G to the top right's G); a picture only: the tile stays, and nothing is credited. Only the
    // home city shows the flight.
    virtual void flyToInventory();
    const DataInventoryItem& getItem() const { return item; }
    LabelBM* getLabel() const { return label; }
    engine::Sprite* getBackground() const { return background; }
    bool isZoomOnTouchDown() const { return zoomOnTouch; }
    // Whether a tap uses the item (a reward shown for information is not usable).
    bool usable = true;

protected:
    DataInventoryItem item;
    LabelBM* label = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* picture = nullptr;
    bool zoomOnTouch = true;
    bool stored = false;
};
