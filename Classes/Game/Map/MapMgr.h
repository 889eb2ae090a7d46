#pragma once
#include "Engine/Utility/ManagerInstance.h"

namespace engine {
class Node;
}
class BaseMap;
class RangeMap;
class MapObject;
// The map manager: the city map and the battle map, their sizes and the replay speed.

class MapMgr : public ManagerInstance<MapMgr> {
public:
    virtual ~MapMgr();

    virtual void init();
    // Makes the city map, the battle map (a child of the city map at kBattleMapZOrder) and the
    // range map unless they exist; the manager keeps a reference to each.
    virtual void initMap();
    static constexpr int kBattleMapZOrder = 29999;
    // Null before initMap. The city map is a CityMap.
    BaseMap* getCityMap() const { return cityMap; }
    BaseMap* getBattleMap() const { return battleMap; }
    RangeMap* getRangeMap() const { return rangeMap; }
    // Reads "Map.json" and sets the map sizes, scaled by its "scale".
    virtual void getMapConfig();

    // Logic runs per accepted frame; above 1 only to fast-forward replays.
    static int speed;
    // The map's current zoom, from "Map.json".
    static double scale;

    // The city grid: 44 cells a side, the outer 2 on each side a border nothing stands on.
    static constexpr int kGridSize = 44;
    static constexpr int kGridBorder = 2;
    // True when the object's cells lie inside the border and no other placed object of the
    // player's city covers one of them.
    virtual bool checkValidPos(const MapObject* object) const;

    // Puts the middle of the map node at the middle of the visible area.
    virtual void setMapToCenter();
    // The node of the map on show; not owned.
    engine::Node* mapNode = nullptr;

    float width = 0, height = 0;
    float maxOffsetX = 0, maxOffsetY = 0;
    float maxHalfWidth = 0, maxHalfHeight = 0;

protected:
    friend class ManagerInstance<MapMgr>;
    MapMgr() = default;
    BaseMap* cityMap = nullptr;   // one reference
    BaseMap* battleMap = nullptr; // one reference
    RangeMap* rangeMap = nullptr; // one reference
};
