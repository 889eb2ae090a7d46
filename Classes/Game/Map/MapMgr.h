#pragma once
#include "Engine/Utility/ManagerInstance.h"

namespace engine {
class Node;
}
// The map manager: the city map and the battle map, their sizes and the replay speed.

class MapMgr : public ManagerInstance<MapMgr> {
public:
    virtual ~MapMgr() = default;

    virtual void init();
    // Reads "Map.json" and sets the map sizes, scaled by its "scale".
    virtual void getMapConfig();

    // Logic runs per accepted frame; above 1 only to fast-forward replays.
    static int speed;
    // The map's current zoom, from "Map.json".
    static double scale;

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
};
