#pragma once
// The goat event: its configuration and the goats of the city shown.
#include "Engine/Utility/ManagerInstance.h"

#include <vector>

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

protected:
    friend class ManagerInstance<GoatEventMgr>;
    GoatEventMgr() = default;
    std::vector<int> requireFood;
};
