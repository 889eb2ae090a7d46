#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The building information window. One per process.
class BuildingInfoGUI : public ManagerInstance<BuildingInfoGUI> {
public:
    virtual ~BuildingInfoGUI() = default;

protected:
    friend class ManagerInstance<BuildingInfoGUI>;
    BuildingInfoGUI() = default;
};
