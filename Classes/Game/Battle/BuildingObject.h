#pragma once
// A building of the defender's city in a battle, as the battle description gives it.
#include "Engine/Utility/CityFootprint.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Node.h"

#include <string>

class BuildingObject : public engine::Node, public CityFootprint {
public:
    BuildingObject() = default;
    std::string typeName() const override { return "BuildingObject"; }

    int getCityColumn() const override { return cell % MapMgr::kGridSize; }
    int getCityRow() const override { return cell / MapMgr::kGridSize; }
    int getCityWidth() const override { return width; }
    int getCityHeight() const override { return height; }

    int buildingId = 0;
    std::string type;
    int cell = 0; // x + y * the map width in cells
    int level = 0;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int state = 0;
    // The footprint in city cells, from the configuration record of its type.
    int width = 0;
    int height = 0;
};
