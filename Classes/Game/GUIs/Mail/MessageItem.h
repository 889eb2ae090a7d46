#pragma once
// One inbox message's cell: "slot_0" of "MessageItem.json" with the title, the text, the gift
// row, the one action button and the marks and panels its type shows.
#include "Game/Data/DataMessage.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class MessageItem : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/MessageItem.json";
    static constexpr int kContentTag = 141;
    static constexpr int kLabelTag = 100;

    static MessageItem* create(engine::Ref* target, engine::SEL_ControlHandler handler);
    std::string typeName() const override { return "MessageItem"; }
    CustomExt::UIWidget* getSlot() const { return slot; }
    // Fills the cell with message `index` of the list.
    virtual void setSlotWithData(const DataMessage& message, int index);

    // The button's label of a message type ("" for a type without a button).
    static std::string buttonLabel(int type);
    // The daily-G card can be collected today; it runs while its end date is today or later.
    static bool cardCollectable();
    static bool cardRuns();

protected:
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);
    CustomExt::UIWidget* slot = nullptr;
};
