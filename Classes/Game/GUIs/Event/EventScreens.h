#pragma once
// The event screens behind EventsView: the daily quest's window (DailyQuestGUI), found open or
// not at every call.
#include "Game/Views/EventsView.h"

class EventScreens : public EventsView {
public:
    void updateDailyQuest() override;
};
