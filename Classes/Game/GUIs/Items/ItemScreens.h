#pragma once
// The inventory's screens behind ItemsView: the store (MyStore), the jewel windows, the resource
// packs' window and the gift list, each found open or not at every call.
#include "Game/Views/ItemsView.h"

class ItemScreens : public ItemsView {
public:
    void updateStore() override;
    void closeStore() override;
    void updateListJewel() override;
    void startUseItem(const DataInventoryItem& item) override;
    void startUpgradeJewels(const DataInventoryItem& item) override;
    void startGiftList(const std::string& title, const std::string& message,
                       const std::vector<DataInventoryItem>& items, std::function<void()> onAccept,
                       std::function<void()> onClose, int mode) override;
    void socketOpened(const DecorationObject& decoration, int socket) override;
    void startUseUranium() override;
    // ---- the rose event ----
    void startExchangeMedal(const DataInventoryItem& medal) override;
    void startOpenChest(int type) override;
    void chestGiftDrawn(int position) override;
    void chestDrawRefused() override;
    void decorationExchanged(int type) override;
};
