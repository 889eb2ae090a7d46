#pragma once
// A building of the defender's city in a battle, as the battle description gives it.
#include "engine/nodes/Node.h"

#include <string>

class BuildingObject : public engine::Node {
public:
    BuildingObject() = default;
    std::string typeName() const override { return "BuildingObject"; }

    int buildingId = 0;
    std::string type;
    int cell = 0; // x + y * the map width in cells
    int level = 0;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int state = 0;
};
