#pragma once
// What the requests ask of the layout editor.
// Installed by the screens at launch; until then the editor is as one never opened: it leaves
// every object alone.
#include "Engine/Utility/GameProvider.h"

class MapObject;

class LayoutEditorView : public GameProvider<LayoutEditorView> {
public:
    virtual ~LayoutEditorView() = default;

    // True for an object the editor leaves alone (the editor is made when there is none).
    virtual bool isIgnore(const MapObject*) const { return true; }
};
