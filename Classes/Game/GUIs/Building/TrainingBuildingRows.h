#pragma once
// The building information screen (BuildingInfoGUI) and the time items' screen (ReduceTimeGUI)
// answering the training buildings' rows of BuildingInfoView, where no fuller implementation of
// the view is installed. Holds nothing: each call finds its screen.
#include "Game/Views/BuildingInfoView.h"

class TrainingBuildingRows : public BuildingInfoView {
public:
    void addInfoImage(const std::string& icon, int value, const std::string& extra) override;
    void startReduceTime(MapObject* object) override;
};
