#pragma once
// The item store: the player's inventory as tiles.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Node.h"

class MyStore : public engine::Node, public DialogInstance<MyStore> {
public:
    static MyStore* create() { return engine::create<MyStore>(); }
    std::string typeName() const override { return "MyStore"; }
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    // The inventory changed: the tiles are made again.
    virtual void updateData() { ++updates; }
    int getUpdateCount() const { return updates; }

protected:
    int updates = 0;
};
