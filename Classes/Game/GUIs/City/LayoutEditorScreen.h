#pragma once
// The layout editor behind LayoutEditorView: forwards to SortBuildingGUI, made on first use as
// before, and to the layout list. Keeps nothing of its own.
#include "Game/Views/LayoutEditorView.h"

class LayoutEditorScreen : public LayoutEditorView {
public:
    bool isIgnore(const MapObject* object) const override;
    void putToQueue(MapObject* object) override;
    void findNewBuilding(const std::string& code, int level, MapObject* lastWall) override;
    bool isInQueue(const MapObject* object) const override;
    void startSortMode(int slot, const std::vector<int>& ids, const std::vector<GridPos>& points) override;
    void finishSort() override;
    void doCancel() override;
    void closeLayoutList() override;
    void markNoLayouts(bool none) override;
    void takeThumbnail(int slot) override;
    void saveModes(int slot) override;
};
