#pragma once
// What the map, the clan war and the requests ask of the layout editor (SortBuildingGUI): which
// objects it leaves alone and its queue of objects taken off the map.
// Installed by the screens at launch; until then the editor is as one never opened: it leaves
// every object alone and queues nothing.
#include "Engine/Utility/GameProvider.h"

#include <string>

class MapObject;

class LayoutEditorView : public GameProvider<LayoutEditorView> {
public:
    virtual ~LayoutEditorView() = default;

    // True for an object the editor leaves alone (the editor is made when there is none).
    virtual bool isIgnore(const MapObject*) const { return true; }
    // Takes the object off the map into the editor's queue (once).
    virtual void putToQueue(const MapObject*) {}
    // A wall put down brings the next queued one of that code and level beside `lastWall`.
    virtual void findNewBuilding(const std::string&, int, MapObject*) {}
};
