#pragma once
// What the event replies ask of the event dialogs.
// Installed by the screens at launch; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class EventsView : public GameProvider<EventsView> {
public:
    virtual ~EventsView() = default;

    // The gift dialog opens on a list of gifts; the town-hall flag marks a level's gift.
    virtual void startWithItem(std::vector<DataInventoryItem>, bool) {}
};
