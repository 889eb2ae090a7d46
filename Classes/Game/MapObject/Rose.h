#pragma once
#include "Game/MapObject/MapObject.h"

class Rose : public MapObject {
public:
    std::string typeName() const override { return "Rose"; }
    // The harvested rose leaves the city (a chest flies out when true).
    virtual void finishHavrest(bool chest) {
        harvested = true;
        chestShown = chest;
    }
    bool harvested = false;
    bool chestShown = false;

    virtual void setType(const std::string& roseType) { type = roseType; }
    // The holy-water button's action.
    virtual void useHolyWater(engine::Ref*, unsigned) {}
    // Whether a tap at that map point hits the collect icon; no icon yet.
    virtual bool checkTouchIcon(const engine::Vec2&) const { return false; }
    int roseValue = 0;
};
