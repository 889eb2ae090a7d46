#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"

#include "engine/base/Log.h"

void UpgradeTHGiftDialog::startWithLevel(int townHallLevel) {
    if (townHallLevel < kFirstGiftLevel || townHallLevel > kLastGiftLevel) return;
    level = townHallLevel;
    showing = true;
    engine::log("town hall gift dialog for level %d", level);
}

void UpgradeTHGiftDialog::startWithItem(std::vector<DataInventoryItem> list, bool townHallGift) {
    items = std::move(list);
    showing = true;
    engine::log("gift dialog with %zu items%s", items.size(), townHallGift ? " (town hall)" : "");
}

void UpgradeTHGiftDialog::shareSuccess() {
    shared = true;
    engine::log("town hall share done");
}
