#include "Game/GUIs/Event/EventScreens.h"

#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"

#include <utility>

void EventScreens::startWithItem(std::vector<DataInventoryItem> gifts, bool townHallGift) {
    UpgradeTHGiftDialog::getInstance()->startWithItem(std::move(gifts), townHallGift);
}
