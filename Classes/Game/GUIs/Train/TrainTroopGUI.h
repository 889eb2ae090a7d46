#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The troop-training window. One per process.
class TrainTroopGUI : public ManagerInstance<TrainTroopGUI> {
public:
    virtual ~TrainTroopGUI() = default;

protected:
    friend class ManagerInstance<TrainTroopGUI>;
    TrainTroopGUI() = default;
};
