#pragma once
// A row of walls moved or upgraded together; the walls in row order (not owned).
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"

#include <vector>

class ListWall : public MapObject {
public:
    std::string typeName() const override { return "ListWall"; }
    std::vector<Wall*> walls;
};
