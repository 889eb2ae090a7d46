#pragma once
// What the player state and the items ask of the inventory's screens: the store and the jewel
// windows show the inventory again once it arrives, and a tap on a held item opens its window.
// Installed by the screens at launch; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

#include <functional>
#include <string>
#include <vector>

class DecorationObject;
struct DataInventoryItem;

class ItemsView : public GameProvider<ItemsView> {
public:
    virtual ~ItemsView() = default;

    // The gift list's modes: close only, take the items, already taken.
    static constexpr int kGiftListClose = 0;
    static constexpr int kGiftListReceive = 1;
    static constexpr int kGiftListReceived = 2;

    // The store, when it is open, shows the inventory again.
    virtual void updateStore() {}
    // The store leaves the screen.
    virtual void closeStore() {}
    // The jewel merge, when it is open, lists the jewels again; when it is not, it is dropped.
    virtual void updateListJewel() {}

    // ---- the windows a held item opens -------------------------------------------------------
    // The resource packs' window on that stack (a copy is kept).
    virtual void startUseItem(const DataInventoryItem&) {}
    // The jewel merge on that jewel.
    virtual void startUpgradeJewels(const DataInventoryItem&) {}
    // The medal exchange, the rose chest and the uranium use (their windows come with their own
    // features; nothing opens until then).
    virtual void startExchangeMedal(const DataInventoryItem&) {}
    virtual void startOpenChest(int) {}
    virtual void startUseUranium() {}
    // The gift list dialog: title key, message, the items, the action run once when they are
    // taken and the one run by the exit button (either may be empty), and the mode.
    virtual void startGiftList(const std::string&, const std::string&, const std::vector<DataInventoryItem>&,
                               std::function<void()>, std::function<void()>, int) {}

    // ---- the jewel sockets ----------------------------------------------------------------------
    // The server opened the next socket of that decoration: the socket window drops its lock.
    virtual void socketOpened(const DecorationObject&, int) {}

    // ---- the rose event -------------------------------------------------------------------------
    // The chest window's draw: the server's gift position, or its refusal.
    virtual void chestGiftDrawn(int) {}
    virtual void chestDrawRefused() {}
    // A medal exchange brought the decoration of that item type.
    virtual void decorationExchanged(int) {}
};
