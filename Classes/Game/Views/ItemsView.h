#pragma once
// What the player state asks of the inventory's screens: the store and the jewel upgrade show
// the inventory again once it arrives. Installed by the screens at launch; neutral (nothing
// shown) until then.
#include "Engine/Utility/GameProvider.h"

class ItemsView : public GameProvider<ItemsView> {
public:
    virtual ~ItemsView() = default;

    // The store, when it is open, shows the inventory again.
    virtual void updateStore() {}
    // The jewel upgrade, when it is open, lists the jewels again.
    virtual void updateListJewel() {}
};
