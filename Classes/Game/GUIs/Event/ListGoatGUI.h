#pragma once
// The list of the goats of the city, with the stable's counters.
#include "Engine/Utility/ManagerInstance.h"

class ListGoatGUI : public ManagerInstance<ListGoatGUI> {
public:
    virtual ~ListGoatGUI() = default;
    virtual void startDialog();
    void closeDialog() { showing = false; }
    // The table and the counters again from the goat event.
    virtual void updateTableView();
    bool isShowing() const { return showing; }
    // How many goats the table shows.
    int getShownGoats() const { return shownGoats; }

protected:
    friend class ManagerInstance<ListGoatGUI>;
    ListGoatGUI() = default;
    bool showing = false;
    int shownGoats = 0;
};
