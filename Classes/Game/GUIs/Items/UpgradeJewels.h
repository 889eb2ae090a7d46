#pragma once
// The jewel upgrade screen: the jewels the player holds.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Node.h"

class UpgradeJewels : public engine::Node, public DialogInstance<UpgradeJewels> {
public:
    static UpgradeJewels* create() { return engine::create<UpgradeJewels>(); }
    std::string typeName() const override { return "UpgradeJewels"; }
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    // The inventory changed: the jewel list is made again.
    virtual void updateListJewel() { ++updates; }
    int getUpdateCount() const { return updates; }

protected:
    int updates = 0;
};
