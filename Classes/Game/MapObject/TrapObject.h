#pragma once
#include "Game/MapObject/MapObject.h"

class TrapObject : public MapObject {
public:
    std::string typeName() const override { return "TrapObject"; }
    // The trap is rearmed.
    virtual void finishRepair() { state = 2; }
};
