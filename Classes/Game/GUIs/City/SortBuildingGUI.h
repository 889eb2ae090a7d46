#pragma once
// The layout editor: while it is open the player moves the city's objects around and can take
// some off the map into the editor's queue.
#include "Engine/Utility/ManagerInstance.h"

#include <set>
#include <string>
#include <vector>

class MapObject;

class SortBuildingGUI : public ManagerInstance<SortBuildingGUI> {
public:
    virtual ~SortBuildingGUI() = default;

    // Opens the editor in a mode (above 2 the defences' mode and direction may be changed too);
    // every placed object of the player's city gets an entry.
    virtual void startSortMode(int mode);
    virtual void endSortMode();
    int getMode() const { return mode; }

    // True for an object the editor leaves alone: none, one not placed, an obstacle, a rose, a
    // clan castle still in ruins (state 0), or one without an entry.
    virtual bool isIgnore(const MapObject* object) const;
    // Takes the object off the map into the editor's queue (once).
    virtual void putToQueue(const MapObject* object);
    const std::vector<int>& getQueue() const { return queue; }
    // A wall was put down: the first queued object of that code and level comes out of the queue,
    // beside `lastWall`, to be placed next (state 255, selected on the map, moving).
    virtual void findNewBuilding(const std::string& code, int level, MapObject* lastWall);

protected:
    friend class ManagerInstance<SortBuildingGUI>;
    SortBuildingGUI() = default;
    int mode = 0;
    std::set<int> entries;  // object ids
    std::vector<int> queue; // object ids, in the order taken
};
