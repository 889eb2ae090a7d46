#pragma once
// What the map objects ask of the building screens: the information rows, the dialogs a building opens.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class BuildingInfoView : public GameProvider<BuildingInfoView> {
public:
    virtual ~BuildingInfoView() = default;
};
