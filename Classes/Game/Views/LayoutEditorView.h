#pragma once
// What the map, the clan war and the requests ask of the layout editor (SortBuildingGUI): which
// objects it leaves alone and its queue of objects taken off the map.
// Installed by the screens at launch; until then the editor is as one never opened: it leaves
// every object alone and queues nothing.
#include "Engine/Utility/GameProvider.h"

#include <string>
#include <vector>

class MapObject;
struct GridPos;

class LayoutEditorView : public GameProvider<LayoutEditorView> {
public:
    virtual ~LayoutEditorView() = default;

    // True for an object the editor leaves alone (the editor is made when there is none).
    virtual bool isIgnore(const MapObject*) const { return true; }
    // Takes the object off the map into the editor's queue (once).
    virtual void putToQueue(MapObject*) {}
    // A wall put down brings the next queued one of that code and level beside `lastWall`.
    virtual void findNewBuilding(const std::string&, int, MapObject*) {}

    // ---- the base layouts ----
    // The object waits in the editor's tray (off the map).
    virtual bool isInQueue(const MapObject*) const { return false; }
    // Enters edit mode with the layout of `slot` (ids paired with points).
    virtual void startSortMode(int, const std::vector<int>&, const std::vector<GridPos>&) {}
    // Leaves edit mode.
    virtual void finishSort() {}
    // Leaves edit mode and puts the home city back into its layout in use.
    virtual void doCancel() {}
    // The layout list leaves the screen and the clouds open.
    virtual void closeLayoutList() {}
    // The settings button's notice that no layout is stored yet.
    virtual void markNoLayouts(bool) {}
    // The slot's thumbnail from the city map as shown.
    virtual void takeThumbnail(int) {}
    // The modes and directions of the mode-keeping buildings of the city, stored for the slot.
    virtual void saveModes(int) {}
};
