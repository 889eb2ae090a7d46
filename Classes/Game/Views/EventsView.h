#pragma once
// What the event managers and replies ask of the event dialogs: the gifts dialog and the goat
// list. Installed by the screens at launch; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

#include <vector>

struct DataInventoryItem;

class EventsView : public GameProvider<EventsView> {
public:
    virtual ~EventsView() = default;

    // The gifts dialog shows these items (as the town hall's gift when the flag is set).
    virtual void startGiftDialog(const std::vector<DataInventoryItem>&, bool) {}
    // The goat list shows the goats again while it is up; a hidden one is let go.
    virtual void refreshGoatList() {}
};
