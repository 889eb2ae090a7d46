#pragma once
// What the replay asks of its panels and result.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class ReplayPanelsView : public GameProvider<ReplayPanelsView> {
public:
    virtual ~ReplayPanelsView() = default;
};
