#pragma once
// What the map objects ask of the building screens: the information rows, the dialogs a building opens.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

#include <string>

class MapObject;

class BuildingInfoView : public GameProvider<BuildingInfoView> {
public:
    virtual ~BuildingInfoView() = default;

    // The training buildings' rows.
    // A row of the information screen: the icon, the value and what follows it.
    virtual void addInfoImage(const std::string&, int, const std::string&) {}
    // The time items' screen opens on that object (not owned).
    virtual void startReduceTime(MapObject*) {}
};
