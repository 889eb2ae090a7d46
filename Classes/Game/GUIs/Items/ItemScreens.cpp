/*
 * Forwards the game's calls about inventory screens to the window concerned and keeps no state of
 * its own. The calls that open a window go through getInstance and then start it; the calls that
 * refresh, close or report a result go through getCurInstance and do nothing when it returns null.
 * Both results are tested before use, so a window that could not be had turns the call into a
 * no-op.
 */
#include "Game/GUIs/Items/ItemScreens.h"

#include "Game/GUIs/Event/ExchangeMedalGUI.h"
#include "Game/GUIs/Event/OpenChestGUI.h"
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"
#include "Game/GUIs/Items/InsertJewels.h"
#include "Game/GUIs/Items/MyStore.h"
#include "Game/GUIs/Items/UpgradeJewels.h"
#include "Game/GUIs/Items/UseItemGUI.h"
#include "Game/GUIs/WorldMap/UraniumDialogs.h"

// A store that exists but is off the stage is left as it is, since isOpen only tests for a parent.
void ItemScreens::updateStore() {
    if (MyStore* store = MyStore::getCurInstance())
        if (store->isOpen()) store->updateData();
}

void ItemScreens::closeStore() {
    if (MyStore* store = MyStore::getCurInstance())
        if (store->isOpen()) store->remove();
}

// Unlike the store, a jewel window that exists but is not open is destroyed here rather than kept
// with its old list.
void ItemScreens::updateListJewel() {
    UpgradeJewels* jewels = UpgradeJewels::getCurInstance();
    if (!jewels) return;
    if (jewels->isOpen())
        jewels->updateListJewel();
    else
        UpgradeJewels::destroyInstance();
}

void ItemScreens::startUseItem(const DataInventoryItem& item) {
    if (UseItemGUI* window = UseItemGUI::getInstance()) window->startWithItem(item);
}

void ItemScreens::startUpgradeJewels(const DataInventoryItem& item) {
    if (UpgradeJewels* window = UpgradeJewels::getInstance()) window->startWithItem(item);
}

void ItemScreens::startGiftList(const std::string& title, const std::string& message,
                                const std::vector<DataInventoryItem>& items, std::function<void()> onAccept,
                                std::function<void()> onClose, int mode) {
    // The two callbacks are moved on to the dialog; without a dialog they are dropped and neither
    // one is run.
    if (FriendInviteGiftDialog* dialog = FriendInviteGiftDialog::getInstance())
        dialog->startDialog(title, message, items, std::move(onAccept), std::move(onClose), mode);
}

void ItemScreens::socketOpened(const DecorationObject& decoration, int socket) {
    if (InsertJewels* window = InsertJewels::getCurInstance()) window->socketOpened(decoration, socket);
}

void ItemScreens::startUseUranium() {
    if (UseUraniumGUI* window = UseUraniumGUI::getInstance()) window->startDialog();
}

// ---- the rose event ----

void ItemScreens::startExchangeMedal(const DataInventoryItem&) {
    if (ExchangeMedalGUI* window = ExchangeMedalGUI::getInstance()) window->startDialog();
}

void ItemScreens::startOpenChest(int type) {
    if (OpenChestGUI* window = OpenChestGUI::getInstance()) window->startWithChest(type);
}

void ItemScreens::chestGiftDrawn(int position) {
    if (OpenChestGUI* window = OpenChestGUI::getCurInstance()) window->setEndGift(position);
}

void ItemScreens::chestDrawRefused() {
    if (OpenChestGUI* window = OpenChestGUI::getCurInstance()) window->drawRefused();
}

void ItemScreens::decorationExchanged(int type) {
    if (ExchangeMedalGUI* window = ExchangeMedalGUI::getCurInstance()) window->receiveDEC(type);
}
