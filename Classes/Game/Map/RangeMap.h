#pragma once
// The battle's range map: the drop zones and the path lengths measured in city cells.
#include "Game/Map/BaseMap.h"

class RangeMap : public BaseMap {
public:
    static RangeMap* create() { return engine::create<RangeMap>(); }
    std::string typeName() const override { return "RangeMap"; }

    // One logic run of the city while the map is active.
    virtual void loop() {}
    // Active while a battle shows its view range.
    void setActive(bool value) { active = value; }
    bool isActive() const { return active; }

protected:
    bool active = false;
};
