#pragma once
// The bomber event.
#include "Engine/Utility/ManagerInstance.h"

class BomberMgr : public ManagerInstance<BomberMgr> {
public:
    virtual ~BomberMgr() = default;

    // One city logic run while the event runs.
    virtual void loop() {}

protected:
    friend class ManagerInstance<BomberMgr>;
    BomberMgr() = default;
};
