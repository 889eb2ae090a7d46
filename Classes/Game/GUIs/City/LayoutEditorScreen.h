#pragma once
// The layout editor behind LayoutEditorView: forwards to SortBuildingGUI, made on first use as
// before. Keeps nothing of its own.
#include "Game/Views/LayoutEditorView.h"

class LayoutEditorScreen : public LayoutEditorView {
public:
    bool isIgnore(const MapObject* object) const override;
    void putToQueue(const MapObject* object) override;
    void findNewBuilding(const std::string& code, int level, MapObject* lastWall) override;
};
