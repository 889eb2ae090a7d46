#pragma once
// A row of walls moved or upgraded together; the walls in row order (not owned).
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"

#include <vector>

class ListWall : public MapObject {
public:
    std::string typeName() const override { return "ListWall"; }
    // True when every wall of the row has an elixir upgrade cost (and the row has walls).
    bool canUpgradeByElixir() const;
    // The row's costs become the sums over its walls that can be upgraded (no premium part);
    // returns the gold sum.
    int getCostToUpgradeAll();
    // The row moves, leaves and enters the grids as its walls do.
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    void addToMapLogic() override;
    void RemoveFromMapLogic() override;
    void setMoveState(int m) override;
    void setSelected(bool selected) override;
    std::vector<Wall*> walls;
};
