#pragma once
// A wall in a battle: its picture joins the walls beside it, and its fall opens its cells and
// makes the units plan their ways again.
#include "Game/BattleObjects/BuildingObject.h"

#include <string>

class BuildingWall : public BuildingObject {
public:
    // Frame sets of the connection pictures.
    static constexpr int kAlone = 5;
    static constexpr int kJoinedX = 6; // towards x + 1
    static constexpr int kJoinedY = 7; // towards y + 1
    static constexpr int kJoinedBoth = 8;

    std::string typeName() const override { return "BuildingWall"; }
    // The plate, the rubble, the avatar and the health bar; its battle cell is the grid cell of
    // its top corner.
    void addToBattle() override;
    // The wall's avatar shows its connection frame set.
    void addAvatarRender() override;
    void death() override;

    // The picture by the city grid's walls at (x + 1, y) and (x, y + 1); at depth 0 the walls at
    // (x - 1, y) and (x, y - 1) look again too.
    void updateDir(int depth);
    // The wall at (x, y) fell: the one above it and the one left of it lose that join.
    void updateFavorite(int x, int y, int unused);
    // Whether a blast broke it; the wall does nothing different for it.
    void setTypeDamage(bool byBlast) { brokenByBlast = byBlast; }

    int getConnection() const { return connection; }
    bool isBrokenByBlast() const { return brokenByBlast; }

protected:
    void showConnection(int set);
    int connection = kAlone;
    bool brokenByBlast = false;
};
