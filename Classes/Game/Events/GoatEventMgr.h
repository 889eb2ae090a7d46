#pragma once
// The goat event: its configuration and the goats of the city shown.
#include "Engine/Utility/ManagerInstance.h"

#include <vector>

class GoatCity;

class GoatEventMgr : public ManagerInstance<GoatEventMgr> {
public:
    virtual ~GoatEventMgr() = default;

    // Food items (type 31) needed to raise a goat to that level: the configuration's
    // "requireFood" entry; 0 (with a log line) for a level it has no entry for.
    virtual int getRequiredFood(int level) const;
    // The configuration's "requireFood" array, indexed by goat level.
    void setRequiredFood(std::vector<int> food) { requireFood = std::move(food); }
    // The goats of the city shown go with it.
    virtual void removeAllGoat() { ++goatRemovals; }
    int goatRemovals = 0;

    // One city logic run while the event runs.
    virtual void loop() {}
    // Whether a goat may be dropped on that player's city (asked before visiting it).
    virtual void checkCanDropGoat(int userId) { (void)userId; }
    // Whether a goat may be dropped on the city visited: 1 not now, 2 the city holds all it may.
    int getState() const { return state; }
    void setState(int value) { state = value; }
    // The goats in the city shown; not owned.
    const std::vector<GoatCity*>& getGoats() const { return goats; }

protected:
    friend class ManagerInstance<GoatEventMgr>;
    GoatEventMgr() = default;
    std::vector<int> requireFood;
    std::vector<GoatCity*> goats;
    int state = 0;
};
