#pragma once
// A gift row of "GiftItem.json" ("slot_0"): a picture, a caption, up to five items and a button
// ("GET_NOW") or the received mark. The seven-day log-in window and the town-hall overview fill it.
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

class GiftItem : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/GiftItem.json";
    static constexpr int kPictureTag = 100;
    static constexpr int kFirstItemTag = 200;
    static constexpr int kItemCount = 5;
    static constexpr float kItemScale = 0.63f;

    static GiftItem* create(engine::Ref* target, engine::SEL_ControlHandler handler);
    CustomExt::UIWidget* getSlot() const { return slot; }
    std::string typeName() const override { return "GiftItem"; }
    // The items of the row, the rest of the five hidden.
    void showItems(const std::vector<DataInventoryItem>& items);
    // Every shown item flies to the inventory.
    void flyItems();

protected:
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);
    CustomExt::UIWidget* slot = nullptr;
};
