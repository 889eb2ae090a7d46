#pragma once
// What the map objects ask of the training, spell and research screens.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class TrainingView : public GameProvider<TrainingView> {
public:
    virtual ~TrainingView() = default;
};
