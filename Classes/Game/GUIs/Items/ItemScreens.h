#pragma once
// The inventory's screens behind ItemsView: the store (MyStore) and the jewel upgrade
// (UpgradeJewels), each found open or not at every call.
#include "Game/Views/ItemsView.h"

class ItemScreens : public ItemsView {
public:
    void updateStore() override;
    void updateListJewel() override;
};
