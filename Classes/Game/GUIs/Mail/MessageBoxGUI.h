#pragma once
// The message box panel of the report window: one row per message, its title over its text. The
// full inbox (reading, deleting, gifts) is another screen's; this panel only lists.
#include "Game/Data/DataMessage.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

class LabelBM;

class MessageBoxGUI : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kWidth = 820.f;
    static constexpr float kHeight = 420.f;
    static constexpr float kRowHeight = 90.f;
    static constexpr int kTitleTag = 1;
    static constexpr int kTextTag = 2;

    static MessageBoxGUI* create() { return engine::create<MessageBoxGUI>(); }
    ~MessageBoxGUI() override;
    bool init() override;
    std::string typeName() const override { return "MessageBoxGUI"; }

    virtual void setListMessage(const std::vector<DataMessage>& messages);
    const std::vector<DataMessage>& getListMessage() const { return messages; }
    virtual void reloadData();
    engine::TableView* getTable() const { return table; }

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return engine::Size(kWidth, kRowHeight); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(messages.size()); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

protected:
    engine::TableView* table = nullptr; // one reference
    std::vector<DataMessage> messages;
};
