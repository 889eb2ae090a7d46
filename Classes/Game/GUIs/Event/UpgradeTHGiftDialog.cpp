#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"

#include "engine/base/Log.h"

void UpgradeTHGiftDialog::startWithLevel(int townHallLevel) {
    if (townHallLevel < kFirstGiftLevel || townHallLevel > kLastGiftLevel) return;
    level = townHallLevel;
    showing = true;
    engine::log("town hall gift dialog for level %d", level);
}

void UpgradeTHGiftDialog::shareSuccess() {
    shared = true;
    engine::log("town hall share done");
}

void UpgradeTHGiftDialog::startWithItem(const std::vector<DataInventoryItem>& gifts, bool shareable) {
    items = gifts;
    shared = !shareable;
    showing = true;
    engine::log("gift dialog with %d items", static_cast<int>(items.size()));
}
