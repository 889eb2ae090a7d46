#pragma once
// What the player state asks of the event screens: the daily quest's window shows the quest
// again once it arrives. Installed by the screens at launch; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

class EventsView : public GameProvider<EventsView> {
public:
    virtual ~EventsView() = default;

    // The daily quest's window, when it is open, shows today's quest again.
    virtual void updateDailyQuest() {}
};
