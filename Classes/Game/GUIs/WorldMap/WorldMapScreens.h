#pragma once
// The world map's dialogs behind WorldMapView; keeps nothing, each call finds its dialog.
#include "Game/Views/WorldMapView.h"

class WorldMapScreens : public WorldMapView {
public:
    void showResIslandNotice() override;
};
