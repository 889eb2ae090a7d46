#pragma once
// What the code below the screens asks of the game screen, whose update is the main loop.
// Installed by the screens at launch; neutral until then: with no game screen the main loop never
// runs, so its tick stays at 0.
#include "Engine/Utility/GameProvider.h"

class GameScreenView : public GameProvider<GameScreenView> {
public:
    virtual ~GameScreenView() = default;

    // What the player state asks of the game screen.
    // The main loop's shared tick, 0..9: per-object work runs on the tick equal to its index
    // modulo 10.
    virtual int loopCount() const { return 0; }
};
