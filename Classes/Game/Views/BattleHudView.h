#pragma once
// What the battle asks of its head-up display, army bar and result screen.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class BattleHudView : public GameProvider<BattleHudView> {
public:
    virtual ~BattleHudView() = default;
};
