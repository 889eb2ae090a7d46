#pragma once
// The bomber event.
#include "Engine/Utility/ManagerInstance.h"

class BomberMgr : public ManagerInstance<BomberMgr> {
public:
    virtual ~BomberMgr() = default;

    // One city logic run while the event runs.
    virtual void loop() {}
    // Asks the server for the event's state (7070, no body).
    virtual void getInfo();

protected:
    friend class ManagerInstance<BomberMgr>;
    BomberMgr() = default;
};
