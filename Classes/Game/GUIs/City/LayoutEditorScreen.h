#pragma once
// The layout editor behind LayoutEditorView (SortBuildingGUI).
#include "Game/Views/LayoutEditorView.h"

class LayoutEditorScreen : public LayoutEditorView {
public:
    bool isIgnore(const MapObject* object) const override;
};
