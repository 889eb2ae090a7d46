#pragma once
#include "Game/MapObject/MapObject.h"

class Rose : public MapObject {
public:
    std::string typeName() const override { return "Rose"; }

    virtual void setType(const std::string& roseType) { type = roseType; }
    int roseValue = 0;
};
