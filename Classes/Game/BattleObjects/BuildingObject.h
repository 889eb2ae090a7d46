#pragma once
// A building of the defender's city in a battle: a battle object that is also a scene node. The
// battle manager makes one per building record of the battle description, copies the record in
// and enters it into the battle.
#include "Engine/Utility/CityFootprint.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Node.h"

#include <string>
#include <utility>

class BuildingObject : public BattleObject, public engine::Node, public CityFootprint {
public:
    BuildingObject();
    ~BuildingObject() override;
    std::string typeName() const override { return "BuildingObject"; }
    void freeObject() override { release(); }

    int getCityColumn() const override { return cell % MapMgr::kGridSize; }
    int getCityRow() const override { return cell / MapMgr::kGridSize; }
    int getCityWidth() const override { return width; }
    int getCityHeight() const override { return height; }
    int getStatus() const override { return status; }

    // The object kind of a building code: "TOW" 0, "DEF" 2, "WAL" 3, "RES" and "STO" 5, "OBS" 7,
    // "TRA" 8, "DEC" and "ROS" 10, any other 1.
    static int kindOf(const std::string& code);
    // Width and height in city cells of the code's type at that level; {0, 0} for an unknown type.
    static std::pair<int, int> footprintOf(const std::string& code, int level);

    // Id, code, city cell, level, the three loot amounts and the status of the record; the kind
    // (and the clan castle's and hero altars' target layers) follow from the code.
    void copyObject(const BattleBuilding& record);
    // Width, height and hit points from the configuration record of the code's type (with the
    // battle's building hit-point bonus).
    virtual void loadConfigData();
    virtual void loadAvatar() {}
    // The building's battle cell (its centre) and health bar.
    virtual void addToBattle();
    void loop() override;
    // Rubble; the destroyed total gains the maximum hit points (not for walls and traps) and the
    // footprint is freed; then the object leaves the list.
    void death() override;

    int buildingId = 0;
    int cell = 0; // the city cell: x + y * 44
    int level = 1;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int status = 0;
    int gridX = 0;
    int gridY = 0;
    int width = 0;
    int height = 0;

protected:
    // The footprint's battle cells and city cells become CAN_MOVE.
    void freeFootprint();
};

// The defender's town hall: its destruction is a star of its own.
class TownHall : public BuildingObject {
public:
    std::string typeName() const override { return "TownHall"; }
    void death() override;
};
