#pragma once
// The event dialogs behind EventsView: the gift dialog (UpgradeTHGiftDialog).
#include "Game/Views/EventsView.h"

class EventScreens : public EventsView {
public:
    void startWithItem(std::vector<DataInventoryItem> gifts, bool townHallGift) override;
};
