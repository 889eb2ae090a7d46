#pragma once
// What the city controller and the code below the screens ask of the city's head-up display: its panels, the loading curtain, the match-finding window, the chat panel, the shop and the friend panel.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class CityHudView : public GameProvider<CityHudView> {
public:
    virtual ~CityHudView() = default;

    // The loading curtain.
    virtual bool isCurtainClosed() const { return false; }
    virtual void openCurtain() {}
};
