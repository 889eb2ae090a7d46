#pragma once
// A straight row of walls moved, rotated and upgraded in one step. Made when the player picks a
// line of walls and dropped when it is put down; it is never in the player's building list and
// holds the walls without owning them (the player state does).
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"

#include <array>
#include <vector>

class ListWall : public MapObject {
public:
    // The grid step each rotation index lays the walls along (as seen from the row's cell).
    static constexpr std::array<std::array<int, 2>, 4> DIRECT_VECTOR = {{{1, 0}, {0, -1}, {1, 0}, {0, -1}}};

    ListWall();
    // The walls through (x, y) along the step: forwards from the cell while the grid holds walls,
    // then backwards from the cell before it.
    ListWall(int x, int y, int stepX, int stepY);
    // The objects at the n + 1 cells (x, y), (x + stepX, y + stepY), ...
    ListWall(int x, int y, int stepX, int stepY, int n);
    // The wall alone.
    explicit ListWall(Wall* wall);
    ~ListWall() override;
    std::string typeName() const override { return "ListWall"; }

    // The constructors above as autoreleased rows.
    static ListWall* createThrough(int x, int y, int stepX, int stepY);
    static ListWall* createOf(int x, int y, int stepX, int stepY, int n);
    static ListWall* createFor(Wall* wall);

    // True when every wall of the row has an elixir upgrade cost (and the row has walls).
    bool canUpgradeByElixir() const;
    // The row's costs become the sums over its walls that can be upgraded (no premium part);
    // returns the gold sum.
    int getCostToUpgradeAll();

    // Every wall moves by the row's displacement.
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    // Turned back to the way it was made, then moved.
    void resetPosition(int x, int y) override;
    // A quarter turn about the row's cell; the bar's rotate button.
    void rotate(engine::Ref* sender, unsigned event) override;
    void setSelected(bool selected) override;
    void destroy() override;
    bool isInside(const engine::Vec2& cell) const override;
    void addToMapLogic() override;
    void RemoveFromMapLogic() override;
    void setMoveState(int m) override;
    bool checkValid() const override;
    // The walls' pictures as one line: joined along the row, the far end alone.
    void resetConnect();

    void finishUpgrade(bool sendRequest) override;
    void doUpgrade() override;
    // The upgrade decision on the row's summed costs.
    void upgrade() override;
    using MapObject::upgrade;

    int stepX = 1;
    int stepY = 0;
    int initialStepX = 1;
    int initialStepY = 0;
    int rotationIndex = 0;
    std::vector<Wall*> walls;

private:
    // Type, state, last level and footprint from the gathered walls and the step.
    void takeShape(int x, int y, int sx, int sy);
    // The quarter turn itself: the index, the step and the walls' cells.
    void turn();
};
