#pragma once
// What the maps ask of the world map's dialogs. Installed by the screens at launch; neutral
// (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

class WorldMapView : public GameProvider<WorldMapView> {
public:
    virtual ~WorldMapView() = default;

    // The resource-island event's notice, opened from the world portal while the event runs.
    virtual void showResIslandNotice() {}
};
