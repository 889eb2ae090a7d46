#pragma once
// The screen of time-reduction items for one busy object: the player picks an item and a count,
// which the object takes through useReduceItem. One per process.
#include "Engine/Utility/ManagerInstance.h"

class MapObject;

class ReduceTimeGUI : public ManagerInstance<ReduceTimeGUI> {
public:
    virtual ~ReduceTimeGUI() = default;
    // Opens the screen on that object (not owned; forgotten when the screen closes).
    virtual void startWithBuilding(MapObject* object) {
        building = object;
        showing = object != nullptr;
    }
    virtual void closeDialog() {
        building = nullptr;
        showing = false;
    }
    bool isShowing() const { return showing; }
    MapObject* getBuilding() const { return building; }

protected:
    friend class ManagerInstance<ReduceTimeGUI>;
    ReduceTimeGUI() = default;

    MapObject* building = nullptr;
    bool showing = false;
};
