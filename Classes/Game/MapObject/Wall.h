#pragma once
#include "Game/MapObject/MapObject.h"

class Wall : public MapObject {
public:
    std::string typeName() const override { return "Wall"; }
    // Whether this wall can be upgraded now (the city decides; a wall-row upgrade sends only these).
    virtual bool isUpgradeable() const { return upgradeable; }
    bool upgradeable = true;

    // The connection type from the city grid: 1 when the cell at +x is a wall, plus 2 when the
    // cell at +y is. With `propagate` the walls at -x and -y work theirs out again too.
    virtual void updateConnectType(bool propagate);
    // 0 alone, 1 joined towards +x, 2 towards +y, 3 both.
    int connectType = 0;
};
