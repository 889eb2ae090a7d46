#pragma once
// The window of event notices: the message service's notices of kind 6, in the order the list
// brought them, and up to three pictures for their tabs.
#include "Engine/GUI/CloseCallBack.h"
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/DataMessage.h"
#include "engine/base/Ref.h"

#include <vector>

class NewEventGUI : public engine::Ref, public CloseCallBack, public ManagerInstance<NewEventGUI> {
public:
    static constexpr int kPictureSlots = 3;
    ~NewEventGUI() override;

    // Releases the tab pictures.
    void resetData();
    // A tab's picture (retained here); an index outside the slots is ignored.
    void setTab(engine::Ref* picture, int index);
    engine::Ref* getTab(int index) const;

    void clearMessages() { messages.clear(); }
    void addMessage(const DataMessage& message) { messages.push_back(message); }
    const std::vector<DataMessage>& getMessages() const { return messages; }

    void callBack() override {}
    void acceptCallBack() override {}

protected:
    friend class ManagerInstance<NewEventGUI>;
    NewEventGUI() = default;
    engine::Ref* pictures[kPictureSlots] = {nullptr, nullptr, nullptr};
    std::vector<DataMessage> messages;

    // ---- opening (the city's top-left panel and its daily popup) ----
public:
    // The news dialog has no screen yet: its openings are counted and logged.
    virtual void startDialog();
    int getOpenCount() const { return openings; }

protected:
    int openings = 0;
};
