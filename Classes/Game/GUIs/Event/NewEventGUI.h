#pragma once
// The window of event notices: the message service's notices of kind 6, in the order the list
// brought them, as tabs of the small tabbed window, and up to three pictures for their tabs.
#include "Engine/GUI/CloseCallBack.h"
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/DataMessage.h"
#include "engine/base/Ref.h"

#include <string>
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

    // ---- the window ----
public:
    // One tab per notice in list order in the small tabbed window, captions from the notices'
    // subjects; opens on the first.
    virtual void startDialog();
    // The notice's picture (when it has arrived) as a button that opens its link.
    virtual void showTab(int tab);
    // The link of the notice shown last, through the checked link opener; nothing during the
    // tutorial.
    virtual void openEventNotify(engine::Ref* sender, unsigned event);
    const std::string& getLink() const { return link; }
    int getOpenCount() const { return openings; }

protected:
    void onTab(engine::Node* tab);
    std::string link;
    int openings = 0;
};
