#pragma once
// A chest's contents over the game screen: its title and its gifts five to a row, gone on the
// first touch anywhere (which goes on to what lies below).
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class ChestInfo : public engine::LayerColor {
public:
    static constexpr int kPerRow = 5;
    static constexpr int kTouchPriority = -10000;
    static constexpr int kCellPriority = -10001;
    static constexpr int kZOrder = 100000;
    static constexpr float kItemScale = 0.63f;

    static ChestInfo* create();
    bool init() override;
    std::string typeName() const override { return "ChestInfo"; }
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual void startDialogWithItem(const std::vector<DataInventoryItem>& gifts, const std::string& title);
    const std::vector<DataInventoryItem>& getItems() const { return items; }

protected:
    std::vector<DataInventoryItem> items;
};
