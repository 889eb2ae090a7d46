#include "Game/GUIs/Items/ItemScreens.h"

#include "Game/GUIs/Items/MyStore.h"
#include "Game/GUIs/Items/UpgradeJewels.h"

void ItemScreens::updateStore() {
    if (MyStore* store = MyStore::getCurInstance())
        if (store->isOpen()) store->updateData();
}

void ItemScreens::updateListJewel() {
    if (UpgradeJewels* jewels = UpgradeJewels::getCurInstance())
        if (jewels->isOpen()) jewels->updateListJewel();
}
