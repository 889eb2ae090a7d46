#pragma once
// The rock-maze event: its dice, mazes and steps.
#include "Engine/Utility/ManagerInstance.h"

class RockMazeMgr : public ManagerInstance<RockMazeMgr> {
public:
    virtual ~RockMazeMgr() = default;

    // One city logic run while the event runs.
    virtual void loop() {}

protected:
    friend class ManagerInstance<RockMazeMgr>;
    RockMazeMgr() = default;
};
