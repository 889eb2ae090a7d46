#pragma once
// The gift dialog a town-hall upgrade opens (levels 2 to 7): the level's gift, and a share that
// brings a second one.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class UpgradeTHGiftDialog : public ManagerInstance<UpgradeTHGiftDialog> {
public:
    static constexpr int kFirstGiftLevel = 2;
    static constexpr int kLastGiftLevel = 7;

    virtual ~UpgradeTHGiftDialog() = default;
    // Opens on the gift of that town-hall level; other levels have none.
    virtual void startWithLevel(int level);
    // The share went through.
    virtual void shareSuccess();
    // Opens on a list of items; the town-hall flag marks the list as a level's gift.
    virtual void startWithItem(std::vector<DataInventoryItem> list, bool townHallGift);
    const std::vector<DataInventoryItem>& getItems() const { return items; }

    bool isShowing() const { return showing; }
    int getLevel() const { return level; }
    bool isShared() const { return shared; }
    void close() { showing = false; }

protected:
    friend class ManagerInstance<UpgradeTHGiftDialog>;
    UpgradeTHGiftDialog() = default;
    bool showing = false;
    int level = 0;
    bool shared = false;
    std::vector<DataInventoryItem> items;
};
