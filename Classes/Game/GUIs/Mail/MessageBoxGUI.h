#pragma once
// The inbox page of the report window: one MessageItem cell per message (an update waiting and
// the top-clan uranium gift first, the daily-G card's row last while the card runs), each with
// the one action its type has.
#include "Game/Data/DataMessage.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

class MessageBoxGUI : public engine::Layer, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/join_clan.json";
    static constexpr int kCardType = 11;

    static MessageBoxGUI* create() { return engine::create<MessageBoxGUI>(); }
    ~MessageBoxGUI() override;
    bool init() override;
    void onEnter() override;
    std::string typeName() const override { return "MessageBoxGUI"; }

    virtual void setListMessage(const std::vector<DataMessage>& messages);
    const std::vector<DataMessage>& getListMessage() const { return messages; }
    virtual void reloadData();
    // The daily-G card's row, appended while the card runs and the list has none.
    virtual void checkGiftCardReward();
    engine::TableView* getTable() const { return table; }

    void onButtonClick(engine::Ref* sender, unsigned event);
    // The action of message i.
    virtual void onButtonClick(int index);

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(messages.size()); }

protected:
    engine::TableView* table = nullptr;
    std::vector<DataMessage> messages;
};
