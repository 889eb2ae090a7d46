#pragma once
#include "Game/MapObject/MapObject.h"

class TrapObject : public MapObject {
public:
    std::string typeName() const override { return "TrapObject"; }
    void loadConfigData() override;
    // The trap is rearmed.
    virtual void finishRepair() { state = 2; }
    // The repair buttons' actions.
    virtual void repair(engine::Ref*, unsigned) {}
    virtual void repairAll(engine::Ref*, unsigned) {}
    int repairCost = 0; // gold
};
