#pragma once
// The information dialog of one goat: its level, its gifts and the feed and send buttons.
#include "Engine/Utility/ManagerInstance.h"

class GoatCity;

class GoatInfo : public ManagerInstance<GoatInfo> {
public:
    virtual ~GoatInfo() = default;
    // Opens on that goat (kept by id: the goat may go while the dialog is open).
    virtual void startDialog(const GoatCity& goat);
    void closeDialog() { showing = false; }
    // The goat's level and gifts again; closes when the goat is gone.
    virtual void refresh();
    bool isShowing() const { return showing; }
    int getGoatId() const { return goatId; }
    int getShownLevel() const { return shownLevel; }

protected:
    friend class ManagerInstance<GoatInfo>;
    GoatInfo() = default;
    bool showing = false;
    int goatId = 0;
    int shownLevel = 0;
};
