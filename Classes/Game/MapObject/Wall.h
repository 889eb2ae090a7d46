#pragma once
#include "Game/MapObject/MapObject.h"

class Wall : public MapObject {
public:
    std::string typeName() const override { return "Wall"; }
    void loadConfigData() override;
    // Whether this wall can be upgraded now (the city decides; a wall-row upgrade sends only these).
    virtual bool isUpgradeable() const { return upgradeable; }
    bool upgradeable = true;
    // Tapped while another wall of the own city is the map's selection: the row of walls from
    // one to the other when every cell between holds a wall, else this wall.
    virtual MapObject* CheckCreateListWall();

    // The connection type from the city grid: 1 when the cell at +x is a wall, plus 2 when the
    // cell at +y is. With `propagate` the walls at -x and -y work theirs out again too.
    virtual void updateConnectType(bool propagate);
    // 0 alone, 1 joined towards +x, 2 towards +y, 3 both.
    int connectType = 0;
};
