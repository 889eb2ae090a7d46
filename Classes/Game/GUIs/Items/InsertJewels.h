#pragma once
// The jewel window of one decoration: its slots, the jewels set in them and the slot opening.
// One per process.
#include "Engine/Utility/ManagerInstance.h"

class DecorationObject;

class InsertJewels : public ManagerInstance<InsertJewels> {
public:
    virtual ~InsertJewels() = default;
    // Opens the window on that decoration (not owned; forgotten when the window closes).
    virtual void startWithDecoration(DecorationObject* decoration);
    virtual void closeDialog();
    // The server opened a slot of the shown decoration: its next locked slot becomes open.
    virtual void openSlot(int decorationId);
    bool isShowing() const { return showing; }
    DecorationObject* getDecoration() const { return decoration; }

protected:
    friend class ManagerInstance<InsertJewels>;
    InsertJewels() = default;

    DecorationObject* decoration = nullptr;
    bool showing = false;
};
