#pragma once
// What the map and the clan war ask of the layout editor (SortBuildingGUI): which objects it
// leaves alone and its queue of objects taken off the map.
// Installed by the screens at launch; neutral (nothing queued, no object left alone) until then.
#include "Engine/Utility/GameProvider.h"

class MapObject;

class LayoutEditorView : public GameProvider<LayoutEditorView> {
public:
    virtual ~LayoutEditorView() = default;

    // True for an object the editor leaves alone (see SortBuildingGUI::isIgnore).
    virtual bool isIgnore(const MapObject*) const { return false; }
    // Takes the object off the map into the editor's queue (once).
    virtual void putToQueue(const MapObject*) {}
};
