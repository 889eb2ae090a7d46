#pragma once
// The daily quest screen: today's quest with its progress.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Node.h"

class DailyQuestGUI : public engine::Node, public DialogInstance<DailyQuestGUI> {
public:
    static DailyQuestGUI* create() { return engine::create<DailyQuestGUI>(); }
    std::string typeName() const override { return "DailyQuestGUI"; }
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    // The quest or its progress changed.
    virtual void updateData() { ++updates; }
    int getUpdateCount() const { return updates; }

protected:
    int updates = 0;
};
